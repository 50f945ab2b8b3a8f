#include "foundation/text/string_classes.h"

#include "foundation/text/number_conversion.h"
#include "foundation/text/raw_text.h"
#include "foundation/variants/variant_conversion.h"
#include "platform/rtl/numbers.h"

#include <cstdlib>
#include <istream>
#include <ostream>

namespace BTL {
namespace {

/// The type that holds a text's bytes in a stream.
template <typename Text>
using Stored = std::conditional_t<std::same_as<Text, UnicodeString>, UTF8String, AnsiString>;

/// In pieces, so that a damaged length cannot claim more memory than the stream has bytes.
std::string ReadAtMost(std::istream& stream, int count)
{
    std::string bytes;
    char piece[4096];
    while (count > 0 && stream) {
        const auto length = static_cast<int>(stream.read(piece, std::min<int>(count, sizeof piece)).gcount());
        bytes.append(piece, length);
        count -= length;
    }
    return bytes;
}

std::string ReadWord(std::istream& stream)
{
    std::string word;
    if (const std::istream::sentry skippedBlanks{stream}) {
        const std::streamsize width = stream.width();
        while (width <= 0 || std::ssize(word) < width - 1) {
            const int next = stream.peek();
            if (next <= 0 || std::isspace(static_cast<char>(next), stream.getloc()))
                break;
            word += static_cast<char>(stream.get());
        }
    }
    stream.width(0);
    if (word.empty())
        stream.setstate(std::ios_base::failbit);
    return word;
}

/// The framework's position for an index. No text reaches the largest one, so that may stand for its successor.
int PositionOf(int index)
{
    return index == INT32_MAX ? index : index + 1;
}

} // namespace

template <typename Text>
Text GString<Text>::SubString(int start, int count) const
{
    return fText.SubString(PositionOf(start), count);
}

template <typename Text>
int GString<Text>::find_first_of(Char character, int start) const
{
    return UTL::find_first_of(character, c_str(), start);
}

template <typename Text>
int GString<Text>::find_first_not_of(Char character, int start) const
{
    return UTL::find_first_not_of(character, c_str(), start);
}

template <typename Text>
int GString<Text>::find_first_of2(Char first, Char second, int start) const
{
    return UTL::find_first_of2(first, second, c_str(), start);
}

template <typename Text>
void GString<Text>::Write(std::ostream& stream) const
{
    const Stored<Text> bytes(fText);
    stream << bytes.Length() << ' ';
    stream.write(bytes.c_str(), bytes.Length());
}

template <typename Text>
void GString<Text>::Read(std::istream& stream)
{
    int length = 0;
    stream >> length;
    stream.get();
    fText = Text(Stored<Text>(ReadAtMost(stream, length).c_str()));
}

template class GString<AnsiString>;
template class GString<UnicodeString>;

CAnsiString::CAnsiString() : GString(AnsiString()) {}
CAnsiString::CAnsiString(const AnsiString& text) : GString(text) {}
CAnsiString::CAnsiString(const char* text) : GString(AnsiString(text)) {}
CAnsiString::CAnsiString(const char* text, int length) : GString(AnsiString(text, length)) {}

CUnicodeString::CUnicodeString() : GString(UnicodeString()) {}
CUnicodeString::CUnicodeString(const UnicodeString& text) : GString(text) {}
CUnicodeString::CUnicodeString(const UTF8String& text) : GString(UnicodeString(text)) {}
CUnicodeString::CUnicodeString(const wchar_t* text) : GString(UnicodeString(text)) {}

// clang-format off
int CAnsiString::size() const { return fText.Length(); }
int CAnsiString::Length() const { return fText.Length(); }

int CUnicodeString::length() const { return fText.Length(); }
const UnicodeString& CUnicodeString::vcl_str() const { return fText; }
wchar_t& CUnicodeString::operator[](int index) { return fText[PositionOf(index)]; }
wchar_t CUnicodeString::operator[](int index) const { return fText[PositionOf(index)]; }
int CUnicodeString::ToIntDef(int defaultValue) const { return StrToIntDef(fText, defaultValue); }
// clang-format on

std::ostream& operator<<(std::ostream& stream, const CAnsiString& text)
{
    return stream << text.c_str();
}

std::ostream& operator<<(std::ostream& stream, const CUnicodeString& text)
{
    return stream << UTF8String(text.vcl_str()).c_str();
}

std::istream& operator>>(std::istream& stream, CAnsiString& word)
{
    word = AnsiString(ReadWord(stream));
    return stream;
}

std::istream& operator>>(std::istream& stream, CUnicodeString& word)
{
    word = UTF8String(ReadWord(stream));
    return stream;
}

CAStrVariant::CAStrVariant(short value) : fText(IntToStr(value)) {}
CAStrVariant::CAStrVariant(int value) : fText(IntToStr(value)) {}
CAStrVariant::CAStrVariant(bool value) : fText(value ? "1" : "0") {}
CAStrVariant::CAStrVariant(unsigned char value) : fText(IntToStr(value)) {}
CAStrVariant::CAStrVariant(__int64 value) : fText(IntToStr(value)) {}
CAStrVariant::CAStrVariant(float value) : fText(FloatToStr(value)) {}
CAStrVariant::CAStrVariant(double value) : fText(FloatToStr(value)) {}
CAStrVariant::CAStrVariant(Currency value) : fText(CurrToStr(value)) {}
CAStrVariant::CAStrVariant(TDateTime value) : fText(DateOrTimeToStr(value)) {}
CAStrVariant::CAStrVariant(const AnsiString& text) : fText(text) {}
CAStrVariant::CAStrVariant(const char* text) : fText(text) {}
CAStrVariant::CAStrVariant(const UnicodeString& text) : fText(text) {}
CAStrVariant::CAStrVariant(const wchar_t* text) : fText(text) {}
CAStrVariant::CAStrVariant(const Variant& value) : fText(VarToStrDef(value, {})) {}

CAStrVariant::operator __int64() const
{
    return _atoi64(fText.c_str());
}

CAStrVariant::operator double() const
{
    return StrToFloat(Widen(AdaptDecimalSeparator(fText).Trim()));
}

CAStrVariant::operator float() const
{
    return static_cast<float>(operator double());
}

CAStrVariant::operator Currency() const
{
    return StrToCurr(Widen(fText));
}

CAStrVariant::operator TDateTime() const
{
    return StrToDateTime(Widen(fText));
}

} // namespace BTL
