#include "foundation/text/binary_text.h"

#include "foundation/text/characters.h"
#include "platform/rtl/text_utils.h"

namespace BTL {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr unsigned kControlMarker = 1;
constexpr unsigned kControlOffset = 33;

template <typename Char>
int HexDigitValue(Char digit)
{
    const auto found = std::ranges::find(kHexDigits, AsciiLower(digit));
    return found == kHexDigits.end() ? 0 : static_cast<int>(found - kHexDigits.begin());
}

template <Twin Text>
Text ToPrintable(const AnsiString& bytes)
{
    Text text;
    for (const char byte : bytes) {
        unsigned code = CodeOf(byte);
        if (code < ' ') {
            text += CharOf<Text>{kControlMarker};
            code += kControlOffset;
        }
        text += static_cast<CharOf<Text>>(code);
    }
    return text;
}

} // namespace

UnicodeString BinaryDataToHexW(const void* data, int count)
{
    return BinaryDataToHexA(data, count);
}

AnsiString BinaryDataToHexA(const void* data, int count)
{
    const auto* const bytes = static_cast<const unsigned char*>(data);
    AnsiString hex;
    for (int i = 0; i < count; ++i) {
        hex += kHexDigits[bytes[i] / 16];
        hex += kHexDigits[bytes[i] % 16];
    }
    return hex;
}

UnicodeString BinaryDataToHexW(const AnsiString& bytes)
{
    return BinaryDataToHexA(bytes);
}

AnsiString BinaryDataToHexA(const AnsiString& bytes)
{
    return BinaryDataToHexA(bytes.c_str(), bytes.Length());
}

template <Twin Text>
int HexToBinaryData(const Text& hex, void* buffer, int size)
{
    const int considered = size > hex.Length() / 2 ? hex.Length() : 2 * std::max(size, 0);
    auto* const bytes = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < considered / 2; ++i)
        bytes[i] = static_cast<unsigned char>(16 * HexDigitValue(hex[2 * i + 1]) + HexDigitValue(hex[2 * i + 2]));
    return considered;
}

template <Twin Text>
AnsiString HexToBinaryData(const Text& hex)
{
    AnsiString bytes;
    bytes.SetLength(hex.Length() / 2);
    HexToBinaryData(hex, bytes.data(), bytes.Length());
    return bytes;
}

AnsiString BinaryDataToStringA(const AnsiString& bytes)
{
    return ToPrintable<AnsiString>(bytes);
}

UnicodeString BinaryDataToStringW(const AnsiString& bytes)
{
    return ToPrintable<UnicodeString>(bytes);
}

template <Twin Text>
AnsiString StringToBinaryData(const Text& text)
{
    AnsiString bytes;
    for (int pos = 1; pos <= text.Length(); ++pos) {
        if (CodeOf(text[pos]) != kControlMarker)
            bytes += static_cast<char>(text[pos]);
        else if (pos < text.Length())
            bytes += static_cast<char>(CodeOf(text[++pos]) - kControlOffset);
    }
    return bytes;
}

AnsiString StringToBinaryDataA(const AnsiString& text)
{
    return StringToBinaryData(text);
}

AnsiString StringToBinaryDataW(const UnicodeString& text)
{
    return StringToBinaryData(text);
}

UTF8String BinaryDataToUTF8(const AnsiString& bytes)
{
    return UTF8String(BinaryDataToStringW(bytes));
}

AnsiString UTF8ToBinaryData(const UTF8String& text)
{
    return StringToBinaryDataW(text);
}

#define INSTANTIATE(Text)                                                                                              \
    template int HexToBinaryData(const Text&, void*, int);                                                             \
    template AnsiString HexToBinaryData(const Text&);                                                                  \
    template AnsiString StringToBinaryData(const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
