#include "platform/rtl/numbers.h"

#include "platform/rtl/currency.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/statistics.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

class Numbers : public testing::Test {
    ScopedLocale fLocale{ScopedLocale::kGerman};
};

TEST_F(Numbers, IntegersAreReadWholeAndInRange)
{
    const std::pair<const wchar_t*, int> valid[] = {
        {L"0", 0},     {L"  +42", 42},  {L"007", 7},  {L"2147483647", INT32_MAX}, {L"-2147483648", INT32_MIN},
        {L"$ff", 255}, {L"-0x1A", -26}, {L"x10", 16}, {L"$FFFFFFFF", -1},
    };
    for (const auto& [text, value] : valid)
        EXPECT_EQ(StrToInt(text), value) << text;
    for (const wchar_t* text : {L"", L" ", L"-", L"$", L"42 ", L"- 4", L"+-4", L"1a", L"1,0", L"2147483648",
                                L"-2147483649", L"4294967301", L"$100000000"})
        EXPECT_EQ(StrToIntDef(text, 99), 99) << text;

    EXPECT_EQ(StrToInt64(L"-9223372036854775808"), INT64_MIN);
    EXPECT_THAT([] { StrToInt64(L"9223372036854775808"); },
                testing::ThrowsMessage<EConvertError>(testing::HasSubstr("'9223372036854775808'")));
    int errorPosition = 0;
    ValLong(L" 12x", errorPosition);
    EXPECT_EQ(errorPosition, 4);
}

TEST_F(Numbers, IntegersAreWritten)
{
    EXPECT_EQ(IntToStr(INT64_MIN), L"-9223372036854775808");
    EXPECT_EQ(IntToStr(UINT64_MAX), L"18446744073709551615");
    EXPECT_EQ(IntToHex(171, 4), L"00AB");
    EXPECT_EQ(IntToHex(-1, 2), L"FFFFFFFF");
}

TEST_F(Numbers, FloatsAreReadWithTheLocalesSeparatorOnly)
{
    const std::pair<const wchar_t*, double> valid[] = {
        {L" 0,1 ", 0.1},  {L"-,5", -0.5},  {L"+5,", 5},
        {L"1,5E3", 1500}, {L"2e-2", 0.02}, {L"1234567,8901234567", 1234567.8901234567},
    };
    for (const auto& [text, value] : valid)
        EXPECT_EQ(StrToFloat(text), value) << text;
    for (const wchar_t* text : {L"", L",", L"-", L"1.5", L"1.234,5", L"1,2,3", L"1e", L"e5", L"+-1", L"--1", L"1 2",
                                L"5 mA", L"INF", L"nan", L"0x10", L"1e999"})
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;

    long double extended = 0;
    EXPECT_TRUE(TryStrToFloat(L"0.1", extended, TFormatSettings::Invariant()));
    EXPECT_FALSE(TryStrToFloat(L"1e99999", extended));
    EXPECT_EQ(extended, 0.1L);
}

TEST_F(Numbers, GeneralFormat)
{
    const std::pair<double, const wchar_t*> cases[] = {
        {0, L"0"},
        {-0.0, L"0"},
        {-0.25, L"-0,25"},
        {1200, L"1200"},
        {0.1 + 0.2, L"0,3"},
        {2.0 / 3, L"0,666666666666667"},
        {0.9999999999999999, L"1"},
        {1e14, L"100000000000000"},
        {1e15, L"1E15"},
        {0x1p62, L"4,61168601842739E18"},
        {0.00001, L"0,00001"},
        {-1.5e-6, L"-1,5E-6"},
        {NAN, L"NAN"},
        {-INFINITY, L"-INF"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToStr(value), text);
    EXPECT_EQ(FloatToStrF(999999.5, ffGeneral, 6, 2), L"1E06");
    EXPECT_EQ(FloatToStrF(0.1F, ffGeneral, 7, 0), L"0,1");
    EXPECT_EQ(FloatToStrF(1.0L / 3, ffGeneral, 18, 0), L"0,333333333333333333");
}

TEST_F(Numbers, FixedFormatRoundsOnce)
{
    const struct {
        double value;
        int digits;
        const wchar_t* text;
    } cases[] = {
        {2.675, 2, L"2,68"},  {1.2349996, 2, L"1,23"},      {-2.5, 0, L"-3"},
        {9.996, 2, L"10,00"}, {0.005, 2, L"0,01"},          {0.0009, 2, L"0,00"},
        {-0.004, 2, L"0,00"}, {12345.678, 3, L"12345,700"}, {1234567, 1, L"1,23457E6"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(FloatToStrF(value, ffFixed, 6, digits), text);
}

TEST_F(Numbers, Pictures)
{
    const struct {
        const wchar_t* picture;
        long double value;
        const wchar_t* text;
    } cases[] = {
        {L"000", 7, L"007"},
        {L"000", -7, L"-007"},
        {L"Item000", 12345, L"Item12345"},
        {L"00-00", 123, L"01-23"},
        {L"0", INT64_MAX, L"9223372036854775807"},
        {L"0", 0x1p62L, L"4611686018427387904"},
        {L"#,##0.00", 1234567.895, L"1.234.567,90"},
        {L"#.##", 0.5, L",5"},
        {L"0.0#", 2, L"2,0"},
        {L"0.##", 2.001, L"2"},
        {L".0", 12.34, L"12,3"},
        {L"#", 0, L""},
        {L"0.0", -0.01, L"0,0"},
        {L"0.00E+00", 12345, L"1,23E+04"},
        {L"0.0e-0", 0.00999, L"1,0e-2"},
        {L"0.0E+0", 0, L"0,0E+0"},
        {L"'#;'0\" V.\"", 5, L"#;5 V."},
        {L"0;(0);none", -5, L"(5)"},
        {L"0;(0);none", 0, L"none"},
        {L"0;;none", -5, L"-5"},
        {L"", 1.5, L"1,5"},
    };
    for (const auto& [picture, value, text] : cases)
        EXPECT_EQ(FormatFloat(picture, value), text) << picture;
}

TEST_F(Numbers, CurrencyIsExact)
{
    for (const wchar_t* text : {L"0", L"100", L"-0,0001", L"12,5", L"922337203685477,5807", L"-922337203685477,5808"})
        EXPECT_EQ(CurrToStr(StrToCurr(text)), text);
    EXPECT_EQ(StrToCurr(L"1,5e2"), Currency(150));
    EXPECT_EQ(FloatToCurr(0.12346).Val, 1235);
    EXPECT_THROW(StrToCurr(L"922337203685477,5808"), EConvertError);
    EXPECT_THROW(StrToCurr(L"abc"), EConvertError);
    EXPECT_THROW(FloatToCurr(NAN), EConvertError);
}

TEST(Statistics, OfASample)
{
    const double values[] = {4, 2, 4, 4, 5, 9, 5, 7};
    EXPECT_EQ(Math::MinValue(values), 2);
    EXPECT_EQ(Math::MaxValue(values), 9);
    EXPECT_EQ(Math::Mean(values), 5);
    EXPECT_DOUBLE_EQ(Math::Norm(values), std::sqrt(232.0));
    EXPECT_DOUBLE_EQ(Math::StdDev(values), std::sqrt(32.0 / 7));

    const double farFromZero[] = {1e12 + 1, 1e12 + 2, 1e12 + 3};
    EXPECT_EQ(Math::Variance(farFromZero), 1);
    EXPECT_EQ(Math::Variance(std::span(values, 1)), 0);
    EXPECT_EQ(Math::Mean({}), 0);
    EXPECT_EQ(Math::SumInt(std::array{INT32_MAX, 1}), INT32_MIN);
}

} // namespace
