#pragma once

#include "platform/forms/form.h"
#include "ui/properties/document.h"

namespace PROP {

/// A document in the section format that captures and applies nothing by itself.
class BTL_API CDocument : public ADocument {
public:
    CDocument();
    explicit CDocument(TComponent* component);

    CObject* NewObject(const UnicodeString& name) const override;
    void SetProperties(const CFilter* filter) override;
    void ApplyProperties() override;
    void DoWrite(const UnicodeString& file) override;
    void DoRead(const UnicodeString& file) override;
};

/// The properties of a root, of its components, and of those that its windowed controls own.
class BTL_API CComponentDoc : public CDocument {
public:
    explicit CComponentDoc(TComponent* root);

    void SetProperties(const CFilter* filter) override;
    void ApplyProperties() override;
};

class BTL_API CFormDoc : public CComponentDoc {
public:
    explicit CFormDoc(TForm* form);

protected:
    TForm* fForm;
};

/// What a CRsrcDoc captures when it is made.
enum ERsrcDocSetMode : int { kRDSM_None, kRDSM_Current, kRDSM_Original };

/// Keeps the texts, bounds and visibility that have changed since an original capture, so that a new instance of the
/// form can be given the same changes: take the original, let the user work, then SetChanges() and SaveToFile().
class BTL_API CRsrcDoc : public CComponentDoc {
public:
    CRsrcDoc(TComponent* root, ERsrcDocSetMode mode);
    CRsrcDoc(TComponent* root, bool takeOriginal);
    ~CRsrcDoc() override;

    /// Deletes the file when the document is empty, and raises when that fails.
    void DoWrite(const UnicodeString& file) override;
    virtual void GetFilter(CFilter& filter) const;

    /// The root's own visibility is left out.
    void SetOriginalObjects();
    void SetOriginalObjects(const CFilter* filter);
    void GetCurrentObjects(CObjects& out) const;
    /// The document's objects become the present values: all of them, or those that differ from the original.
    void SetCurrent();
    void SetChanges();

protected:
    void Capture(ERsrcDocSetMode mode);

private:
    CObjects fOriginal;
};

/// The same for texts alone.
class BTL_API CRsrcDoc_OnlyText : public CRsrcDoc {
public:
    CRsrcDoc_OnlyText(TComponent* root, ERsrcDocSetMode mode);

    void GetFilter(CFilter& filter) const override;
};

} // namespace PROP
