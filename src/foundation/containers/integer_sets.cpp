#include "foundation/containers/integer_sets.h"

#include "foundation/containers/string_lists.h"
#include "foundation/text/composing.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/typed_streams.h"

#include <limits>

namespace BTL {

template <typename Integer>
GIntegerSet<Integer>::GIntegerSet(const Integer* values, int count)
    : std::set<Integer>(values, values + std::max(count, 0))
{}

template <typename Integer>
bool GIntegerSet<Integer>::Contains(Integer value) const
{
    return this->contains(value);
}

template <typename Integer>
Integer GIntegerSet<Integer>::NextFreeValue(Integer start) const
{
    Integer value = this->empty() ? start : std::min(start, *this->rbegin());
    for (auto taken = this->find(value); taken != this->end() && *taken == value; ++taken, ++value) {
        if (value == std::numeric_limits<Integer>::max())
            throw ERangeError(L"There is no value above the largest one");
    }
    return value;
}

template <typename Integer>
void GIntegerSet<Integer>::SaveToFile(const UnicodeString& fileName) const
{
    UnicodeString text;
    for (const Integer value : *this)
        AddString(text, IntToStr(value), L",");
    CFileStream(fileName, fmCreate).WriteBuffer(AnsiString(text));
}

template class GIntegerSet<int>;
template class GIntegerSet<__int64>;

UnicodeString CIntToStrMap::GetDelimitedValues(const UnicodeString& delimiter) const
{
    CStringList texts;
    for (const auto& [key, text] : *this)
        texts.Add(text);
    return texts.GetDelimitedText(delimiter);
}

bool IsEqual(const DynamicArray<unsigned char>& a, const DynamicArray<unsigned char>& b)
{
    return a == b;
}

} // namespace BTL
