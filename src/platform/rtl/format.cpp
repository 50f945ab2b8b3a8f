#include "platform/rtl/format.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace System {
namespace {

enum class Size { Default, Byte, Short, Long, LongLong, LongDouble };
constexpr Size kPointerSize = sizeof(void*) == 8 ? Size::LongLong : Size::Default;

/// What stands between a percent sign and its conversion letter.
struct Field {
    bool left = false;
    bool zeros = false;
    bool alternate = false;
    std::string_view positiveSign;
    int width = 0;
    std::optional<int> precision;
    Size size = Size::Default;
};

template <typename Result>
class Formatter {
    using Char = typename Result::value_type;
    using View = typename Result::View;
    static constexpr bool kWide = std::same_as<Char, wchar_t>;

public:
    Formatter(const Char* format, va_list arguments, int maxLength)
        : fRest(Detail::ViewOf<Char>(format)), fMaxLength(std::max(maxLength, 0))
    {
        va_copy(fArguments, arguments);
    }
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;
    ~Formatter() { va_end(fArguments); }

    Result Run()
    {
        for (std::size_t percent; (percent = fRest.find('%')) != View::npos;) {
            Put(fRest.substr(0, percent));
            fRest.remove_prefix(percent);
            const Char* start = fRest.data();
            fRest.remove_prefix(1);
            if (!Convert(ReadField()))
                Put(View(start, fRest.data()));
        }
        Put(fRest);
        return std::move(fResult);
    }

private:
    bool Skip(std::string_view expected)
    {
        if (!std::ranges::equal(fRest.substr(0, expected.size()), expected))
            return false;
        fRest.remove_prefix(expected.size());
        return true;
    }

    int ReadCount()
    {
        if (Skip("*"))
            return std::clamp(va_arg(fArguments, int), -kMaxFormattedLength, kMaxFormattedLength);
        int count = 0;
        for (; !fRest.empty() && IsAsciiDigit(fRest.front()); fRest.remove_prefix(1))
            count = std::min(count * 10 + (fRest.front() - '0'), kMaxFormattedLength);
        return count;
    }

    bool ReadFlag(Field& field)
    {
        if (Skip("-"))
            field.left = true;
        else if (Skip("0"))
            field.zeros = true;
        else if (Skip("#"))
            field.alternate = true;
        else if (Skip("+"))
            field.positiveSign = "+";
        else if (Skip(" "))
            field.positiveSign = field.positiveSign.empty() ? " " : field.positiveSign;
        else
            return false;
        return true;
    }

    Size ReadSize()
    {
        static constexpr std::pair<std::string_view, Size> kSizes[] = {
            {"hh", Size::Byte},      {"h", Size::Short},      {"ll", Size::LongLong}, {"l", Size::Long},
            {"L", Size::LongDouble}, {"I64", Size::LongLong}, {"I32", Size::Default}, {"j", Size::LongLong},
            {"z", kPointerSize},     {"t", kPointerSize},
        };
        for (const auto& [prefix, size] : kSizes)
            if (Skip(prefix))
                return size;
        return Size::Default;
    }

    Field ReadField()
    {
        Field field;
        while (ReadFlag(field)) {
        }
        const int width = ReadCount();
        field.left |= width < 0;
        field.width = std::abs(width);
        if (Skip("."))
            if (const int precision = ReadCount(); precision >= 0)
                field.precision = precision;
        field.size = ReadSize();
        return field;
    }

    /// False when no known conversion letter follows.
    bool Convert(const Field& field)
    {
        const Char letter = fRest.empty() ? Char() : fRest.front();
        switch (letter) {
        case '%': Fill('%', 1); break;
        case 'd':
        case 'i': PutSigned(field); break;
        case 'u': PutInteger(field, "", NextUnsigned(field.size), 10); break;
        case 'o': PutInteger(field, field.alternate ? "0" : "", NextUnsigned(field.size), 8); break;
        case 'x': PutInteger(field, field.alternate ? "0x" : "", NextUnsigned(field.size), 16); break;
        case 'X': PutInteger(field, field.alternate ? "0X" : "", NextUnsigned(field.size), 16, true); break;
        case 'p': PutPointer(field); break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G': PutFloat(field, static_cast<char>(letter)); break;
        case 'c':
        case 'C': TakesWide(field, letter == 'c') ? PutCharacter<wchar_t>(field) : PutCharacter<char>(field); break;
        case 's':
        case 'S': TakesWide(field, letter == 's') ? PutString<wchar_t>(field) : PutString<char>(field); break;
        case 'n': throw EConvertError(L"'%n' is not allowed in a format");
        default: return false;
        }
        fRest.remove_prefix(1);
        return true;
    }

    static bool TakesWide(const Field& field, bool ownWidth)
    {
        return field.size == Size::Long || (field.size != Size::Short && ownWidth == kWide);
    }

    static int Bits(Size size)
    {
        switch (size) {
        case Size::Byte: return 8;
        case Size::Short: return 16;
        case Size::LongLong:
        case Size::LongDouble: return 64;
        default: return 32;
        }
    }

    std::uint64_t NextUnsigned(Size size)
    {
        if (Bits(size) == 64)
            return va_arg(fArguments, std::uint64_t);
        return va_arg(fArguments, unsigned) & (UINT32_MAX >> (32 - Bits(size)));
    }

    void PutSigned(const Field& field)
    {
        const int unused = 64 - Bits(field.size);
        const std::int64_t value = static_cast<std::int64_t>(NextUnsigned(field.size) << unused) >> unused;
        const auto bits = static_cast<std::uint64_t>(value);
        PutInteger(field, value < 0 ? "-" : field.positiveSign, value < 0 ? 0 - bits : bits, 10);
    }

    void PutPointer(Field field)
    {
        field.precision = 2 * sizeof(void*);
        PutInteger(field, "", reinterpret_cast<std::uintptr_t>(va_arg(fArguments, void*)), 16, true);
    }

    void PutInteger(Field field, std::string_view prefix, std::uint64_t value, int base, bool upper = false)
    {
        char digits[24];
        char* end = value == 0 ? digits : std::to_chars(digits, std::end(digits), value, base).ptr;
        if (upper)
            std::transform(digits, end, digits, AsciiUpper<char>);
        if (value == 0 && base != 10)
            prefix = {};
        field.zeros &= !field.precision;
        PutNumber(field, prefix, field.precision.value_or(1) - static_cast<int>(end - digits), {digits, end});
    }

    void PutFloat(Field field, char letter)
    {
        const double value = field.size == Size::LongDouble ? static_cast<double>(va_arg(fArguments, long double))
                                                            : va_arg(fArguments, double);
        constexpr int kMaxPrecision = 340;
        char digits[2 * kMaxPrecision];
        const std::string format = std::string(field.alternate ? "%#.*" : "%.*") + letter;
        std::snprintf(digits, sizeof digits, format.c_str(), std::min(field.precision.value_or(6), kMaxPrecision),
                      std::fabs(value));
        field.zeros &= std::isfinite(value);
        PutNumber(field, std::signbit(value) ? "-" : field.positiveSign, 0, digits);
    }

    void PutNumber(const Field& field, std::string_view prefix, int zeros, std::string_view digits)
    {
        const int length = static_cast<int>(prefix.size() + digits.size());
        zeros = std::max({0, zeros, field.zeros && !field.left ? field.width - length : 0});
        const int blanks = field.width - length - zeros;
        Fill(' ', field.left ? 0 : blanks);
        PutAscii(prefix);
        Fill('0', zeros);
        PutAscii(digits);
        Fill(' ', field.left ? blanks : 0);
    }

    template <typename ArgumentChar>
    void PutCharacter(const Field& field)
    {
        const auto character = static_cast<ArgumentChar>(va_arg(fArguments, int));
        PutPadded(field, Result(std::basic_string_view(&character, 1)));
    }

    template <typename ArgumentChar>
    void PutString(const Field& field)
    {
        const ArgumentChar* text = va_arg(fArguments, const ArgumentChar*);
        if (!text)
            return PutPadded(field, Result("(null)"));
        // With a precision the text need not be terminated.
        int length = 0;
        while (length < field.precision.value_or(INT32_MAX) && text[length])
            ++length;
        PutPadded(field, Result(std::basic_string_view(text, length)));
    }

    void PutPadded(const Field& field, const Result& text)
    {
        const int blanks = field.width - text.Length();
        Fill(' ', field.left ? 0 : blanks);
        Put(text);
        Fill(' ', field.left ? blanks : 0);
    }

    int Room() const { return fMaxLength - fResult.Length(); }
    void Put(View text) { fResult.Append(text.substr(0, Room())); }

    void PutAscii(std::string_view text)
    {
        for (const char character : text)
            Fill(character, 1);
    }

    void Fill(Char character, int count)
    {
        for (count = std::min(count, Room()); count > 0; --count)
            fResult += character;
    }

    View fRest;
    int fMaxLength;
    va_list fArguments;
    Result fResult;
};

} // namespace

UnicodeString FormatTextV(const wchar_t* format, va_list arguments, int maxLength)
{
    return Formatter<UnicodeString>(format, arguments, maxLength).Run();
}

AnsiString FormatTextV(const char* format, va_list arguments, int maxLength)
{
    return Formatter<AnsiString>(format, arguments, maxLength).Run();
}

UnicodeString Detail::FormatArguments(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeExit end([&] { va_end(arguments); });
    return FormatTextV(format, arguments);
}

AnsiString Detail::FormatArguments(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const ScopeExit end([&] { va_end(arguments); });
    return FormatTextV(format, arguments);
}

} // namespace System
