/*
 * Captures a menu level by level into a chain of documents, in which each submenu has a section
 * named after its item. SetProperties() rebuilds the chain through AddMenuItems(), and DoWrite()
 * walks it through fNext. DoRead() merges the sections into this document's fObjects, where
 * ApplyMenuItem() looks up items by name.
 */
#include "ui/properties/menu_document.h"

#include "platform/rtl/files.h"
#include "settings/ini/ini_file.h"
#include "ui/properties/document_files.h"

namespace PROP {

CMenuDoc::CMenuDoc(TMenu* menu) : ADocument(menu), fMenu(menu), fSection(L"MAIN_MENU_ITEMS") {}

CMenuDoc::CMenuDoc(const UnicodeString& section) : ADocument(nullptr), fSection(section) {}

CMenuDoc::~CMenuDoc() = default;

CObject* CMenuDoc::NewObject(const UnicodeString& name) const
{
    return new CMenuItem(name);
}

void CMenuDoc::SetProperties(const CFilter*)
{
    if (!fMenu)
        return;
    fObjects.clear();
    fNext.reset();
    CMenuDoc* tail = this;
    AddMenuItems(fMenu->GetItems(), tail);
}

void CMenuDoc::AddMenuItems(TMenuItem* parent, CMenuDoc*& tail)
{
    for (TMenuItem* item : parent->GetItems()) {
        // Skips the item's submenu as well.
        if (item->GetName().IsEmpty())
            continue;
        const UTL::GAutoPtr<CObject> object(new CMenuItem(item));
        fObjects.AddObject(object.get());
        if (item->GetCount() > 0) {
            tail->fNext = std::make_unique<CMenuDoc>(item->GetName());
            // With File (holding Recent, itself a submenu) and Edit, the chain is main, File,
            // Recent, Edit. Being a reference, the caller's tail moves too; otherwise Edit would
            // replace File's link to Recent and destroy it.
            tail = tail->fNext.get();
            tail->AddMenuItems(item, tail);
        }
    }
}

void CMenuDoc::ApplyProperties()
{
    if (fMenu)
        for (TMenuItem* item : fMenu->GetItems()->GetItems())
            ApplyMenuItem(item);
}

void CMenuDoc::ApplyMenuItem(TMenuItem* item)
{
    // A capture leaves only the top level in this document; items of submenus are found after
    // DoRead().
    if (const CObject* object = fObjects.Find(item->GetName()))
        object->ApplyProperties(item);
    for (TMenuItem* child : item->GetItems())
        ApplyMenuItem(child);
}

void CMenuDoc::DoWrite(const UnicodeString& file)
{
    CKeyFormatIniFile(this, file, fSection).Write();
    if (fNext)
        fNext->DoWrite(file);
}

void CMenuDoc::DoRead(const UnicodeString& file)
{
    TStringList sections;
    BTL::CSectionReader(ExpandFileName(file)).GetAllSections(&sections);
    for (const UnicodeString& section : sections)
        if (section != kInfoSection) // Its keys would be written back as menu items.
            CKeyFormatIniFile(this, file, section).Read();
}

} // namespace PROP
