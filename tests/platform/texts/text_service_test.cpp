/*
 * Loads a small text file from a temporary folder and looks up its values by section and key. The
 * fixture builds both folder and service anew for each test, so a current section or log set in
 * one test does not reach the next. The free functions are tried before and after a service is
 * installed for the whole process.
 */
#include "platform/texts/text_service.h"

#include "support/environment.h"

#include <gmock/gmock.h>

namespace {

class TextService : public testing::Test {
protected:
    TextService()
    {
        // The literal is split before "fung" because f is a hexadecimal digit and would otherwise
        // be taken into the escape \xBC. The data also mixes line ends and puts a second equals
        // sign into a value.
        folder.Write(L"a.ids", "\xEF\xBB\xBF[one]\r\n; Gone=1\nKey = Pr\xC3\xBC"
                               "fung=1\\n\\\\n\\q\\s\n"
                               "[two]\nKey=Second\nFormat=%s has %d");
        texts = CreateIDSUP(folder.Path(), L"a.ids");
    }

    TempFolder folder;
    std::unique_ptr<TVN_IDS> texts;
};

TEST_F(TextService, OnlySetSectChangesTheCurrentSection)
{
    texts->SetSect(L"one");
    EXPECT_EQ(texts->ValueS(L"two", L"Key"), L"Second");
    EXPECT_EQ(texts->ValueEvalSect(L"two", L"Format", L"Ω", 3), L"Ω has 3");
    EXPECT_EQ(texts->ValueEval(L"two", "Format", L"x", 4), L"x has 4");
    EXPECT_EQ(texts->ValueS(L"Key"), L"Prüfung=1\n\\n\\q ");
}

TEST_F(TextService, AMissingKeyGivesItselfAndIsLoggedOnce)
{
    texts->SetLogPath(folder.Path());
    texts->SetLogName(L"\\missing.log");
    EXPECT_EQ(texts->ValueS(L"one", L"Gone"), L"Gone");
    EXPECT_EQ(texts->ValueS(L"one", L"Gone"), L"Gone");
    EXPECT_EQ(folder.Read(L"missing.log"), "Missing in a.ids: [one] Gone\r\n");
}

TEST_F(TextService, AMissingFileRaisesWithItsName)
{
    EXPECT_THAT([&] { CreateIDSUP(folder.Path(), L"none.ids"); },
                testing::ThrowsMessage<INIException>(testing::HasSubstr("none.ids")));
}

TEST_F(TextService, FreeFunctionsWorkWithAndWithoutTheProcessWideObject)
{
    I18N_SetSect(L"two");
    // With no service installed, setting a section has no effect and the key itself comes back.
    EXPECT_EQ(I18N_Value(L"Key"), L"Key");
    _g_IDS = std::move(texts);
    I18N_SetSect(L"two");
    EXPECT_EQ(I18N_Value(L"Key"), L"Second");
    EXPECT_EQ(I18N_ValueEvalSect(L"two", L"Format", L"a", 1), L"a has 1");
    g_IDS.reset();
}

TEST_F(TextService, EveryLanguageButGermanFallsBackToEnglish)
{
    for (const auto* language : {L"de", L"German"})
        EXPECT_EQ(KL_getAddInIdsName(L"A", language), L"A_de.ids");
    for (const auto* language : {L"en", L"en_GB", L"English", L"fr", L"", L"..\\x"})
        EXPECT_EQ(KL_getAddInIdsName(L"A", language), L"A_en.ids");
}

} // namespace
