#include "ui/properties/component_documents.h"

#include "platform/rtl/files.h"
#include "ui/properties/document_files.h"
#include "winservices/errors.h"

namespace PROP {
namespace {

constexpr wchar_t kTextProperties[] = L"Caption,Text,Hint,Hints,Items,Lines,Filter";
constexpr wchar_t kLayoutProperties[] =
    L"Left,Top,Width,Height,Visible,TabVisible,ShortCut,Properties,ColumnsCaptions,ButtonHeight,ButtonWidth";

} // namespace

CDocument::CDocument() : ADocument(nullptr) {}

CDocument::CDocument(TComponent* component) : ADocument(component) {}

CObject* CDocument::NewObject(const UnicodeString& name) const
{
    return new CObject(name);
}

void CDocument::SetProperties(const CFilter*) {}

void CDocument::ApplyProperties() {}

void CDocument::DoWrite(const UnicodeString& file)
{
    CSectionFormatIniFile(this, file).Write();
}

void CDocument::DoRead(const UnicodeString& file)
{
    CSectionFormatIniFile(this, file).Read();
}

CComponentDoc::CComponentDoc(TComponent* root) : CDocument(root) {}

void CComponentDoc::SetProperties(const CFilter* filter)
{
    fObjects.clear();
    if (!filter || filter->IsObjectValid(fComponent))
        fObjects.AddObject(fComponent, filter);
    fObjects.AddObjects(BTL::CComponents(fComponent, TWinControl::Class()), filter);
}

void CComponentDoc::ApplyProperties()
{
    // A nested root is stored under its name path, but a file may also give its plain name.
    const CObject* root = fObjects.Find(fComponent);
    if (!root)
        root = fObjects.Find(fComponent->GetName());
    if (root)
        root->ApplyProperties(fComponent);
    fObjects.ApplyProperties(BTL::CComponents(fComponent, TWinControl::Class()));
}

CFormDoc::CFormDoc(TForm* form) : CComponentDoc(form), fForm(form) {}

CRsrcDoc::CRsrcDoc(TComponent* root, ERsrcDocSetMode mode) : CComponentDoc(root)
{
    Capture(mode);
}

CRsrcDoc::CRsrcDoc(TComponent* root, bool takeOriginal) : CRsrcDoc(root, takeOriginal ? kRDSM_Original : kRDSM_None) {}

CRsrcDoc::~CRsrcDoc() = default;

void CRsrcDoc::Capture(ERsrcDocSetMode mode)
{
    if (mode == kRDSM_Current)
        SetCurrent();
    else if (mode == kRDSM_Original)
        SetOriginalObjects();
}

void CRsrcDoc::DoWrite(const UnicodeString& file)
{
    if (!fObjects.empty())
        CDocument::DoWrite(file);
    else if (FileExists(file) && !DeleteFile(file))
        WIN::ThrowLastError(); // The old changes would otherwise come back with the next read.
}

void CRsrcDoc::GetFilter(CFilter& filter) const
{
    filter.Clear();
    filter.PropertyNames.AddCommaText(kTextProperties);
    filter.PropertyNames.AddCommaText(kLayoutProperties);
    filter.FormExcludedNames.Add(L"Visible");
    filter.ItemPropertyNames.AddCommaText(L"Caption,Text");
}

void CRsrcDoc::SetOriginalObjects()
{
    CFilter filter;
    GetFilter(filter);
    SetOriginalObjects(&filter);
}

void CRsrcDoc::SetOriginalObjects(const CFilter* filter)
{
    fOriginal.clear();
    fOriginal.AddObjects(fComponent, filter);
    if (CObject* root = fOriginal.Find(fComponent))
        root->DeleteProperty(L"Visible");
}

void CRsrcDoc::GetCurrentObjects(CObjects& out) const
{
    CFilter filter;
    GetFilter(filter);
    out.clear();
    out.AddObjects(fComponent, &filter);
}

void CRsrcDoc::SetCurrent()
{
    GetCurrentObjects(fObjects);
}

void CRsrcDoc::SetChanges()
{
    CObjects current;
    GetCurrentObjects(current);
    fOriginal.GetDifferenceOf(current, fObjects);
}

// The base's constructor would still capture with the base's filter.
CRsrcDoc_OnlyText::CRsrcDoc_OnlyText(TComponent* root, ERsrcDocSetMode mode) : CRsrcDoc(root, kRDSM_None)
{
    Capture(mode);
}

void CRsrcDoc_OnlyText::GetFilter(CFilter& filter) const
{
    filter.Clear();
    filter.PropertyNames.AddCommaText(kTextProperties);
}

} // namespace PROP
