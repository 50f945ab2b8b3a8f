#pragma once

#include "platform/rtl/api.h"

#include <cstdint>
#include <initializer_list>

namespace System {

/// A set of enumerators whose values lie between 0 and 31. `+` unites two sets, `-` subtracts, `*` intersects.
template <typename Enum>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<Enum> members)
    {
        for (const Enum member : members)
            Include(member);
    }

    /// Bit n stands for the enumerator with the value n.
    static constexpr Set FromInt(std::uint32_t bits)
    {
        Set result;
        result.fBits = bits;
        return result;
    }
    constexpr std::uint32_t ToInt() const { return fBits; }

    constexpr bool Contains(Enum member) const { return (fBits & Bit(member)) != 0; }
    constexpr bool Empty() const { return fBits == 0; }

    constexpr Set& Include(Enum member) { return *this = FromInt(fBits | Bit(member)); }
    constexpr Set& Exclude(Enum member) { return *this = FromInt(fBits & ~Bit(member)); }

    friend constexpr Set operator+(Set left, Set right) { return FromInt(left.fBits | right.fBits); }
    friend constexpr Set operator-(Set left, Set right) { return FromInt(left.fBits & ~right.fBits); }
    friend constexpr Set operator*(Set left, Set right) { return FromInt(left.fBits & right.fBits); }
    friend constexpr Set operator<<(Set set, Enum member) { return set.Include(member); }
    friend constexpr Set operator>>(Set set, Enum member) { return set.Exclude(member); }
    friend constexpr bool operator==(Set, Set) = default;

private:
    static constexpr std::uint32_t Bit(Enum member) { return std::uint32_t{1} << static_cast<unsigned>(member); }

    std::uint32_t fBits = 0;
};

} // namespace System
