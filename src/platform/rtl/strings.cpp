/*
 * Provides the shared memory blocks behind BasicString and the conversions between 8-bit and wide
 * text. A string holds only the address of its characters; AllocateString puts a header with
 * reference count, length and capacity in front of them, and ReleaseString steps back to it to
 * drop a reference or free the block. Widen and Narrow copy plain ASCII directly in the code pages
 * that allow it and leave other text to Windows.
 */
#include "platform/rtl/strings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/memory.h"
#include "platform/rtl/win32.h"

#include <cstring>
#include <new>

namespace System {
namespace {

template <typename Char>
bool IsAscii(std::basic_string_view<Char> text)
{
    // Where char is signed, bytes from 0x80 on are negative and would pass the comparison without
    // the cast.
    return std::ranges::all_of(text, [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) < 0x80; });
}

/// Most texts are ASCII, which these code pages store as it is.
template <typename Char>
bool NeedsNoTable(std::basic_string_view<Char> text, unsigned codePage)
{
    // Empty text has to count here, because Windows returns 0 for it, which ConvertWithWindows
    // would report as an invalid code page.
    return text.empty() || ((codePage == kAnsiCodePage || codePage == kUtf8CodePage) && IsAscii(text));
}

template <typename Result, typename Char>
Result CopyAscii(std::basic_string_view<Char> text)
{
    Result result;
    result.SetLength(static_cast<int>(text.size()));
    std::ranges::transform(text, result.data(), [](Char c) { return static_cast<typename Result::value_type>(c); });
    return result;
}

/// Calls a conversion function of Windows twice: for the length, then for the text.
template <typename Result, typename Convert>
Result ConvertWithWindows(unsigned codePage, Convert convert)
{
    const int length = convert(nullptr, 0);
    if (length == 0)
        throw EEncodingError(FormatText(L"Invalid code page %u", codePage));
    Result result;
    result.SetLength(length);
    convert(result.data(), length);
    return result;
}

} // namespace

void* Detail::AllocateString(std::size_t capacity, std::size_t charSize)
{
    constexpr std::size_t kGranularity = 16;
    // Dividing the limit avoids an overflow in the product. The two granules leave room for the
    // terminator and the rounding.
    if (capacity > (INT32_MAX - sizeof(StringHeader) - 2 * kGranularity) / charSize)
        throw std::bad_alloc();

    // The heap rounds up anyway; the spare room lets short texts grow in place.
    const std::size_t size =
        (sizeof(StringHeader) + (capacity + 1) * charSize + kGranularity - 1) & ~(kGranularity - 1);
    // With a 12-byte header, 5 characters of 2 bytes and the terminator need 24 bytes, which round
    // up to 32, so 9 characters fit beside the terminator.
    const int usable = static_cast<int>((size - sizeof(StringHeader)) / charSize) - 1;
    auto* header = new (GetMemory(size)) StringHeader{1, 0, usable};
    return std::memset(static_cast<void*>(header + 1), 0, charSize);
}

void Detail::ReleaseString(void* characters) noexcept
{
    auto* header = static_cast<StringHeader*>(characters) - 1;
    // A sole owner needs no interlocked operation: nobody else can take a reference.
    if (header->references.load(std::memory_order_acquire) == 1 ||
        header->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        FreeMemory(header);
}

void Detail::ThrowIndexError(int index, int length)
{
    throw ERangeError(FormatText(L"Range check error: index %d, length %d", index, length));
}

UnicodeString Widen(std::string_view text, unsigned codePage)
{
    if (NeedsNoTable(text, codePage))
        return CopyAscii<UnicodeString>(text);
    // The length is passed explicitly, so NUL characters inside the text are converted too and no
    // terminator is counted.
    return ConvertWithWindows<UnicodeString>(codePage, [&](wchar_t* buffer, int size) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), buffer, size);
    });
}

AnsiString Narrow(std::wstring_view text, unsigned codePage)
{
    if (NeedsNoTable(text, codePage))
        return CopyAscii<AnsiString>(text);
    return ConvertWithWindows<AnsiString>(codePage, [&](char* buffer, int size) {
        // For UTF-8, Windows demands that the last two arguments are null.
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer, size, nullptr,
                                   nullptr);
    });
}

UnicodeString AnsiUpperCase(const UnicodeString& text)
{
    UnicodeString result = text;
    // data() first separates the copy from the shared characters, so the argument keeps its text.
    // For an empty text it may be null.
    if (!result.IsEmpty())
        CharUpperBuffW(result.data(), result.Length());
    return result;
}

UnicodeString AnsiLowerCase(const UnicodeString& text)
{
    UnicodeString result = text;
    if (!result.IsEmpty())
        CharLowerBuffW(result.data(), result.Length());
    return result;
}

} // namespace System
