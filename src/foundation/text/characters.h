#pragma once

#include "platform/rtl/api.h"

#include <type_traits>

// The character classes that the text functions share, for both widths.

namespace BTL {

/// Never negative, whatever the sign of char is.
template <typename Char>
constexpr unsigned CodeOf(Char character)
{
    return static_cast<std::make_unsigned_t<Char>>(character);
}

/// What trimming removes: the space and the control characters.
template <typename Char>
constexpr bool IsBlankOrControl(Char character)
{
    return CodeOf(character) <= ' ';
}

/// White space as the "C" locale has it.
template <typename Char>
constexpr bool IsAsciiSpace(Char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

template <typename Char>
constexpr bool IsAsciiLetter(Char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

template <typename Char>
constexpr bool IsSign(Char character)
{
    return character == '+' || character == '-';
}

/// Looks the character up in one of the word tables of 256 entries.
template <typename Char>
constexpr bool IsMarked(const unsigned char* table, Char character)
{
    return CodeOf(character) < 256 && table[CodeOf(character)] != 0;
}

} // namespace BTL
