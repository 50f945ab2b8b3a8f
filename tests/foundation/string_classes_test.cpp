/*
 * Exercises the string classes that count from zero, their two ways through a stream, and a
 * variant that holds values as text. Write and Read use records that start with a length, so
 * blanks and empty texts survive; the operators << and >> work by words and lose such boundaries.
 */
#include "foundation/text/string_classes.h"

#include "platform/rtl/exceptions.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

#include <iomanip>
#include <sstream>

using namespace BTL;

namespace {

TEST(StringClasses, CountFromZero)
{
    const CAnsiString text("aXcbef");
    EXPECT_EQ(text.SubString(4, 10), "ef");
    // A negative start moves to 0 without shortening the count, and the largest start must not
    // overflow when the count is added.
    EXPECT_EQ(text.SubString(-2, 3), "aXc");
    EXPECT_EQ(text.SubString(INT32_MAX, 1), "");
    EXPECT_EQ(text.find_first_of2('b', 'c', 0), 2);
    EXPECT_EQ(text.find_first_not_of('a', 0), 1);
    EXPECT_EQ(text.find_first_of('a', 60), -1);

    CUnicodeString wide(L"äb");
    wide[1] = L'c';
    EXPECT_EQ(wide.UpperCase(), L"ÄC");
    EXPECT_THROW(wide[2], ERangeError);
}

TEST(StringClasses, RecordsFollowOneAnotherInAStream)
{
    const UnicodeString texts[] = {L"", L"ä", L" 1 ", UnicodeString::StringOfChar(L'x', 5000)};
    std::stringstream stream;
    for (const UnicodeString& text : texts)
        CUnicodeString(text).Write(stream);
    // A record is the length, one separator and the text. The length counts UTF-8 bytes, so ä has
    // 2; in "3  1 " the second blank already belongs to the text.
    EXPECT_TRUE(stream.str().starts_with("0 2 \xC3\xA4"
                                         "3  1 5000 x"));
    for (const UnicodeString& text : texts) {
        CUnicodeString read(L"old");
        read.Read(stream);
        EXPECT_EQ(read.vcl_str(), text);
    }
    EXPECT_TRUE(stream.good());
}

TEST(StringClasses, DamagedRecordsGiveWhatIsThere)
{
    // One character after the length is skipped whatever it is, as the colon shows. A negative
    // length gives an empty text without failing the stream. A length beyond the data keeps what
    // was read but fails, and one too large for an int gives nothing.
    const std::tuple<std::string, const char*, bool> cases[] = {
        {"2:abc", "ab", false},          {"-1 a", "", false},          {{"3 a\0b", 5}, "a", false}, {"x", "", true},
        {"2147483647 abc", "abc", true}, {"99999999999 abc", "", true}};
    for (const auto& [bytes, expected, fails] : cases) {
        std::istringstream stream(bytes);
        CAnsiString text("old");
        text.Read(stream);
        EXPECT_STREQ(text.c_str(), expected) << bytes;
        EXPECT_EQ(stream.fail(), fails) << bytes;
    }
}

TEST(StringClasses, AreReadWordByWord)
{
    std::stringstream stream;
    stream << CUnicodeString(L" ä\tabcd") << CAnsiString(AnsiString::StringOfChar('x', 300));
    CUnicodeString wide;
    CAnsiString cut, rest;
    // The tab ends the first word. A width of 3 yields two characters, as for a char array with
    // its terminator, and the rest is "cd" plus 300 x.
    EXPECT_TRUE(stream >> wide >> std::setw(3) >> cut >> rest);
    EXPECT_EQ(wide.vcl_str(), L"ä");
    EXPECT_STREQ(cut.c_str(), "ab");
    EXPECT_EQ(rest.Length(), 302);
    EXPECT_FALSE(stream >> rest);
}

TEST(AStrVariant, HoldsValuesAsLocalText)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    // A Byte is written as a number, not as a character. A date without a time part shows the date
    // alone, and a moment on day 0 shows the time alone.
    const std::pair<CAStrVariant, const char*> cases[] = {{true, "1"},
                                                          {Byte{65}, "65"},
                                                          {-5LL, "-5"},
                                                          {1.5, "1,5"},
                                                          {Null(), ""},
                                                          {L"ä", "\xE4"},
                                                          {TDateTime(0.5), "12:00:00"},
                                                          {TDateTime(-1), "29.12.1899"},
                                                          {TDateTime(2.5), "01.01.1900 12:00:00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.GetText(), text);

    EXPECT_EQ(static_cast<__int64>(CAStrVariant(" 12abc")), 12);
    EXPECT_EQ(static_cast<double>(CAStrVariant(" 1.5")), 1.5);
    // Currency stores ten-thousandths, so 1.5 is held as 15000.
    EXPECT_EQ(CAStrVariant("1,5").operator Currency().Val, 15000);
    EXPECT_EQ(CAStrVariant("01.01.1900").operator TDateTime().Val, 2);
    EXPECT_THROW(CAStrVariant("x").operator float(), EConvertError);
}

} // namespace
