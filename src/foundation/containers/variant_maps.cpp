#include "foundation/containers/variant_maps.h"

#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/string_lists.h"
#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/exceptions.h"

#include <limits>

namespace BTL {
namespace {

template <typename Key>
bool CopyValue(const std::map<Key, Variant>& values, const Key& key, Variant& value)
{
    const auto found = values.find(key);
    if (found == values.end())
        return false;
    value = found->second;
    return true;
}

template <typename Key>
Variant ValueOr(const std::map<Key, Variant>& values, const Key& key, Variant defaultValue)
{
    CopyValue(values, key, defaultValue);
    return defaultValue;
}

template <typename Key>
Key AppendValue(std::map<Key, Variant>& values, const Variant& value)
{
    const Key largest = values.empty() ? 0 : values.rbegin()->first;
    if (largest == std::numeric_limits<Key>::max())
        throw ERangeError(L"There is no key above the largest one");
    const Key key = largest == -1 ? 1 : largest + 1;
    values.emplace(key, value);
    return key;
}

CStringList SqlAssignments(const CNameValuePairs& pairs)
{
    CStringList lines;
    for (const auto& [name, value] : pairs) {
        UnicodeString literal;
        if (!VarToSqlValue(value, literal))
            throw EConvertError(L"The value of " + name + L" cannot be written in SQL");
        lines.Add(name + L"=" + literal);
    }
    return lines;
}

} // namespace

bool CStrVariantMap::Find(const UnicodeString& key, Variant& value) const
{
    return CopyValue(*this, key, value);
}

Variant CStrVariantMap::Find(const UnicodeString& key) const
{
    return ValueOr(*this, key, {});
}

Variant CStrVariantMap::FindDef(const UnicodeString& key, const Variant& defaultValue) const
{
    return ValueOr(*this, key, defaultValue);
}

int CStrVariantMap::FindInt(const UnicodeString& key, int defaultValue) const
{
    Variant value;
    return Find(key, value) ? ToIntDef(value, defaultValue) : defaultValue;
}

__int64 CStrVariantMap::FindInt64(const UnicodeString& key, __int64 defaultValue) const
{
    Variant value;
    return Find(key, value) ? ToInt64Def(value, defaultValue) : defaultValue;
}

int CStrVariantMap::FindPropertyInt(const UnicodeString& key, int defaultValue) const
{
    Variant value;
    return Find(key, value) ? ToPropertyIntDef(value, defaultValue) : defaultValue;
}

void CStrVariantMap::AddInfoTextTo(TStrings* lines) const
{
    for (const auto& [key, value] : *this)
        lines->Add(key + L" = " + VarToStrDef(value, {}));
}

UnicodeString CStrVariantMap::getDebugText() const
{
    UnicodeString text;
    for (const auto& [key, value] : *this)
        text += L"[" + key + L"]='" + VarToVStr(value) + L";";
    return text;
}

bool CInt64VariantMap::Find(__int64 key, Variant& value) const
{
    return CopyValue(*this, key, value);
}

Variant CInt64VariantMap::Find(__int64 key) const
{
    return ValueOr(*this, key, {});
}

Variant CInt64VariantMap::FindDef(__int64 key, const Variant& defaultValue) const
{
    return ValueOr(*this, key, defaultValue);
}

void CInt64VariantMap::Delete(__int64 key)
{
    erase(key);
}

__int64 CInt64VariantMap::Append(const Variant& value)
{
    return AppendValue(*this, value);
}

Variant CNativeIntVariantMap::Find(int key) const
{
    return ValueOr(*this, key, {});
}

void CNativeIntVariantMap::Delete(int key)
{
    erase(key);
}

int CNativeIntVariantMap::Append(const Variant& value)
{
    return AppendValue(*this, value);
}

void CIntToVarMap::Add(const UTL::CIntVector& keys)
{
    Add(keys, Unassigned());
}

void CIntToVarMap::Add(const UTL::CIntVector& keys, const Variant& value)
{
    for (const int key : keys)
        insert_or_assign(key, value);
}

void CNameValuePairs::Add(const UnicodeString& name, const Variant& value)
{
    push_back({name, value});
}

void CNameValuePairs::Assign(const UnicodeString& name, const Variant& value)
{
    assign({{name, value}});
}

void CNameValuePairs::AddSqlUpdateAssignTo(TStrings* lines) const
{
    lines->AddStrings(SqlAssignments(*this).get());
}

UnicodeString CNameValuePairs::GetSqlUpdateAssign() const
{
    return SqlAssignments(*this).GetDelimitedText(L",");
}

} // namespace BTL
