/*
 * Covers the reading and writing of integers, floating-point numbers and measured values with
 * units. Most tables run for both string types, and the ones that depend on the decimal separator
 * run in two locales as well. Expected texts are written with a point and adapted by Localized
 * where the code under test writes the local separator. Failed conversions are recognized by a
 * default such as 7 or 99 that must come back unchanged.
 */
#include "foundation/text/number_conversion.h"

#include "foundation/text/measured_values.h"
#include "foundation/twins.h"
#include "platform/rtl/exceptions.h"

namespace {

TEST(NumberConversion, ReadsLeadingAndWholeIntegers)
{
    // The column leading is the number at the start of the text, if there is one; the flags judge
    // the whole text. A leading blank passes IsInt but not IsIntStrong, a trailing one fails both.
    // "$1F" is a whole hexadecimal integer without a decimal start, while "0x1F" gives a leading 0
    // because reading stops at the x.
    const struct {
        const char* text;
        std::optional<int> leading;
        bool isInt;
        bool isIntStrong;
    } cases[] = {
        {"42", 42, true, true},  {" 42", 42, true, false}, {"42 ", 42, false, false}, {"\t-42abc", -42, false, false},
        {"+7", 7, true, true},   {"1.5", 1, false, false}, {"- 4", {}, false, false}, {"", {}, false, false},
        {"$1F", {}, true, true}, {"0x1F", 0, true, true},  {"x1A", {}, false, false}, {"-", {}, false, false},
    };
    ForBothTwins([&](auto text) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // The preset 99 shows that a failed ToInt leaves its output alone.
            int value = 99;
            EXPECT_EQ(BTL::ToInt(text(c.text), value), c.leading.has_value());
            EXPECT_EQ(value, c.leading.value_or(99));
            EXPECT_EQ(BTL::StrToInt64Def(text(c.text), 99), c.leading.value_or(99));
            EXPECT_EQ(BTL::IsIntType(text(c.text)), c.leading.has_value());
            EXPECT_EQ(BTL::IsInt(text(c.text)), c.isInt);
            EXPECT_EQ(BTL::IsIntStrong(text(c.text)), c.isIntStrong);
        }
        // One above the largest 32-bit integer.
        EXPECT_FALSE(BTL::IsInt(text("2147483648")));
        EXPECT_EQ(BTL::StrToInt64(text("-9000000000")), -9'000'000'000);
        EXPECT_THAT([&] { BTL::StrToInt64(text(" x")); },
                    testing::ThrowsMessage<EVariantError>(testing::StrEq("' x' to int64 conversion error")));
    });
}

TEST(NumberConversion, ReadsUnsignedAndHexadecimalNumbers)
{
    unsigned value = 5;
    // Unsigned reading refuses a sign, even a plus, but accepts a leading blank.
    EXPECT_FALSE(BTL::StrToUInt(L"-1", value));
    EXPECT_FALSE(BTL::StrToUInt(L"+1", value));
    EXPECT_TRUE(BTL::StrToUInt(L" 4294967295", value));
    EXPECT_EQ(value, UINT32_MAX);
    EXPECT_EQ(BTL::StrToUInt64Def(L"18446744073709551615", 0), UINT64_MAX);
    ForBothTwins([](auto text) {
        EXPECT_EQ(BTL::HexToInt(text("  ff")), 255);
        // Eight hexadecimal digits fill the 32 bits, so the sign bit is set and the value is -1.
        EXPECT_EQ(BTL::HexToInt(text("0xFFFFFFFF")), -1);
        int untouched = 3;
        EXPECT_FALSE(BTL::HexToInt(text("zz"), untouched));
        EXPECT_EQ(untouched, 3);
        EXPECT_EQ(BTL::FormatInt(text("000"), 7), text("007"));
        // The mask sets a least width and does not cut: fifteen digits pass through a mask of one
        // zero.
        EXPECT_EQ(BTL::FormatInt64(text("0"), INT64_MAX / 10000), text("922337203685477"));
    });
}

TEST(NumberConversion, ReadsEitherDecimalSeparatorInEveryLocale)
{
    // Comma and point both serve as decimal separator, but a text holding both is refused, so a
    // thousands separator is not silently misread. Trailing blanks are allowed, a trailing unit is
    // not.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3,5", 3.5}, {"3.5", 3.5},    {"  2.5 ", 2.5}, {"-1e-3", -0.001}, {"0.3", 0.3},
        {"", {}},     {"1.234,5", {}}, {"1,234.5", {}}, {"5 mA", {}},      {"abc", {}},
    };
    InBothLocales([&] {
        ForBothTwins([&](auto text) {
            for (const auto& [input, expected] : cases) {
                SCOPED_TRACE(input);
                EXPECT_EQ(BTL::IsDouble(text(input)), expected.has_value());
                EXPECT_EQ(BTL::ToDoubleDef(text(input), 7), expected.value_or(7));
                EXPECT_EQ(BTL::ToDoubleDef(text(input).c_str(), 7), expected.value_or(7));
            }
            EXPECT_THROW(BTL::ToDouble(text("abc")), EConvertError);
            EXPECT_EQ(BTL::ToDoubleEx(text(" 06:00")), 0.25);
            EXPECT_EQ(BTL::ToDoubleEx(text("1,5")), 1.5);
        });
    });
    // A time is read as a time, whatever the decimal separator.
    const ScopedLocale german(ScopedLocale::kGerman);
    // With a point between hours and minutes, "12.30" could be a number or a time; the time wins
    // and gives 12.5 of 24 hours. "1,5" has no time separator and stays a number.
    FormatSettings.TimeSeparator = L'.';
    ForBothTwins([](auto text) {
        EXPECT_DOUBLE_EQ(BTL::ToDoubleEx(text(" 12.30 ")), 12.5 / 24);
        EXPECT_EQ(BTL::ToDoubleEx(text("1,5")), 1.5);
    });
}

TEST(NumberConversion, SeparatorGuardsNestAndSurviveExceptions)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    try {
        const BTL::CSetDecimalSeparator point('.');
        const BTL::CSetDecimalSeparator semicolon(';');
        // The inner guard is in force, so the first point becomes a semicolon. The comma and the
        // second point stay.
        EXPECT_EQ(BTL::AdaptDecimalSeparator(UnicodeString(L"1,2.3.4")), L"1,2;3.4");
        throw EAbort();
    } catch (const EAbort&) {
    }
    // Unwinding destroyed the guards in reverse order, which puts the German comma back.
    EXPECT_EQ(FormatSettings.DecimalSeparator, L',');
    EXPECT_EQ(BTL::SetSqlDecimalSeparator(L"1,5,6"), L"1.5,6");
}

TEST(NumberConversion, AnalysesFloatTexts)
{
    // Outer zeros go, also before an exponent, but one digit stays on both sides of the separator:
    // "5." becomes 5.0. A text without a separator keeps its zeros, and "-.5" gets no zero after
    // its sign.
    const std::pair<const char*, const char*> trimmed[] = {
        {"007.2500", "7.25"}, {"5.", "5.0"},    {".5", "0.5"},    {" 3,10 ", "3.1"},     {".", "0.0"},
        {"-.5", "-.5"},       {"1200", "1200"}, {"0.000", "0.0"}, {"1.50E10", "1.5E10"}, {"", ""},
    };
    InBothLocales([&] {
        ForBothTwins([&](auto text) {
            for (const auto& [input, expected] : trimmed)
                EXPECT_EQ(UnicodeString(BTL::TrimFloat(text(input))), Localized(expected));
            // Outer zeros do not count: 012.50 has the significant digits 1, 2 and 5, and one
            // decimal.
            EXPECT_EQ(BTL::GetPrecision(text("012.50")), 3);
            EXPECT_EQ(BTL::GetDigits(text("012.50")), 1);
            EXPECT_EQ(BTL::GetDigits(text("12")), 0);
            EXPECT_EQ(BTL::GetPrefix(text(" <5")), '<');
            // The point is part of the number where it is the decimal separator, and a prefix
            // character where the comma is.
            EXPECT_EQ(BTL::GetPrefix(text(".5")), FormatSettings.DecimalSeparator == L'.' ? 0 : '.');
            // The minus sign goes together with the comparison sign, so the sign of the number is
            // lost.
            EXPECT_EQ(BTL::ClearPrefix(text(">= -12")), text("12"));
        });
        // The float is widened to double and written with 15 significant digits, which exposes its
        // rounding error.
        EXPECT_EQ(BTL::GetStringW(0.1f), Localized(L"0.100000001490116"));
        EXPECT_EQ(BTL::GetStringA(12), "12");
    });
}

TEST(NumberConversion, GetVariantKeepsFractions)
{
    ForBothTwins([](auto text) {
        const std::pair<const char*, Variant> cases[] = {
            {"12", 12LL}, {"12abc", 12LL}, {"1.5", 1.5}, {",5", 0.5}, {"1E-5", 1e-5}, {"abc", text("abc")},
        };
        for (const auto& [input, expected] : cases) {
            EXPECT_EQ(BTL::GetVariant(text(input)), expected);
            // The type is compared separately, because an integer and a floating-point variant can
            // be equal in value.
            EXPECT_EQ(BTL::GetVariant(text(input)).Type(), expected.Type()) << input;
        }
    });
}

TEST(MeasuredValues, WritesValuesForDisplay)
{
    // The value -1 selects the default precision and digits. By default a whole number below a
    // million gets ".0", and from a million on the fraction is cut, not rounded: -1000000.7 gives
    // -1000000. Digits are an upper limit, so 2 with three digits is 2.0.
    const struct {
        double value;
        int precision;
        int digits;
        const wchar_t* text;
    } cases[] = {
        {0.5, -1, -1, L"0.5"},
        {100, -1, -1, L"100.0"},
        {2.5, 6, 3, L"2.5"},
        {2, 6, 3, L"2.0"},
        {20, 6, 0, L"20"},
        {1.23456789, -1, -1, L"1.23457"},
        {1.5e-10, -1, -1, L"1.5E-10"},
        {999999, -1, -1, L"999999.0"},
        {-1000000.7, -1, -1, L"-1000000"},
        {1e20, -1, -1, L"100000000000000000000"},
    };
    InBothLocales([&] {
        for (const auto& c : cases)
            EXPECT_EQ(BTL::MeasureFloatToStrW(c.value, c.precision, c.digits), Localized(c.text));
    });
}

TEST(MeasuredValues, WritesLimits)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    const UnicodeString unit = L"mA";
    // The maximum comes first in the call, yet the smaller value is written first even when the
    // two are swapped. Zero means no limit on that side, and equal limits give a single "=".
    EXPECT_EQ(BTL::GetLimitTextW(0.5, 0.1, &unit), L"0,1 ... 0,5 mA");
    EXPECT_EQ(BTL::GetLimitTextW(0.1, 0.5, nullptr), L"0,1 ... 0,5");
    EXPECT_EQ(BTL::GetLimitTextW(0.5, 0, &unit), L" <= 0,5 mA");
    EXPECT_EQ(BTL::GetLimitTextW(0, 2, nullptr), L" >= 2,0");
    EXPECT_EQ(BTL::GetLimitTextW(2, 2, nullptr), L" = 2,0");
    EXPECT_EQ(BTL::GetLimitTextW(0, 0, &unit), L"");
    EXPECT_EQ(BTL::GetDateTimeLimitTextW(0.5, 0, nullptr), L" <= 12:00:00");

    // With texts the order is kept as given, so a maximum of 1 and a minimum of 2.5 read "2.5 ...
    // 1". One unreadable side empties the whole result.
    const wchar_t* const cases[][3] = {
        {L" 10 ", L"", L"<= 10"}, {L"", L"2", L">= 2"}, {L"1", L"2.5", L"2.5 ... 1"},
        {L"0", L"0", L""},        {L"abc", L"2", L""},  {L"", L"x", L""},
        {L"", L"", L""},
    };
    for (const auto& [maximum, minimum, text] : cases)
        EXPECT_EQ(BTL::GetLimitText(maximum, minimum), text);
}

TEST(MeasuredValues, ScalesValuesByTheirUnit)
{
    // The first letters of the unit may scale the number: m by 0.001, da by 10, d by 0.1, so 3 dB
    // becomes 0.3. The letter u is no substitute for the micro sign. In "max.5 mA" the point
    // belongs to the word, leaving 5 mA, and the incomplete exponent of the last row yields the
    // default.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"5,2 mA", 0.0052}, {L"1.5kV", 1500},     {L"< 3 MOhm", 3e6}, {L"230 V", 230},    {L"2 \u00B5A", 2e-6},
        {L"2 uA", 2},        {L"3 dam", 30},       {L"3 dB", 0.3},     {L".5 mA", 0.0005}, {L"<,5 mA", 0.0005},
        {L"-.5", -0.5},      {L"max.5 mA", 0.005}, {L"1e-3 k", 1},     {L"n/a", 7},        {L"1.5e+ V", 7},
    };
    InBothLocales([&] {
        for (const auto& [text, expected] : cases)
            EXPECT_DOUBLE_EQ(BTL::ValueWithUnitToDoubleDef(text, 7), expected) << text;
    });
    // Milli to kilo is 0.001 / 1000; the blank before the unit is ignored.
    EXPECT_DOUBLE_EQ(BTL::GetUnitFactor(L"mA", L" kA"), 1e-6);
}

TEST(MeasuredValues, FindsTheFirstNumber)
{
    // A point needs a digit before and after it to belong to the number. An exponent is kept once
    // its sign follows, even without digits.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"x.5", L"5"}, {L"5.", L"5"}, {L"1.5e+", L"1.5e+"}, {L"2 Ex", L"2"}, {L"2Ex", L"2"}, {L"abc", L""},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(BTL::Cut1stFloat(text), number);
    int pos = 0;
    int length = 0;
    EXPECT_EQ(BTL::Cut1stFloat(L"U = -12.5e-3 V", pos), L"-12.5e-3");
    // Positions count from one here: the minus sign is the fifth character.
    EXPECT_EQ(pos, 5);
    EXPECT_TRUE(BTL::Find1stInt(L"a+12.5", pos, length));
    // The span starts at the plus sign and covers "+12", ending before the point.
    EXPECT_EQ(std::pair(pos, length), std::pair(2, 3));

    EXPECT_EQ(BTL::CountChar(UnicodeString(L"a,b,"), ','), 2);
    EXPECT_EQ(BTL::CountChar(static_cast<const wchar_t*>(nullptr), L','), 0);
    EXPECT_TRUE(BTL::IsText(L"12 V"));
    EXPECT_FALSE(BTL::IsText(L"12.5 \u00B5"));
}

} // namespace
