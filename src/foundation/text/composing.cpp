#include "foundation/text/composing.h"

#include "foundation/text/editing.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/resource_strings.h"

#include <cmath>
#include <cstdlib>

namespace BTL {
namespace {

template <Twin Text>
Text Padding(const Text& text, int width, CharOf<Text> filler)
{
    return width > text.Length() ? Text::StringOfChar(filler, width - text.Length()) : Text();
}

} // namespace

template <Twin Text>
void TrimEnd(Text& text)
{
    text = text.TrimRight();
}

template <Twin Text>
void ReduceLength(Text& text, int length)
{
    if (length >= 0 && length < text.Length())
        text.SetLength(length);
}

bool ReduceLength(UnicodeString& text, int length, const UnicodeString& suffix)
{
    if (length < 0 || length >= text.Length())
        return false;
    text = text.SubString(1, length) + suffix;
    return true;
}

UnicodeString ShrinkString(const UnicodeString& text, int length, const UnicodeString& suffix)
{
    UnicodeString result = text;
    ReduceLength(result, length, suffix);
    return result;
}

template <Twin Text>
Text& AddString(Text& text, TextArg<Text> value, TextArg<Text> separator)
{
    return text += text.IsEmpty() ? value : separator + value;
}

UnicodeString StrCatW(const UnicodeString& first, const UnicodeString& second, const UnicodeString& separator)
{
    return first.IsEmpty() || second.IsEmpty() ? first + second : first + separator + second;
}

template <Twin Text>
Text ConcatenateStrings(const Text& first, TextArg<Text> second, int maxLength, TextArg<Text> filler)
{
    if (first.Length() + second.Length() <= maxLength)
        return first + second;
    return first.SubString(1, std::max(maxLength, 0) - filler.Length() - second.Length()) + filler + second;
}

template <Twin Text>
Text FillString(const Text& text, int width, CharOf<Text> filler)
{
    return text + Padding(text, width, filler);
}

template <Twin Text>
Text FillStringLeft(const Text& text, int width, CharOf<Text> filler)
{
    return Padding(text, width, filler) + text;
}

UnicodeString FillNumberLeftW(int value, int maxValue)
{
    // In single precision, so 99999999 counts as nine digits; existing numbered names may have that width.
    const double rounded = static_cast<float>(maxValue);
    const int width = maxValue > 0 ? static_cast<int>(std::log10(rounded)) + 1 : 0;
    const UnicodeString digits = FillStringLeft(IntToStr(std::llabs(value)), width, '0');
    return value < 0 ? L"-" + digits : digits;
}

AnsiString FillNumberLeftA(int value, int maxValue)
{
    return AnsiString(FillNumberLeftW(value, maxValue));
}

template <Twin Text>
Text InsertNumber(const Text& text, TextArg<Text> placeholder, int number)
{
    if (text.Pos(placeholder) == 0)
        return text + Text(IntToStr(number));
    return FormatInt(Exchange1stSubStr(text, placeholder, Text::StringOfChar('0', placeholder.Length()), 0), number);
}

UnicodeString LoadSPrintf(int id, ...)
{
    VA_ARGUMENTS(arguments, id);
    return FormatTextV(LoadStr(id).c_str(), arguments);
}

AnsiString LoadSPrintfA(int id, ...)
{
    VA_ARGUMENTS(arguments, id);
    return FormatTextV(Narrow(LoadStr(id)).c_str(), arguments);
}

#define INSTANTIATE(Text)                                                                                              \
    template void TrimEnd(Text&);                                                                                      \
    template void ReduceLength(Text&, int);                                                                            \
    template Text& AddString(Text&, const Text&, const Text&);                                                         \
    template Text ConcatenateStrings(const Text&, const Text&, int, const Text&);                                      \
    template Text FillString(const Text&, int, CharOf<Text>);                                                          \
    template Text FillStringLeft(const Text&, int, CharOf<Text>);                                                      \
    template Text InsertNumber(const Text&, const Text&, int);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
