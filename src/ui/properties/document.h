#pragma once

#include "ui/properties/property_objects.h"

namespace PROP {

/// Property objects that belong to a component and are kept in a file. A derived class decides what is captured and
/// applied, and in which format it is stored.
class BTL_API ADocument {
public:
    /// A document without a component has no file name of its own: asking for one raises EInvalidOperation.
    explicit ADocument(TComponent* component);
    ADocument(const ADocument&) = delete;
    ADocument& operator=(const ADocument&) = delete;
    virtual ~ADocument();

    /// The folder "i18n" among the user's data.
    virtual UnicodeString GetPath();
    /// "Owner_Component.txt", or the component's bare name when it has no named owner.
    virtual UnicodeString GetDocName();
    /// An empty name means the document's own file.
    virtual bool Exists(const UnicodeString& file);
    virtual CObject* NewObject(const UnicodeString& name) const = 0;
    /// Captures from the component.
    virtual void SetProperties(const CFilter* filter) = 0;
    /// A value that does not convert raises EConvertError; those before it stay applied.
    virtual void ApplyProperties() = 0;
    virtual void DoWrite(const UnicodeString& file) = 0;
    virtual void DoRead(const UnicodeString& file) = 0;

    UnicodeString GetFileName();
    void SaveToFile(const UnicodeString& file);
    /// Adds to the objects held; the file's values replace theirs.
    void LoadFromFile(const UnicodeString& file);
    void Apply();
    void SetAndWrite(const CFilter* filter);
    void SetAndWrite(const UnicodeString& file, const CFilter* filter);
    /// These two do nothing when the file is missing.
    void ReadAndApply();
    void ReadAndApply(const UnicodeString& file);

    /// The document's object of that name, which is made when it is missing.
    CObject* InsertNewObject(const UnicodeString& name);
    const CObjects& getObjects() const { return fObjects; }

protected:
    TComponent* fComponent;
    CObjects fObjects;
};

} // namespace PROP
