#include "foundation/containers/variant_vector.h"

#include "foundation/variants/typed_variant.h"
#include "foundation/variants/variant_conversion.h"
#include "platform/forms/components/list_access.h"
#include "platform/rtl/string_list.h"

#include <algorithm>

namespace BTL {

CVariants::CVariants(unsigned capacity)
{
    reserve(capacity);
}

CVariants::CVariants(const UTL::CVariants& values)
{
    Assign(values);
}

CVariants& CVariants::operator=(const UTL::CVariants& values)
{
    Assign(values);
    return *this;
}

void CVariants::Assign(const UTL::CVariants& values)
{
    clear();
    reserve(values.size());
    for (const UTL::CVariant& value : values)
        push_back(value.ToVariant());
}

void CVariants::AssignArray(const Variant& values)
{
    // Collected apart, because `values` may be one of the present elements.
    std::vector<Variant> elements;
    if (values.IsArray()) {
        for (int index = VarArrayLowBound(values); index <= VarArrayHighBound(values); ++index)
            elements.push_back(VarArrayGet(values, index));
    } else {
        elements.push_back(values);
    }
    swap(elements);
}

void CVariants::AddVariantsTo(UTL::CVariants& target) const
{
    for (const Variant& value : *this)
        target << value;
}

void CVariants::GetVariants(UTL::CVariants& target) const
{
    target.clear();
    AddVariantsTo(target);
}

bool CVariants::operator==(const CVariants& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool CVariants::operator<(const CVariants& other) const
{
    const auto [mine, theirs] = std::mismatch(begin(), end(), other.begin(), other.end());
    return theirs != other.end() && (mine == end() || *mine < *theirs);
}

bool CVariants::operator==(const Variant& value) const
{
    return size() == 1 && front() == value;
}

bool CVariants::operator<(const Variant& value) const
{
    return empty() || front() < value;
}

bool CVariants::operator==(int value) const
{
    return size() == 1 && static_cast<int>(front()) == value;
}

bool CVariants::operator<(int value) const
{
    return empty() || static_cast<int>(front()) < value;
}

int CVariants::getCount() const
{
    return static_cast<int>(size());
}

const Variant& CVariants::getItem(int index) const
{
    return (*this)[CheckedIndex(index, size())];
}

void CVariants::setItem(int index, Variant value)
{
    (*this)[CheckedIndex(index, size())] = std::move(value);
}

Variant CVariants::getVarArray() const
{
    Variant array = VarArrayCreate({0, getCount() - 1}, varVariant);
    for (int index = 0; index < getCount(); ++index)
        VarArrayPut(array, getItem(index), index);
    return array;
}

UnicodeString CVariants::getCommaText() const
{
    TStringList items;
    for (const Variant& value : *this)
        items.Add(VarToStrDef(value, {}));
    return items.GetCommaText();
}

void CVariants::setCommaText(const UnicodeString& text)
{
    TStringList items;
    items.SetCommaText(text);
    clear();
    for (const UnicodeString& item : items)
        push_back(StringToBestVariant(item));
}

} // namespace BTL
