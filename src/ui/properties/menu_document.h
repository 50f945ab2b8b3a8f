#pragma once

#include "platform/forms/menus.h"
#include "ui/properties/document.h"

namespace PROP {

/// The captions and shortcuts of a menu's named items, in the key format. A capture makes a chain of documents, one
/// for each submenu, and each writes a section. Reading puts all sections into the first, which is what is applied.
class BTL_API CMenuDoc : public ADocument {
public:
    explicit CMenuDoc(TMenu* menu);
    /// For one submenu. It has no menu, so it captures and applies nothing.
    explicit CMenuDoc(const UnicodeString& section);
    ~CMenuDoc() override;

    CObject* NewObject(const UnicodeString& name) const override;
    /// Replaces an earlier capture. The filter is not used.
    void SetProperties(const CFilter* filter) override;
    void ApplyProperties() override;
    void DoWrite(const UnicodeString& file) override;
    void DoRead(const UnicodeString& file) override;

    /// Takes the parent's children, and appends documents for their submenus behind `tail`, which follows them.
    void AddMenuItems(TMenuItem* parent, CMenuDoc*& tail);
    /// To the item and all below it.
    void ApplyMenuItem(TMenuItem* item);

private:
    TMenu* fMenu = nullptr;
    UnicodeString fSection;
    std::unique_ptr<CMenuDoc> fNext;
};

} // namespace PROP
