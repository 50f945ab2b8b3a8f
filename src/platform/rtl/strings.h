#pragma once

#include "platform/rtl/api.h"

#include <algorithm>
#include <atomic>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace System {

inline constexpr unsigned kAnsiCodePage = 0; ///< The system's code page.
inline constexpr unsigned kUtf16CodePage = 1200;
inline constexpr unsigned kUtf8CodePage = 65001;

template <typename Char, unsigned CodePage>
class BasicString;

using UnicodeString = BasicString<wchar_t, kUtf16CodePage>;
using AnsiString = BasicString<char, kAnsiCodePage>;
using UTF8String = BasicString<char, kUtf8CodePage>;
using RawByteString = AnsiString; ///< Bytes in no particular encoding.
using String = UnicodeString;

/// Decodes 8-bit text; bytes that the code page does not know become a replacement character.
FRAMEWORK_API UnicodeString Widen(std::string_view text, unsigned codePage = kAnsiCodePage);

/// Encodes text; characters that the code page lacks become a similar one or "?". The result only carries the bytes.
FRAMEWORK_API AnsiString Narrow(std::wstring_view text, unsigned codePage = kAnsiCodePage);

namespace Detail {

/// Stands in front of a string's characters.
struct StringHeader {
    std::atomic<int> references;
    int length;
    int capacity;
};

/// Room for `capacity` characters and a terminator, with one reference and length 0. Returns the characters' address.
FRAMEWORK_API void* AllocateString(std::size_t capacity, std::size_t charSize);
FRAMEWORK_API void ReleaseString(void* characters) noexcept;
[[noreturn]] FRAMEWORK_API void ThrowIndexError(int index, int length);

template <typename T>
concept FrameworkString = requires
{
    T::kCodePage;
};

/// A literal, pointer, standard string or view of these characters.
template <typename T, typename Char>
concept PlainText = std::convertible_to<const T&, std::basic_string_view<Char>> && !FrameworkString<T>;

/// A null pointer counts as the empty text.
template <typename Char, typename T>
constexpr std::basic_string_view<Char> ViewOf(const T& text)
{
    if constexpr (std::is_pointer_v<T>)
        return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
    else
        return text;
}

} // namespace Detail

/// A text that is one pointer wide. Copies share their characters until one is changed, also across threads. Positions
/// count from 1, and 0 means "not found". The text may hold NUL characters and is always terminated by one.
///
/// Conversions to UnicodeString are implicit, those to an 8-bit type explicit. Plain 8-bit text is taken to be in the
/// system's code page, so a literal with anything but ASCII must be a wide one.
template <typename Char, unsigned CodePage>
class BasicString {
    static constexpr bool kWide = std::same_as<Char, wchar_t>;

public:
    using value_type = Char;
    using View = std::basic_string_view<Char>;
    static constexpr unsigned kCodePage = CodePage;

    constexpr BasicString() noexcept = default;
    BasicString(const BasicString& other) noexcept : fData(other.fData)
    {
        if (fData)
            Header().references.fetch_add(1, std::memory_order_relaxed);
    }
    BasicString(BasicString&& other) noexcept : fData(std::exchange(other.fData, nullptr)) {}
    BasicString(std::nullptr_t) = delete;

    template <Detail::PlainText<Char> Text>
    BasicString(const Text& text)
    {
        Append(Detail::ViewOf<Char>(text));
    }
    BasicString(const Char* text, int length) { Append(View(text, text && length > 0 ? length : 0)); }
    template <std::same_as<Char> Character>
    BasicString(Character character)
    {
        Append(View(&character, 1));
    }

    template <Detail::PlainText<char> Text>
    requires kWide BasicString(const Text& text) : BasicString(Widen(Detail::ViewOf<char>(text))) {}
    template <Detail::PlainText<wchar_t> Text>
    requires(!kWide) explicit BasicString(const Text& text) : BasicString(Encoded(Detail::ViewOf<wchar_t>(text))) {}
    template <typename OtherChar, unsigned OtherCodePage>
    requires(OtherCodePage != CodePage) explicit(!kWide) BasicString(const BasicString<OtherChar, OtherCodePage>& other)
        : BasicString(Converted(other))
    {}

    ~BasicString()
    {
        if (fData)
            Detail::ReleaseString(fData);
    }

    BasicString& operator=(const BasicString& other) noexcept { return *this = BasicString(other); }
    BasicString& operator=(BasicString&& other) noexcept
    {
        BasicString taken(std::move(other));
        std::swap(fData, taken.fData);
        return *this;
    }

    static BasicString StringOfChar(Char character, int count)
    {
        BasicString result;
        result.SetLength(count);
        std::fill_n(result.fData, result.Length(), character);
        return result;
    }

    int Length() const noexcept { return fData ? Header().length : 0; }
    bool IsEmpty() const noexcept { return Length() == 0; }

    /// Never null.
    const Char* c_str() const noexcept { return fData ? fData : &kTerminator; }
    View view() const noexcept { return View(c_str(), Length()); }
    operator View() const noexcept { return view(); }
    const Char* begin() const noexcept { return c_str(); }
    const Char* end() const noexcept { return c_str() + Length(); }

    /// The characters for writing, no longer shared with any copy. May be null for an empty text.
    Char* data()
    {
        Reserve(Length());
        return fData;
    }

    /// Raises ERangeError outside 1 to Length().
    Char operator[](int index) const { return fData[CheckedOffset(index)]; }
    Char& operator[](int index)
    {
        const int offset = CheckedOffset(index);
        return data()[offset];
    }

    /// Cuts the text, or fills it up with NUL characters.
    BasicString& SetLength(int length)
    {
        const int present = Length();
        if (length <= 0)
            return *this = BasicString();
        if (length < present && IsShared())
            return *this = BasicString(fData, length);
        Reserve(length);
        if (length > present)
            std::fill(fData + present, fData + length, Char());
        Terminate(length);
        return *this;
    }

    /// Makes room, so that the text can grow to `capacity` characters without another allocation.
    void Reserve(int capacity)
    {
        if (capacity > 0 && !HasOwnRoomFor(capacity))
            *this = CopyWithCapacity(std::max(capacity, Length()));
    }

    /// Takes amortised constant time for each character. `text` may be a part of this string.
    BasicString& Append(View text)
    {
        if (text.empty())
            return *this;
        const std::size_t present = Length();
        const std::size_t total = present + text.size();
        if (HasOwnRoomFor(total)) {
            AppendInPlace(text);
            return *this;
        }
        BasicString grown = CopyWithCapacity(std::max(total, present + present / 2));
        grown.AppendInPlace(text);
        return *this = std::move(grown);
    }

    BasicString& operator+=(const BasicString& text) { return fData ? Append(text) : *this = text; }
    template <Detail::PlainText<Char> Text>
    BasicString& operator+=(const Text& text)
    {
        return Append(Detail::ViewOf<Char>(text));
    }
    template <std::same_as<Char> Character>
    BasicString& operator+=(Character character)
    {
        return Append(View(&character, 1));
    }

    /// Inserts in front of `index`; an index outside the text means its nearer end.
    BasicString& Insert(const BasicString& text, int index)
    {
        const int offset = std::clamp(index, 1, Length() + 1) - 1;
        return *this = Concat(view().substr(0, offset), text, view().substr(offset));
    }

    /// Removes up to `count` characters; nothing when `index` is outside the text.
    BasicString& Delete(int index, int count)
    {
        const int length = Length();
        if (index < 1 || index > length || count <= 0)
            return *this;
        count = std::min(count, length - index + 1);
        Char* gap = data() + index - 1;
        std::copy(gap + count, fData + length, gap);
        Terminate(length - count);
        return *this;
    }

    /// Up to `count` characters from `index` on; an index below 1 counts as 1.
    BasicString SubString(int index, int count = INT32_MAX) const
    {
        if (index > Length() || count <= 0)
            return {};
        return Part(view().substr(std::max(index, 1) - 1, count));
    }

    /// The first occurrence at or behind `start`. An empty text is never found.
    int Pos(View text, int start = 1) const
    {
        return text.empty() || start < 1 ? 0 : Position(view().find(text, start - 1));
    }
    int Pos(Char character, int start = 1) const { return Pos(View(&character, 1), start); }

    /// The last character that is one of `delimiters`.
    int LastDelimiter(View delimiters) const { return Position(view().find_last_of(delimiters)); }

    /// Trimming removes blanks and control characters (codes up to 32).
    BasicString Trim() const { return Part(WithoutTrailingBlanks(WithoutLeadingBlanks(view()))); }
    BasicString TrimLeft() const { return Part(WithoutLeadingBlanks(view())); }
    BasicString TrimRight() const { return Part(WithoutTrailingBlanks(view())); }

    /// Every letter is converted, not only those of ASCII.
    BasicString UpperCase() const;
    BasicString LowerCase() const;

    friend BasicString operator+(const BasicString& left, const BasicString& right) { return Concat(left, right); }
    friend BasicString operator+(BasicString&& left, const BasicString& right) { return std::move(left += right); }
    template <Detail::PlainText<Char> Text>
    friend BasicString operator+(BasicString left, const Text& right)
    {
        return std::move(left += right);
    }
    template <Detail::PlainText<Char> Text>
    friend BasicString operator+(const Text& left, const BasicString& right)
    {
        return Concat(Detail::ViewOf<Char>(left), right);
    }

    /// Texts are compared by their character codes.
    friend bool operator==(const BasicString& left, const BasicString& right) { return left.view() == right.view(); }
    friend std::strong_ordering operator<=>(const BasicString& left, const BasicString& right)
    {
        return left.view() <=> right.view();
    }
    template <Detail::PlainText<Char> Text>
    friend bool operator==(const BasicString& left, const Text& right)
    {
        return left.view() == Detail::ViewOf<Char>(right);
    }
    template <Detail::PlainText<Char> Text>
    friend std::strong_ordering operator<=>(const BasicString& left, const Text& right)
    {
        return left.view() <=> Detail::ViewOf<Char>(right);
    }

private:
    template <typename, unsigned>
    friend class BasicString;

    static constexpr Char kTerminator{};

    Detail::StringHeader& Header() const noexcept { return reinterpret_cast<Detail::StringHeader*>(fData)[-1]; }
    bool IsShared() const noexcept { return Header().references.load(std::memory_order_acquire) > 1; }
    bool HasOwnRoomFor(std::size_t length) const noexcept
    {
        return fData && length <= static_cast<std::size_t>(Header().capacity) && !IsShared();
    }

    int CheckedOffset(int index) const
    {
        if (index < 1 || index > Length())
            Detail::ThrowIndexError(index, Length());
        return index - 1;
    }

    void Terminate(int length) noexcept
    {
        Header().length = length;
        fData[length] = Char();
    }

    void AppendInPlace(View text) noexcept
    {
        const int present = Header().length;
        View::traits_type::copy(fData + present, text.data(), text.size());
        Terminate(present + static_cast<int>(text.size()));
    }

    static BasicString WithCapacity(std::size_t capacity)
    {
        BasicString result;
        result.fData = static_cast<Char*>(Detail::AllocateString(capacity, sizeof(Char)));
        return result;
    }

    BasicString CopyWithCapacity(std::size_t capacity) const
    {
        BasicString result = WithCapacity(capacity);
        result.AppendInPlace(view());
        return result;
    }

    static BasicString Concat(View first, View second, View third = {})
    {
        BasicString result = WithCapacity(first.size() + second.size() + third.size());
        for (const View text : {first, second, third})
            result.AppendInPlace(text);
        return result;
    }

    /// A part of this text; the whole of it is shared instead of copied.
    BasicString Part(View part) const { return part.size() == view().size() ? *this : BasicString(part); }

    static int Position(std::size_t offset) { return offset == View::npos ? 0 : static_cast<int>(offset) + 1; }
    static bool IsBlank(Char character) { return static_cast<std::make_unsigned_t<Char>>(character) <= ' '; }

    static View WithoutLeadingBlanks(View text)
    {
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        return text;
    }

    static View WithoutTrailingBlanks(View text)
    {
        while (!text.empty() && IsBlank(text.back()))
            text.remove_suffix(1);
        return text;
    }

    static BasicString Encoded(std::wstring_view text);
    template <typename OtherChar, unsigned OtherCodePage>
    static BasicString Converted(const BasicString<OtherChar, OtherCodePage>& other);

    Char* fData = nullptr;
};

/// Convert every letter, by the rules of Windows.
FRAMEWORK_API UnicodeString AnsiUpperCase(const UnicodeString& text);
FRAMEWORK_API UnicodeString AnsiLowerCase(const UnicodeString& text);

template <typename Char, unsigned CodePage>
BasicString<Char, CodePage> BasicString<Char, CodePage>::UpperCase() const
{
    return BasicString(AnsiUpperCase(*this));
}

template <typename Char, unsigned CodePage>
BasicString<Char, CodePage> BasicString<Char, CodePage>::LowerCase() const
{
    return BasicString(AnsiLowerCase(*this));
}

template <typename Char, unsigned CodePage>
BasicString<Char, CodePage> BasicString<Char, CodePage>::Encoded(std::wstring_view text)
{
    auto bytes = Narrow(text, CodePage);
    BasicString result;
    std::swap(result.fData, bytes.fData);
    return result;
}

template <typename Char, unsigned CodePage>
template <typename OtherChar, unsigned OtherCodePage>
BasicString<Char, CodePage> BasicString<Char, CodePage>::Converted(const BasicString<OtherChar, OtherCodePage>& other)
{
    if constexpr (kWide)
        return Widen(other, OtherCodePage);
    else
        return Encoded(UnicodeString(other));
}

static_assert(sizeof(UnicodeString) == sizeof(void*));

} // namespace System

template <typename Char, unsigned CodePage>
struct std::hash<System::BasicString<Char, CodePage>> : std::hash<std::basic_string_view<Char>> {};
