#include "ui/input/text_verifiers.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/numbers.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

using namespace BTL;

namespace {

using Texts = std::initializer_list<UnicodeString>;

void ExpectTyping(ATextVerifier&& verifier, Texts accepted, Texts refused)
{
    for (const UnicodeString& text : accepted)
        EXPECT_TRUE(verifier(text)) << testing::PrintToString(text);
    for (const UnicodeString& text : refused)
        EXPECT_FALSE(verifier(text)) << testing::PrintToString(text);
}

void ExpectLeaving(ATextVerifier&& verifier, std::initializer_list<std::pair<UnicodeString, UnicodeString>> cases)
{
    for (const auto& [typed, expected] : cases) {
        UnicodeString text = typed;
        EXPECT_EQ(verifier.ExitText(text), typed != expected);
        EXPECT_EQ(text, expected);
    }
}

} // namespace

TEST(TextVerifiers, JudgeWhatIsBeingTyped)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    const LibraryTexts texts;
    ExpectTyping(CNumberTextVerifier(5, 10), {L"999", L"-", L" +3", L"99999999999"}, {L"", L"12a", L"1,5", L"--"});
    ExpectTyping(CFloatTextVerifier(0, 1), {L"150,5", L"1.5", L"7,", L"+"}, {L"", L"1,5,", L"x"});
    ExpectTyping(CUnitTextVerifier(L"mA"), {L"1,5 mA", L"2"}, {L"1 V", L"1 mA mA"});
    ExpectTyping(CCurrencyTextVerifier(), {L"9,99 €"}, {L""});
    ExpectTyping(CTimeTextVerifier(), {L"", L"12:30", L"12:", L"1:2:500", L"9x%"},
                 {L"24:00", L":", L":5", L"1:60", L"1:2:3:4", L"1::"});
    ExpectTyping(CDateTextVerifier(), {L"", L"99.99.", L"1_.%.2024"}, {L"1.2.3.", L"1.x", L"-1"});
}

TEST(TextVerifiers, ClampNumbersOnLeaving)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    ExpectLeaving(CNumberTextVerifier(5.9, 10.9),
                  {{L"-", L"5"}, {L"11", L"10"}, {L"7", L"7"}, {L"x", L"5"}, {L"", L""}});
    ExpectLeaving(CNumberTextVerifier(0, 0), {{L"+", L"0"}, {L"-8", L"-8"}});
    ExpectLeaving(CFloatTextVerifier(2.5, 100),
                  {{L"150,5", L"100"}, {L"1.5", L"2,5"}, {L"7,", L"7"}, {L"-", L"0"}, {L"x", L"x"}, {L"", L""}});
}

TEST(TextVerifiers, CompleteDatesOnLeaving)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    Word year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    const auto thisYear = [&](int inMonth, int onDay) { return DateToStr(EncodeDate(year, inMonth, onDay)); };
    ExpectLeaving(CDateTextVerifier(), {{L"", DateToStr(Date())},
                                        {L"3.", thisYear(month, 3)},
                                        {L"31", thisYear(month, DaysInAMonth(year, month))},
                                        {L"29.2.", thisYear(2, DaysInAMonth(year, 2))},
                                        {L"45.13.2024", L"31.12.2024"},
                                        {L"29.02.2024", L"29.02.2024"},
                                        {L".%.3.", L"%.3"}});

    // With the year first the day may be missing, and today's need not exist in the month.
    FormatSettings.ShortDateFormat = L"yyyy.MM.dd";
    ExpectLeaving(CDateTextVerifier(), {{L"2023.2", DateToStr(EncodeDate(2023, 2, std::min<int>(day, 28)))}});
}
