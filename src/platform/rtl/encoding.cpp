#include "platform/rtl/encoding.h"

namespace System {
namespace {

constexpr unsigned kUtf16BigEndianCodePage = 1201;

constinit TEncoding gDefault(kAnsiCodePage);
constinit TEncoding gUtf8(kUtf8CodePage);
constinit TEncoding gUtf16(kUtf16CodePage);
constinit TEncoding gUtf16BigEndian(kUtf16BigEndianCodePage);

bool IsUtf16(unsigned codePage)
{
    return codePage == kUtf16CodePage || codePage == kUtf16BigEndianCodePage;
}

void SwapBytePairs(std::span<Byte> bytes)
{
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
}

template <typename Char>
TBytes BytesOf(std::basic_string_view<Char> text)
{
    return TBytes(std::span(reinterpret_cast<const Byte*>(text.data()), text.size() * sizeof(Char)));
}

int PreambleLength(std::span<const Byte> bytes, const TEncoding& encoding)
{
    const TBytes preamble = encoding.GetPreamble();
    const bool present = bytes.size() >= preamble.size() && std::ranges::equal(bytes.first(preamble.size()), preamble);
    return present ? preamble.GetLength() : 0;
}

} // namespace

TEncoding* TEncoding::Default()
{
    return &gDefault;
}

TEncoding* TEncoding::UTF8()
{
    return &gUtf8;
}

TEncoding* TEncoding::Unicode()
{
    return &gUtf16;
}

TEncoding* TEncoding::BigEndianUnicode()
{
    return &gUtf16BigEndian;
}

bool TEncoding::IsStandardEncoding(const TEncoding* encoding)
{
    return encoding == &gDefault || encoding == &gUtf8 || encoding == &gUtf16 || encoding == &gUtf16BigEndian;
}

int TEncoding::GetBufferEncoding(std::span<const Byte> bytes, const TEncoding*& encoding)
{
    if (encoding)
        return PreambleLength(bytes, *encoding);
    for (TEncoding* candidate : {UTF8(), Unicode(), BigEndianUnicode()}) {
        if (const int length = PreambleLength(bytes, *candidate)) {
            encoding = candidate;
            return length;
        }
    }
    encoding = Default();
    return 0;
}

TBytes TEncoding::GetPreamble() const
{
    return IsUtf16(fCodePage) || fCodePage == kUtf8CodePage ? GetBytes(L"\uFEFF") : TBytes();
}

TBytes TEncoding::GetBytes(std::wstring_view text) const
{
    if (!IsUtf16(fCodePage))
        return BytesOf(Narrow(text, fCodePage).view());
    TBytes bytes = BytesOf(text);
    if (fCodePage == kUtf16BigEndianCodePage)
        SwapBytePairs(bytes);
    return bytes;
}

UnicodeString TEncoding::GetString(std::span<const Byte> bytes) const
{
    if (!IsUtf16(fCodePage))
        return Widen({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, fCodePage);
    UnicodeString text;
    text.SetLength(static_cast<int>(bytes.size() / sizeof(wchar_t)));
    const std::span target(reinterpret_cast<Byte*>(text.data()), text.Length() * sizeof(wchar_t));
    std::copy_n(bytes.begin(), target.size(), target.begin());
    if (fCodePage == kUtf16BigEndianCodePage)
        SwapBytePairs(target);
    return text;
}

} // namespace System
