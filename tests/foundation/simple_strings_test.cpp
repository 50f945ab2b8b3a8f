/*
 * Exercises the narrow string classes CSimpleString and CString and the functions that work on raw
 * character pointers. CSimpleString keeps a null text apart from an empty one, which much of its
 * tests is about. The raw functions report through return values and output arguments, so several
 * tests reuse the same variables and check what a failed call leaves in them.
 */
#include "foundation/text/raw_text.h"
#include "foundation/text/simple_string.h"
#include "foundation/text/std_string.h"
#include "foundation/twins.h"

namespace {

using UTL::CSimpleString;

// A bare nullptr would not say whether the narrow or the wide overload is meant; this constant has
// the narrow type.
constexpr const char* kNull = nullptr;

TEST(SimpleString, TellsNullFromEmpty)
{
    // The second argument is an offset: 2 turns "hello" into "llo", and -1 counts as 0. An offset
    // at or past the end gives null, not an empty text. Adding "" to a null text makes it empty,
    // adding null leaves it null.
    const std::pair<CSimpleString, const char*> cases[] = {
        {{}, kNull},
        {AnsiString(), ""},
        {static_cast<const wchar_t*>(nullptr), ""},
        {{"hello", 2}, "llo"},
        {{L"h\u00E4llo", -1}, "h\xE4llo"},
        {{"hello", 5}, kNull},
        {{L"hello", 9}, kNull},
        {CSimpleString() + "", ""},
        {CSimpleString() + kNull, kNull},
        {CSimpleString("a") + L"b", "ab"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.c_str());
        EXPECT_TRUE(text == expected);
        EXPECT_TRUE(CSimpleString(text) == expected);
        // c_str() returns "" for a null text too, so the difference shows in comparisons but not
        // here.
        EXPECT_STREQ(text.c_str(), expected ? expected : "");
    }
    EXPECT_FALSE(CSimpleString() == "");
    EXPECT_TRUE(CSimpleString() < "");
    // Characters compare as unsigned bytes: z is 0x7A and lies below 0xE4. Signed bytes would
    // reverse the order.
    EXPECT_TRUE(CSimpleString("z") < UnicodeString(L"\u00E4"));
}

TEST(SimpleString, TakesPartsOfItself)
{
    CSimpleString text = "hello";
    // The source points into the text's own buffer, so it must be read before that buffer is
    // released or overwritten. The steps give "ello", "elloello" and, from offset 2, "loello".
    text = text.c_str() + 1;
    text += text.c_str();
    text._assign(text, 2);
    EXPECT_STREQ(text.c_str(), "loello");
}

TEST(SimpleString, HoldsNumbers)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    CSimpleString text;
    EXPECT_EQ(text.ToDoubleDef(7), 7);
    EXPECT_STREQ((text = UINT64_MAX).c_str(), "18446744073709551615");
    EXPECT_EQ((text = short{-5}).ToIntDef(0), -5);
    EXPECT_STREQ((text = 1.5f).c_str(), "1,5");
    EXPECT_EQ(text.ToDoubleDef(0), 1.5);
    // The text is now "1,5", which is not an integer, so the default comes back.
    EXPECT_EQ(text.ToIntDef(7), 7);
}

TEST(StdString, ConvertsAndFormats)
{
    EXPECT_STREQ(UTL::CString(" \xE4x\t").Trim().UpperCase().c_str(), "\xC4X");
    // For a character pointer the second argument is a length, so this is "ab" plus "d". For a
    // std::string it is a start position, and 3 lies beyond "ab".
    EXPECT_TRUE(UTL::CString("abc", 2) + AnsiString("d") == AnsiString("abd"));
    EXPECT_TRUE(UTL::CString(kNull).empty());
    EXPECT_THROW(UTL::CString(std::string("ab"), 3), std::out_of_range);
    EXPECT_STREQ(UTL::FloatToString(1234.5678f).c_str(), "1234.57");
    // Formatted output is cut to 1023 characters.
    EXPECT_EQ(UTL::SPrintf("%s%2000d", "a", 1).size(), 1023u);
}

TEST(RawText, ReadsNumbers)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    ForBothTwins([](auto text) {
        long integer = 5;
        EXPECT_FALSE(UTL::GetLong(text("").c_str(), integer));
        EXPECT_EQ(integer, 5);
        EXPECT_FALSE(UTL::GetLong(text("12x").c_str(), integer));
        // The call fails because of the x but has already stored the leading 12; the empty text
        // before it stored nothing.
        EXPECT_EQ(integer, 12);
        double number = 0;
        EXPECT_TRUE(UTL::GetDouble(text(" 1.5").c_str(), number));
        EXPECT_EQ(number, 1.5);
        EXPECT_EQ(UTL::ToInt(text("  42abc").c_str()), 42);
        // A number too large for an int gives 0, not the nearest limit.
        EXPECT_EQ(UTL::ToInt(text("99999999999").c_str()), 0);
        EXPECT_EQ(UTL::ToFloat(text("0.1").c_str()), 0.1f);

        // The flags allow a sign and outer blanks. A lone plus passes when signs are allowed,
        // inner blanks fail even when blanks are allowed, and an empty text fails.
        const std::tuple<const char*, bool, bool, bool> digitCases[] = {
            {"+", true, false, true},   {" 12 ", false, true, true}, {" 12", true, false, false},
            {"-5", false, true, false}, {"1 2", true, true, false},  {"", true, true, false},
        };
        for (const auto& [input, sign, spaces, expected] : digitCases)
            EXPECT_EQ(UTL::IsDigitString(text(input).c_str(), sign, spaces), expected) << input;
    });
}

TEST(RawText, ComparesAndSearches)
{
    ForBothTwins([](auto text) {
        const auto abc = text("abc");
        using Char = BTL::CharOf<decltype(text(""))>;
        const Char* const null = nullptr;
        EXPECT_TRUE(UTL::IsEqual(null, null));
        // The last argument limits the comparison to two characters; a limit of 9 in the next call
        // stops at the end of the texts.
        EXPECT_TRUE(UTL::IsEqual(abc.c_str(), text("abx").c_str(), 2));
        EXPECT_TRUE(UTL::IsIEqual(abc.c_str(), text("ABC").c_str(), 9));
        EXPECT_FALSE(UTL::IsLess(abc.c_str(), text("abx").c_str(), 2));
        EXPECT_FALSE(UTL::IsLess(abc.c_str(), null));
        EXPECT_FALSE(UTL::IsLess(null, null));

        // The string classes index from one, so abc[3] is c, while the functions return positions
        // from zero. The search starts at 1, past the a, and finds c at 2.
        EXPECT_EQ(UTL::find_first_of2(abc[3], abc[1], abc.c_str(), 1), 2);
        EXPECT_EQ(UTL::find_first_not_of(abc[1], abc.c_str(), -4), 1);
        EXPECT_EQ(UTL::find_first_of(abc[1], abc.c_str(), 40), -1);
        EXPECT_EQ(UTL::find_first_of(abc[1], null, 0), -1);

        int pos = 0;
        int length = 0;
        EXPECT_TRUE(UTL::FindSQLParam(text("where a = :id_1 and").c_str(), pos, length));
        EXPECT_EQ(std::pair(pos, length), std::pair(10, 5));
        // The search ends at the first colon, which has no name after it; the valid :b behind it
        // is not reached.
        EXPECT_FALSE(UTL::FindSQLParam(text("a: :b").c_str(), pos, length));

        // A length of 0 copies the whole text. The copy belongs to the caller and is freed with
        // delete[].
        const std::unique_ptr<Char[]> copy(UTL::strnewdup(abc.c_str(), 0));
        EXPECT_EQ(abc, copy.get());
    });
}

TEST(RawText, FindsWords)
{
    unsigned pos = 0;
    unsigned length = 0;
    const auto span = [&] { return std::pair<int, int>(pos, length); };
    // The literal is split because a hexadecimal escape takes in all hex digits after it, here b
    // and c. The word starts at the underscore, includes \xD7 and ends before \xF7.
    EXPECT_TRUE(UTL::GetWord("1 _\xD7"
                             "b1\xF7"
                             "c",
                             pos, length));
    EXPECT_EQ(span(), std::pair(2, 4));
    // The wide version skips the underscore and starts the word at a, so the two versions differ
    // here.
    EXPECT_TRUE(UTL::GetWord(L"  _ab1 c", pos, length));
    EXPECT_EQ(span(), std::pair(3, 3));
    EXPECT_FALSE(UTL::GetWord("12 ", pos, length));
    EXPECT_EQ(span(), std::pair(3, 0));
    ForBothTwins([&](auto text) {
        // The span runs from the first to the last word found, with the punctuation between them
        // but without the final dot. The return value is the number of words found, which can be
        // lower than asked for.
        EXPECT_EQ(UTL::GetWords(text(" one, two three.").c_str(), 2, pos, length), 2);
        EXPECT_EQ(span(), std::pair(1, 8));
        EXPECT_EQ(UTL::GetWords(text(" one, two three.").c_str(), 5, pos, length), 3);
        EXPECT_EQ(span(), std::pair(1, 14));
    });
}

} // namespace
