#include "foundation/text/number_conversion.h"

#include "foundation/text/characters.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/text_utils.h"

#include <cwchar>

namespace BTL {
namespace {

template <Twin Text>
CharOf<Text> LocaleSeparator()
{
    return static_cast<CharOf<Text>>(FormatSettings.DecimalSeparator);
}

/// `convert` is one of the C library's readers, which stop at the first character that is no digit.
template <typename Integer, typename Converter>
bool ReadLeadingInteger(const UnicodeString& text, Integer& value, Converter convert)
{
    const wchar_t* const start = std::find_if_not(text.begin(), text.end(), IsAsciiSpace<wchar_t>);
    const bool hasSign = std::is_signed_v<Integer> && IsSign(*start);
    if (!IsAsciiDigit(start[hasSign ? 1 : 0]))
        return false;
    value = convert(start, nullptr, 10);
    return true;
}

UnicodeString AsLocaleNumber(const UnicodeString& text)
{
    return AdaptDecimalSeparator(text).Trim();
}

/// The position of the "E" when the text is a number that has one, else 0.
template <Twin Text>
int ExponentPos(const Text& text)
{
    return IsDouble(text) ? UnicodeString(text).LastDelimiter(L"Ee") : 0;
}

template <Twin Text>
bool BeginsNumber(CharOf<Text> character)
{
    return IsAsciiDigit(character) || character == LocaleSeparator<Text>();
}

} // namespace

template <Twin Text>
bool ToInt(const Text& text, int& value)
{
    return ReadLeadingInteger(text, value, std::wcstol);
}

template <Twin Text>
bool ToInt(const Text& text, __int64& value)
{
    return ReadLeadingInteger(text, value, std::wcstoll);
}

template <Twin Text>
bool StrToInt64(const Text& text, __int64& value)
{
    return ToInt(text, value);
}

template <Twin Text>
__int64 StrToInt64(const Text& text)
{
    __int64 value = 0;
    if (!ToInt(text, value))
        throw EVariantError(L"'" + UnicodeString(text) + L"' to int64 conversion error");
    return value;
}

template <Twin Text>
__int64 StrToInt64Def(const Text& text, __int64 defaultValue)
{
    ToInt(text, defaultValue);
    return defaultValue;
}

template <Twin Text>
bool IsIntType(const Text& text)
{
    __int64 value = 0;
    return ToInt(text, value);
}

bool StrToUInt(const UnicodeString& text, unsigned int& value)
{
    return ReadLeadingInteger(text, value, std::wcstoul);
}

bool StrToUInt64(const UnicodeString& text, unsigned __int64& value)
{
    return ReadLeadingInteger(text, value, std::wcstoull);
}

unsigned __int64 StrToUInt64Def(const UnicodeString& text, unsigned __int64 defaultValue)
{
    StrToUInt64(text, defaultValue);
    return defaultValue;
}

template <Twin Text>
bool IsInt(const Text& text)
{
    return IsIntStrong(text.TrimLeft());
}

template <Twin Text>
bool IsIntStrong(const Text& text)
{
    // The framework's reader would pass over blanks, and take a bare "x" for the mark of a hexadecimal number.
    if (text.IsEmpty() || text[1] == ' ' || AsciiUpper(text[1]) == 'X')
        return false;
    int errorPosition = 0;
    ValLong(UnicodeString(text), errorPosition);
    return errorPosition == 0;
}

template <Twin Text>
bool HexToInt(const Text& text, int& value)
{
    const UnicodeString digits = text.TrimLeft();
    wchar_t* end = nullptr;
    const unsigned __int64 number = std::wcstoull(digits.c_str(), &end, 16);
    if (end == digits.c_str())
        return false;
    value = static_cast<int>(number);
    return true;
}

template <Twin Text>
int HexToInt(const Text& text)
{
    int value = 0;
    HexToInt(text, value);
    return value;
}

template <Twin Text>
Text FormatInt(const Text& format, int value)
{
    return FormatInt64(format, value);
}

template <Twin Text>
Text FormatInt64(const Text& format, __int64 value)
{
    return Text(FormatFloat(UnicodeString(format), value));
}

template <Twin Text>
Text SetDecimalSeparator(const Text& text, CharOf<Text> separator)
{
    const int point = text.Pos('.');
    Text result = text;
    if (const int pos = point > 0 ? point : text.Pos(','); pos > 0)
        result[pos] = separator;
    return result;
}

template <Twin Text>
Text AdaptDecimalSeparator(const Text& text)
{
    return SetDecimalSeparator(text, LocaleSeparator<Text>());
}

UnicodeString SetSqlDecimalSeparator(const UnicodeString& text)
{
    return StringReplace(text, L",", L".", {});
}

CSetDecimalSeparator::CSetDecimalSeparator(char separator)
    : fSaved(std::exchange(FormatSettings.DecimalSeparator, separator))
{}

CSetDecimalSeparator::~CSetDecimalSeparator()
{
    FormatSettings.DecimalSeparator = fSaved;
}

template <Twin Text>
bool IsDouble(const Text& text)
{
    double value = 0;
    return ToDouble(text, value);
}

template <Twin Text>
bool ToDouble(const Text& text, double& value)
{
    return TextToFloat(AsLocaleNumber(text), value);
}

template <Twin Text>
double ToDouble(const Text& text)
{
    return StrToFloat(AsLocaleNumber(text));
}

template <Twin Text>
double ToDoubleEx(const Text& text)
{
    const UnicodeString wide = text;
    if (wide.Pos(FormatSettings.TimeSeparator) > 0)
        return System::StrToTime(wide.Trim()); // Untouched: the time separator may be a point.
    return ToDouble(wide);
}

template <Twin Text>
double ToDoubleDef(const Text& text, double defaultValue)
{
    ToDouble(text, defaultValue);
    return defaultValue;
}

double ToDoubleDef(const wchar_t* text, double defaultValue)
{
    return ToDoubleDef(UnicodeString(text), defaultValue);
}

double ToDoubleDef(const char* text, double defaultValue)
{
    return ToDoubleDef(AnsiString(text), defaultValue);
}

template <Twin Text>
Text TrimFloat(const Text& text)
{
    const Text number = AdaptDecimalSeparator(text).Trim();
    const auto separator = LocaleSeparator<Text>();
    if (number.Pos(separator) == 0)
        return number;

    // The zeros of an exponent are not needless.
    const int exponentPos = ExponentPos(number);
    const Text exponent = exponentPos > 0 ? number.SubString(exponentPos) : Text();
    auto digits = number.view().substr(0, number.Length() - exponent.Length());

    while (digits.front() == '0' && digits[1] != separator)
        digits.remove_prefix(1);
    while (digits.back() == '0' && digits[digits.size() - 2] != separator)
        digits.remove_suffix(1);
    const Text zero = CharOf<Text>{'0'};
    return (digits.front() == separator ? zero : Text()) + digits + (digits.back() == separator ? zero : Text()) +
           exponent;
}

template <Twin Text>
int GetPrecision(const Text& text)
{
    int precision = 0;
    int digits = 0;
    GetFloatFormat(text, precision, digits);
    return precision;
}

template <Twin Text>
int GetDigits(const Text& text)
{
    int precision = 0;
    int digits = 0;
    GetFloatFormat(text, precision, digits);
    return digits;
}

template <Twin Text>
void GetFloatFormat(const Text& text, int& precision, int& digits)
{
    const Text number = TrimFloat(text);
    const int separatorPos = number.Pos(LocaleSeparator<Text>());
    precision = number.Length() - (separatorPos > 0 ? 1 : 0);
    digits = separatorPos > 0 ? number.Length() - separatorPos : 0;
}

template <Twin Text>
CharOf<Text> GetPrefix(const Text& text)
{
    const auto first = *text.TrimLeft().c_str();
    return BeginsNumber<Text>(first) ? CharOf<Text>{} : first;
}

template <Twin Text>
Text ClearPrefix(const Text& text)
{
    return typename Text::View(std::find_if(text.begin(), text.end(), BeginsNumber<Text>), text.end());
}

UnicodeString GetStringW(const Variant& value)
{
    if (value.Type() == varSingle || value.Type() == varDouble)
        return FloatToStr(static_cast<double>(value));
    return System::VarToStr(value);
}

AnsiString GetStringA(const Variant& value)
{
    return value.Type() == varString ? static_cast<AnsiString>(value) : AnsiString(GetStringW(value));
}

template <Twin Text>
Variant GetVariant(const Text& text)
{
    if (double number = 0; UnicodeString(text).LastDelimiter(L".,Ee") > 0 && ToDouble(text, number))
        return number;
    if (__int64 integer = 0; ToInt(text, integer))
        return integer;
    return text;
}

#define INSTANTIATE(Text)                                                                                              \
    template bool ToInt(const Text&, int&);                                                                            \
    template bool ToInt(const Text&, __int64&);                                                                        \
    template bool StrToInt64(const Text&, __int64&);                                                                   \
    template __int64 StrToInt64(const Text&);                                                                          \
    template __int64 StrToInt64Def(const Text&, __int64);                                                              \
    template bool IsIntType(const Text&);                                                                              \
    template bool IsInt(const Text&);                                                                                  \
    template bool IsIntStrong(const Text&);                                                                            \
    template bool HexToInt(const Text&, int&);                                                                         \
    template int HexToInt(const Text&);                                                                                \
    template Text FormatInt(const Text&, int);                                                                         \
    template Text FormatInt64(const Text&, __int64);                                                                   \
    template Text SetDecimalSeparator(const Text&, CharOf<Text>);                                                      \
    template Text AdaptDecimalSeparator(const Text&);                                                                  \
    template bool IsDouble(const Text&);                                                                               \
    template bool ToDouble(const Text&, double&);                                                                      \
    template double ToDouble(const Text&);                                                                             \
    template double ToDoubleEx(const Text&);                                                                           \
    template double ToDoubleDef(const Text&, double);                                                                  \
    template Text TrimFloat(const Text&);                                                                              \
    template int GetPrecision(const Text&);                                                                            \
    template int GetDigits(const Text&);                                                                               \
    template void GetFloatFormat(const Text&, int&, int&);                                                             \
    template CharOf<Text> GetPrefix(const Text&);                                                                      \
    template Text ClearPrefix(const Text&);                                                                            \
    template Variant GetVariant(const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
