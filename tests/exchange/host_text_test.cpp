#include "exchange/host_text.h"

#include "platform/rtl/format.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace CVAPP;

namespace {

TEST(HostText, WhatTheCodePageLacksIsSpelledOut)
{
    EXPECT_EQ(StorableText(L"Prüfgerät 5 µA €"), L"Prüfgerät 5 µA €");
    EXPECT_EQ(StorableText(L"≤ 5 MΩ, ∞, 3 μA"), L"<= 5 MOhm, inf, 3 µA");
    EXPECT_EQ(StorableText(L"Łódź Ж"), L"Lódz #0416");
    // Numbers that differ must stay apart: only codes, which no letter or name of another number can be mistaken for.
    EXPECT_EQ(StorableNumber(L"Zőld-1 RΩ1 3μ Ж Prüf-€"), L"Z#0151ld-1 R#03A91 3#03BC #0416 Prüf-€");
    EXPECT_EQ(ToHostNumber(L"RΩ1"), "R#03A91");
}

// Canonically equal texts are one text in the host, whichever form the tester wrote.
TEST(HostText, TextsAreComposedBeforeTheyAreSpelled)
{
    const struct {
        const wchar_t *text, *spelled, *number;
    } cases[] = {
        {L"Cafe\u0301 Cre\u0300me", L"Café Crème", L"Café Crème"},
        // The ring joins its letter; the signs for ångström and ohm are the letters themselves.
        {L"A\u030A \u212B \u2126", L"Å Å Ohm", L"Å Å #03A9"},
        // Composed first, then spelled.
        {L"Zo\u030Bld \u1E9B\u0323", L"Zold #1E9B#0323", L"Z#0151ld #1E9B#0323"},
        // No valid text, which is taken as it is.
        {L"e\u0301\xD800", L"e#0301#D800", L"e#0301#D800"},
    };
    for (const auto& [text, spelled, number] : cases) {
        EXPECT_EQ(StorableText(text), spelled) << UTF8String(text).c_str();
        EXPECT_EQ(StorableNumber(text), number) << UTF8String(text).c_str();
    }
}

// The host's texts are converted in one step, and must be the spellings above in the code page.
TEST(HostText, TheHostGetsTheSpellingInTheCodePage)
{
    for (const wchar_t* text : {L"", L"G-0001 SK II", L"Bäckerei Müller", L"0.30 Ω", L"MΩ", L"≤ 5 MΩ, ∞, 3 μA",
                                L"Cafe\u0301", L"A\u030A \u212B", L"Łódź Ж", L"e\u0301\xD800", L"€ 5 µA"}) {
        EXPECT_EQ(ToHostText(text), AnsiString(StorableText(text))) << UTF8String(text).c_str();
        EXPECT_EQ(ToHostNumber(text), AnsiString(StorableNumber(text))) << UTF8String(text).c_str();
    }
    EXPECT_EQ(ToHostText(L"Bäckerei 0.30 Ω"), Narrow(L"Bäckerei 0.30 Ohm"));
}

// The spellings of recent texts are kept, so the same text must come back alike whatever was spelled in between, and a
// name must not get the spelling of a number or of a text of the same length.
TEST(HostText, ATextSpelledAgainIsSpelledAlike)
{
    // A long text, which is not kept, among them.
    std::vector<UnicodeString> texts = {L"RΩ1", L"RΩ2", L"Ω", L"Äpfel", UnicodeString::StringOfChar(L'Ω', 300) + L"ä"};
    for (int i = 0; i < 40; ++i)
        texts.push_back(FormatText(L"Gerät %d Ω", i));
    // A few, which are kept, and more than are kept.
    for (const std::size_t count : {std::size_t{5}, texts.size()}) {
        for (int round = 0; round < 3; ++round) {
            for (const UnicodeString& text : std::span(texts).first(count)) {
                EXPECT_EQ(ToHostText(text), AnsiString(StorableText(text))) << UTF8String(text).c_str();
                EXPECT_EQ(ToHostNumber(text), AnsiString(StorableNumber(text))) << UTF8String(text).c_str();
            }
        }
    }
    EXPECT_EQ(ToHostText(L"RΩ1"), "ROhm1");
    EXPECT_EQ(ToHostNumber(L"RΩ1"), "R#03A91");
    EXPECT_EQ(ToHostText(L"RΩ2"), "ROhm2");
}

} // namespace
