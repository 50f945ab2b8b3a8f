#include "settings/environment/class_registry.h"

#include "foundation/containers/strings_update.h"
#include "platform/forms/controls/panel.h"
#include "platform/forms/form.h"
#include "platform/rtl/files.h"
#include "platform/rtl/metaclass.h"
#include "platform/rtl/text_utils.h"
#include "winservices/files/system_folders.h"

namespace BTL {
namespace {

CClasses& ComponentClasses()
{
    static CClasses classes;
    return classes;
}

CClassModules& ClassModules()
{
    static CClassModules modules;
    return modules;
}

/// Where the line of a class's own ancestors has ended.
bool IsBeyondOwnClasses(const TMetaClass* cls)
{
    return !cls || cls == TForm::Class() || cls == TDataModule::Class();
}

void AddLine(TStrings* list, TMetaClass* cls)
{
    list->AddObject(cls->ClassName(), reinterpret_cast<TObject*>(cls));
}

void RegisterDescendant(TMetaClass* cls, const TMetaClass* base)
{
    if (cls && cls != base && cls->InheritsFrom(base))
        ClassModules().AddClass(cls, true);
}

} // namespace

CClasses::CClasses() = default;

CClasses::CClasses(const UnicodeString& name) : fName(name) {}

void CClasses::Add(TMetaClass* cls, bool withAncestors)
{
    if (!cls)
        return;
    fClasses[cls->ClassName()] = cls;
    if (withAncestors && !IsBeyondOwnClasses(cls->ClassParent()))
        Add(cls->ClassParent(), true);
}

TMetaClass* CClasses::FindClass(const UnicodeString& name) const
{
    const auto found = fClasses.find(name);
    return found == fClasses.end() ? nullptr : found->second;
}

bool CClasses::CheckClass(TMetaClass* cls) const
{
    const TMetaClass* const stored = cls ? FindClass(cls->ClassName()) : nullptr;
    return !stored || stored == cls;
}

void CClasses::GetClasses(TStrings* list) const
{
    const CStringsUpdate update(list);
    list->Clear();
    AddClassesTo(list);
}

void CClasses::AddClassesTo(TStrings* list) const
{
    const CStringsUpdate update(list);
    for (const auto& [name, cls] : fClasses)
        AddLine(list, cls);
}

CClassModule::CClassModule(const UnicodeString& name, const UnicodeString& path) : fPath(path), fClasses(name) {}

TMetaClass* CClassModule::FindClass(const UnicodeString& className) const
{
    return fClasses.FindClass(className);
}

CClasses& CClassModule::getClasses()
{
    return fClasses;
}

bool CClassModuleLess::operator()(const UnicodeString& a, const UnicodeString& b) const
{
    return AnsiCompareText(a, b) < 0;
}

void CClassModules::AddClass(TMetaClass* cls, bool withAncestors)
{
    if (!cls)
        return;
    const UnicodeString path = GetModuleFileNameW(FindClassHInstance(cls));
    const UnicodeString name = System::ExtractFileName(path);
    if (!fModules.contains(name))
        fModules.emplace(name, UTL::GAutoPtr<CClassModule>(new CClassModule(name, path)));
    fModules.at(name)->getClasses().Add(cls, false);
    if (withAncestors && !IsBeyondOwnClasses(cls->ClassParent()))
        AddClass(cls->ClassParent(), true);
}

CClassModule* CClassModules::FindClassModule(const UnicodeString& name) const
{
    const auto found = fModules.find(name);
    return found == fModules.end() ? nullptr : found->second.get();
}

void CClassModules::GetClassModules(TStrings* list) const
{
    const CStringsUpdate update(list);
    list->Clear();
    for (const auto& [name, record] : fModules)
        list->AddObject(name, record.get());
}

void CClassModules::GetClasses(TStrings* list) const
{
    const CStringsUpdate update(list);
    list->Clear();
    for (const auto& [name, record] : fModules)
        record->getClasses().AddClassesTo(list);
}

void RegisterComponentClass(TMetaClass* cls)
{
    ComponentClasses().Add(cls, false);
}

TMetaClass* GetComponentClass(const UnicodeString& name)
{
    return ComponentClasses().FindClass(name);
}

void RegisterFormClass(TMetaClass* cls)
{
    RegisterDescendant(cls, TForm::Class());
}

void RegisterFrameClass(TMetaClass* cls)
{
    RegisterDescendant(cls, TFrame::Class());
}

void RegisterDataModuleClass(TMetaClass* cls)
{
    RegisterDescendant(cls, TDataModule::Class());
}

TMetaClass* FindClass(const UnicodeString& module, const UnicodeString& className)
{
    const CClassModule* const record = ClassModules().FindClassModule(module);
    return record ? record->FindClass(className) : nullptr;
}

void GetClassModules(TStrings* list)
{
    ClassModules().GetClassModules(list);
}

void GetClasses(const UnicodeString& module, TStrings* list)
{
    if (CClassModule* const record = ClassModules().FindClassModule(module))
        record->getClasses().GetClasses(list);
    else
        list->Clear();
}

void GetClasses(TStrings* list)
{
    ClassModules().GetClasses(list);
}

void GetClasses(TMetaClass* cls, TStrings* list)
{
    list->Clear();
    for (; !IsBeyondOwnClasses(cls); cls = cls->ClassParent())
        AddLine(list, cls);
}

bool InheritsFrom(TMetaClass* cls, const UnicodeString& className)
{
    while (cls && className != cls->ClassName())
        cls = cls->ClassParent();
    return cls != nullptr;
}

} // namespace BTL
