/*
 * Checks printf-style formatting for wide and narrow formats: numbers, texts of either width, and
 * formats that are malformed or ask for enormous output.
 */
#include "platform/rtl/format.h"

#include "platform/rtl/exceptions.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// Collects the arguments into a va_list, because the length limit is a parameter of FormatTextV.
UnicodeString FormatAtMost(int maxLength, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const UnicodeString text = FormatTextV(format, arguments, maxLength);
    va_end(arguments);
    return text;
}

TEST(Format, Numbers)
{
    EXPECT_EQ(FormatText(L"%d|%5i|%-5d|%05d|%+d|% d|%.3d|%.0d|", 0, -42, 42, -42, 1, 1, 7, 0),
              L"0|  -42|42   |-0042|+1| 1|007||");
    // The h cuts 65535 to 16 signed bits, which is -1, and u reads -1 as 4294967295.
    EXPECT_EQ(FormatText(L"%lld %I64u %ld %hd %u", INT64_MIN, UINT64_MAX, -1L, 65535, -1),
              L"-9223372036854775808 18446744073709551615 -1 -1 4294967295");
    EXPECT_EQ(FormatText(L"%x %#06X %o %zu %d", 255, 255, 8, sizeof(int), 5), L"ff 0X00FF 10 4 5");
    EXPECT_EQ(FormatText(L"%f %08.2f %g %.1E %.1Lf", 1.5, -2.5, 0.0001, 1500.0, 0.5L),
              L"1.500000 -0002.50 0.0001 1.5E+03 0.5");
    // A star takes the width or precision from the arguments; a width of -3 means three columns,
    // left-aligned.
    EXPECT_EQ(FormatText(L"%*d|%*d|%.*f", 3, 1, -3, 2, 1, 0.75), L"  1|2  |0.8");
}

TEST(Format, TextsHaveTheWidthOfTheFormat)
{
    // A plain %s has the width of the format itself and %S the other one, so their meaning swaps
    // in the narrow format below.
    EXPECT_EQ(FormatText(L"%s %S %hs %ls %c", UnicodeString(L"ä"), "\xF6", AnsiString("b"), L"c", L'€'), L"ä ö b c €");
    EXPECT_EQ(FormatText("%s %S %ls %c", "a", L"ä", L"b", '\xF6'), "a \xE4 b \xF6");
    EXPECT_EQ(FormatText(L"%4s|%-4s|%.2s|%s", L"a", L"b", L"cde", nullptr), L"   a|b   |cd|(null)");
}

TEST(Format, SurvivesHostileFormats)
{
    int written = 0;
    // %n would write through its argument, so it is refused. An unknown letter or a lone percent
    // sign is copied as it stands.
    EXPECT_THROW(FormatText(L"%n", &written), EConvertError);
    EXPECT_EQ(FormatText(L"100%% %y %d 5%", 1), L"100% %y 1 5%");
    EXPECT_EQ(FormatAtMost(5, L"ab%s%d", L"cdefgh", 1), L"abcde");
    // The limit also cuts padding and digits: the huge width yields three spaces, and 1e308 its
    // first three digits.
    EXPECT_EQ(FormatAtMost(3, L"%99999999999d", 1), L"   ");
    EXPECT_EQ(FormatAtMost(3, L"%.9999f", 1e308), L"100");
}

} // namespace
