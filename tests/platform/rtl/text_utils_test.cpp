/*
 * Compares the text helpers' results with literals for case, replacement and quoting. The plain
 * functions know only ASCII letters, while the Ansi ones fold umlauts as well and sort them by
 * language rules.
 */
#include "platform/rtl/text_utils.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtils, OnlyTheAnsiFormsKnowLettersBeyondAscii)
{
    EXPECT_EQ(UpperCase(L"prüf"), L"PRüF");
    EXPECT_EQ(LowerCase(L"PRÜF"), L"prÜf");
    EXPECT_EQ(AnsiLowerCase(L"PRÜF"), L"prüf");
    EXPECT_TRUE(SameText(L"Test", L"tEST"));
    EXPECT_FALSE(SameText(L"ä", L"Ä"));
    EXPECT_TRUE(AnsiSameText(L"ä", L"Ä"));
    // Without language rules the code decides: ä is 228 and z is 122, so ä comes last.
    EXPECT_GT(CompareText(L"ä", L"z"), 0);
    EXPECT_LT(CompareText(L"a", L"AB"), 0);
    EXPECT_LT(AnsiCompareText(L"ä", L"Z"), 0);
    EXPECT_LT(AnsiCompareText({}, L"a"), 0);
    EXPECT_NE(AnsiCompareStr(L"a", L"A"), 0);
}

TEST(TextUtils, StringReplace)
{
    EXPECT_EQ(StringReplace(L"aXaxa", L"a", L"aa", {rfReplaceAll}), L"aaXaaxaa");
    // The search goes on behind each match, so the first two letters vanish and the single a left
    // over cannot match.
    EXPECT_EQ(StringReplace(L"aaa", L"aa", L"", {rfReplaceAll}), L"a");
    EXPECT_EQ(StringReplace(L"xÄxä", L"ä", L"-", {}), L"xÄx-");
    EXPECT_EQ(StringReplace(L"xÄxä", L"ä", L"-", {rfIgnoreCase}), L"x-xä");
    EXPECT_EQ(StringReplace(L"abc", L"", L"-", {rfReplaceAll, rfIgnoreCase}), L"abc");
}

TEST(TextUtils, QuotedTextsAreReadBack)
{
    EXPECT_EQ(QuotedStr(L"O'Neil"), L"'O''Neil'");
    const struct {
        const wchar_t *source, *text, *rest;
    } cases[] = {
        {L"'O''Neil',x", L"O'Neil", L",x"}, {L"''", L"", L""},       {L"''''", L"'", L""},
        {L"'open", L"open", L""},           {L"x'y'", L"", L"x'y'"},
    };
    // Copies each case, because the extraction moves source behind the closing quote; without an
    // opening quote it stays put.
    for (auto [source, text, rest] : cases) {
        EXPECT_EQ(AnsiExtractQuotedStr(source, L'\''), text);
        EXPECT_STREQ(source, rest);
    }
}

} // namespace
