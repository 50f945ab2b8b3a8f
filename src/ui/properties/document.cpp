/*
 * Runs the save and load sequences of a document, while derived classes supply capture, apply and
 * file format through virtual methods. Saving goes from SetProperties() to DoWrite(), loading from
 * DoRead() to ApplyProperties(), with fObjects holding the data in between. The overloads without
 * a file name take it from GetFileName().
 */
#include "ui/properties/document.h"

#include "platform/rtl/files.h"
#include "settings/environment/paths.h"

namespace PROP {

ADocument::ADocument(TComponent* component) : fComponent(component) {}

ADocument::~ADocument() = default;

UnicodeString ADocument::GetPath()
{
    return BTL::GetUserDataPath() + L"i18n\\";
}

UnicodeString ADocument::GetDocName()
{
    if (!fComponent)
        throw EInvalidOperation(L"A document without a component has no name");
    const TComponent* owner = fComponent->GetOwner();
    if (!owner || owner->GetName().IsEmpty())
        return fComponent->GetName();
    // An owner "MainForm" and a component "Menu" give "MainForm_Menu.txt".
    return owner->GetName() + L"_" + fComponent->GetName() + L".txt";
}

bool ADocument::Exists(const UnicodeString& file)
{
    return FileExists(file.IsEmpty() ? GetFileName() : file);
}

UnicodeString ADocument::GetFileName()
{
    return GetPath() + GetDocName();
}

void ADocument::SaveToFile(const UnicodeString& file)
{
    DoWrite(file);
}

void ADocument::LoadFromFile(const UnicodeString& file)
{
    DoRead(file);
}

void ADocument::Apply()
{
    ApplyProperties();
}

void ADocument::SetAndWrite(const CFilter* filter)
{
    // The name is worked out before anything is captured, so if that raises, the objects held are
    // unchanged.
    SetAndWrite(GetFileName(), filter);
}

void ADocument::SetAndWrite(const UnicodeString& file, const CFilter* filter)
{
    SetProperties(filter);
    DoWrite(file);
}

void ADocument::ReadAndApply()
{
    ReadAndApply(GetFileName());
}

void ADocument::ReadAndApply(const UnicodeString& file)
{
    if (!FileExists(file))
        return;
    DoRead(file);
    ApplyProperties();
}

CObject* ADocument::InsertNewObject(const UnicodeString& name)
{
    if (!fObjects.Find(name)) {
        const UTL::GAutoPtr<CObject> object(NewObject(name));
        fObjects.AddObject(object.get());
    }
    // Looked up again, so that the caller gets what the collection holds under this name.
    return fObjects.Find(name);
}

} // namespace PROP
