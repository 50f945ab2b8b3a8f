#include "platform/rtl/metaclass.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text_utils.h"

#include <deque>
#include <vector>

namespace System {
namespace {

std::vector<UnicodeString> SplitNames(std::wstring_view names)
{
    std::vector<UnicodeString> result;
    while (!names.empty()) {
        const std::wstring_view name = names.substr(0, names.find(L','));
        result.push_back(UnicodeString(name).Trim());
        names.remove_prefix(std::min(names.size(), name.size() + 1));
    }
    return result;
}

/// The last entry of that name, so that a class's own entry hides an ancestor's.
template <typename Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, const UnicodeString& name)
{
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return SameText(entry.Name, name); });
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace

void Detail::ThrowSignatureMismatch()
{
    throw EInvalidCast(L"The method's parameters are not those of the event");
}

void Detail::ThrowClassMismatch(const TObject* object, const TMetaClass* expected)
{
    throw EInvalidCast(L"A " + UnicodeString(object->ClassName()) + L" is no " + expected->ClassName());
}

UnicodeString TTypeInfo::GetName() const
{
    return Class ? Class()->ClassName() : Name;
}

UnicodeString TTypeInfo::NameOf(int value) const
{
    if (const auto found = std::ranges::find(Identifiers, value, &TIdentifier::Value); found != Identifiers.end())
        return found->Name;
    const std::vector<UnicodeString> names = SplitNames(ValueNames);
    return value >= 0 && value < std::ssize(names) ? names[value] : UnicodeString();
}

std::optional<int> TTypeInfo::ValueOf(const UnicodeString& name) const
{
    for (const TIdentifier& identifier : Identifiers)
        if (SameText(identifier.Name, name))
            return identifier.Value;
    const std::vector<UnicodeString> names = SplitNames(ValueNames);
    for (int value = 0; value < std::ssize(names); ++value)
        if (SameText(names[value], name))
            return value;
    return std::nullopt;
}

struct TMetaClass::Tables {
    std::deque<TPropInfo> ownProperties;
    std::vector<TPropInfo*> properties;
    std::vector<TFieldInfo> fields;
    std::vector<TMethodInfo> methods;
};

TMetaClass::TMetaClass(const wchar_t* name, TMetaClass* parent, Factory factory)
    : fName(name), fParent(parent), fFactory(factory), fTables(new Tables)
{
    if (const wchar_t* scopeEnd = std::wcsrchr(name, L':'))
        fName = scopeEnd + 1;
    if (parent)
        *fTables = {{}, parent->fTables->properties, parent->fTables->fields, parent->fTables->methods};
}

bool TMetaClass::InheritsFrom(const TMetaClass* ancestor) const
{
    return this == ancestor || (fParent && fParent->InheritsFrom(ancestor));
}

std::unique_ptr<TObject> TMetaClass::NewInstance(TComponent* owner) const
{
    std::unique_ptr<TObject> object(fFactory(owner));
    if (!object)
        throw EInvalidOperation(L"The class " + UnicodeString(fName) + L" cannot be created through its metaclass");
    return object;
}

std::span<TPropInfo* const> TMetaClass::Properties() const
{
    return fTables->properties;
}

std::span<const TFieldInfo> TMetaClass::Fields() const
{
    return fTables->fields;
}

TPropInfo* TMetaClass::FindProperty(const UnicodeString& name) const
{
    for (TPropInfo* property : fTables->properties)
        if (SameText(property->Name, name))
            return property;
    return nullptr;
}

const TFieldInfo* TMetaClass::FindField(const UnicodeString& name) const
{
    return FindNamed(fTables->fields, name);
}

const TMethodCode* TMetaClass::MethodAddress(const UnicodeString& name) const
{
    const TMethodInfo* method = FindNamed(fTables->methods, name);
    return method ? method->Code : nullptr;
}

void TMetaClass::Add(const TPropInfo& property)
{
    TPropInfo* added = &fTables->ownProperties.emplace_back(property);
    if (TPropInfo* inherited = FindProperty(property.Name))
        std::ranges::replace(fTables->properties, inherited, added);
    else
        fTables->properties.push_back(added);
}

void TMetaClass::Add(const TFieldInfo& field)
{
    fTables->fields.push_back(field);
}

void TMetaClass::Add(const TMethodInfo& method)
{
    fTables->methods.push_back(method);
}

HMODULE FindClassHInstance(const TMetaClass* metaClass)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(metaClass), &module);
    return module;
}

} // namespace System
