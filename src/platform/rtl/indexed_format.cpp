#include "platform/rtl/indexed_format.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text_utils.h"

#include <string>

namespace System {
namespace {

bool Skip(std::wstring_view& rest, wchar_t character)
{
    if (rest.empty() || AsciiLower(rest.front()) != character)
        return false;
    rest.remove_prefix(1);
    return true;
}

/// 0 without digits.
std::size_t TakeNumber(std::wstring_view& rest)
{
    std::size_t number = 0;
    for (; !rest.empty() && IsAsciiDigit(rest.front()); rest.remove_prefix(1))
        number = std::min<std::size_t>(number * 10 + (rest.front() - L'0'), kMaxFormattedLength);
    return number;
}

/// `rest` begins behind the percent sign.
std::wstring TakeField(std::wstring_view& rest, std::span<const UnicodeString> arguments, std::size_t& next)
{
    const UnicodeString specifier = L"%" + UnicodeString(rest.substr(0, 16));
    std::wstring_view afterIndex = rest;
    if (const std::size_t index = TakeNumber(afterIndex); Skip(afterIndex, L':')) {
        next = index;
        rest = afterIndex;
    }
    const bool alignLeft = Skip(rest, L'-');
    const std::size_t width = TakeNumber(rest);
    const std::size_t precision = Skip(rest, L'.') ? TakeNumber(rest) : std::wstring_view::npos;
    if (!Skip(rest, L's') || next >= arguments.size())
        throw EConvertError(L"The format \"" + specifier + L"\" is invalid or has no argument");

    std::wstring field(arguments[next++].view().substr(0, precision));
    if (field.size() < width)
        field.insert(alignLeft ? field.size() : 0, width - field.size(), L' ');
    return field;
}

} // namespace

UnicodeString Format(const UnicodeString& format, std::span<const UnicodeString> arguments)
{
    std::wstring result;
    std::size_t next = 0;
    for (std::wstring_view rest = format.view(); !rest.empty();) {
        const wchar_t character = rest.front();
        rest.remove_prefix(1);
        if (character != L'%' || Skip(rest, L'%'))
            result += character;
        else
            result += TakeField(rest, arguments, next);
    }
    return UnicodeString(std::wstring_view(result));
}

} // namespace System
