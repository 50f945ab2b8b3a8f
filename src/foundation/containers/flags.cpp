#include "foundation/containers/flags.h"

#include "foundation/containers/numeric_vectors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/string_list.h"

#include <tuple>

namespace UTL {

CFlags::CFlags(int count, bool value)
{
    setCount(count);
    if (value)
        SetFlags();
}

CFlags::CFlags(const CFlags& other, int count) : CFlags(other)
{
    setCount(count);
}

CFlags::CFlags(const CFlags& other) = default;
CFlags& CFlags::operator=(const CFlags& other) = default;
CFlags::~CFlags() = default;

bool CFlags::Assign(const CFlags& other)
{
    if (*this == other)
        return false;
    *this = other;
    return true;
}

void CFlags::Assign(const CFlags* other)
{
    if (other)
        Assign(*other);
    else
        ClearFlags();
}

void CFlags::Assign(const CIntVector& values)
{
    setCount(values.getCount());
    for (int index = 0; index < fCount; ++index)
        setItem(index, values.getItem(index) != 0);
}

void CFlags::Clear()
{
    setCount(0);
}

void CFlags::setCount(int count)
{
    count = std::max(count, 0);
    fBytes.resize((count - 1) / 8 + 1);
    fCount = count;
    ClearUnusedBits();
}

bool CFlags::getItem(int index) const
{
    return (fBytes[index / 8] >> (index % 8)) & 1;
}

void CFlags::setItem(int index, bool value)
{
    SetFlag(index, value);
}

bool CFlags::SetFlag(int index, bool value)
{
    if (getItem(index) == value)
        return false;
    fBytes[index / 8] ^= 1 << (index % 8);
    return true;
}

bool CFlags::ChangeFlag(int index, bool value)
{
    return SetFlag(index, value);
}

void CFlags::SetFlags()
{
    std::ranges::fill(fBytes, 0xFF);
    ClearUnusedBits();
}

void CFlags::ClearFlags()
{
    std::ranges::fill(fBytes, 0);
}

void CFlags::SetFlags(const CFlags& mask, bool value)
{
    Combine(mask, [value](int own, int masked) { return value ? own | masked : own & ~masked; });
}

void CFlags::ClearFlags(const CFlags& mask)
{
    SetFlags(mask, false);
}

bool CFlags::AreAllFlagsFalse() const
{
    return std::ranges::all_of(fBytes, std::logical_not());
}

bool CFlags::AreAllFlagsTrue() const
{
    return fCount > 0 && *this == CFlags(fCount, true);
}

CFlags& CFlags::operator~()
{
    return *this ^= CFlags(fCount, true);
}

CFlags& CFlags::operator&=(const CFlags& other)
{
    return Combine(other, std::bit_and());
}

CFlags& CFlags::operator|=(const CFlags& other)
{
    return Combine(other, std::bit_or());
}

CFlags& CFlags::operator^=(const CFlags& other)
{
    return Combine(other, std::bit_xor());
}

CFlags CFlags::operator&(const CFlags& other) const
{
    return CFlags(*this) &= other;
}

CFlags CFlags::operator|(const CFlags& other) const
{
    return CFlags(*this) |= other;
}

CFlags CFlags::operator^(const CFlags& other) const
{
    return CFlags(*this) ^= other;
}

bool CFlags::operator==(const CFlags& other) const
{
    return fCount == other.fCount && fBytes == other.fBytes;
}

bool CFlags::operator<(const CFlags& other) const
{
    return std::tie(fCount, fBytes) < std::tie(other.fCount, other.fBytes);
}

UnicodeString CFlags::getCommaText() const
{
    UnicodeString text;
    for (int index = 0; index < fCount; ++index)
        text += getItem(index) ? L",1" : L",0";
    return text.SubString(2);
}

void CFlags::setCommaText(UnicodeString text)
{
    TStringList items;
    items.SetCommaText(text);
    setCount(items.GetCount());
    for (int index = 0; index < fCount; ++index)
        setItem(index, System::StrToIntDef(items.GetString(index), 0) != 0);
}

template <typename Operation>
CFlags& CFlags::Combine(const CFlags& other, Operation operation)
{
    for (std::size_t index = 0; index < std::min(fBytes.size(), other.fBytes.size()); ++index)
        fBytes[index] = static_cast<unsigned char>(operation(fBytes[index], other.fBytes[index]));
    ClearUnusedBits();
    return *this;
}

void CFlags::ClearUnusedBits()
{
    const int usedInLastByte = fCount - 8 * static_cast<int>(fBytes.size() - 1);
    fBytes.back() &= (1 << usedInLastByte) - 1;
}

} // namespace UTL
