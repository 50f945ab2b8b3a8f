/*
 * Exercises the lookup of localized texts, the message boxes and dialogs built on it, and a number
 * check that can warn the user. Lookups go through the global g_IDS, which TwoSections fills for
 * its own lifetime; outside it they produce error texts that name the key or the place of the
 * call. The box tests use both states, so it matters when a TwoSections object is created and
 * destroyed.
 */
#include "foundation/core/localized_texts.h"

#include "foundation/text/raw_text.h"
#include "foundation/twins.h"
#include "platform/forms/application.h"
#include "platform/forms/controls/buttons.h"
#include "platform/forms/dialogs.h"
#include "platform/texts/text_service.h"
#include "support/dialogs.h"
#include "support/environment.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// A text service with two sections, of which "one" is current.
class TwoSections {
public:
    // The values are format strings: %d takes an argument and %% yields one percent sign, but just
    // in the calls that format. The entry "long" asks for 2000 places to overrun the formatting
    // buffer.
    TwoSections()
    {
        fFolder.Write(L"texts.ids", "[one]\ntext=first %d%%\ntitle=Title %d\nlong=%2000d\n[two]\ntext=second %d%%\n");
        g_IDS = CreateIDSUP(fFolder.Path(), L"texts.ids");
        g_IDS->SetSect(L"one");
    }
    // The service goes before the folder it was created from, because the destructor body runs
    // ahead of the member's destruction. Resetting the global also gives the next test the state
    // without a service.
    ~TwoSections() { g_IDS.reset(); }

private:
    TempFolder fFolder;
};

std::string Narrowed(const UnicodeString& text)
{
    return Narrow(text).c_str();
}

TEST(LocalizedTexts, ASectionStaysSelected)
{
    const TwoSections texts;
    EXPECT_EQ(Ci18nRep::GetString_VA(L"text", 1), L"first 1%");
    // Naming a section changes the current one for later lookups too, which is why the next call,
    // with just a key, finds the text of section two.
    EXPECT_EQ(Ci18nRep::GetString_VA(L"two", L"text", 2), L"second 2%");
    EXPECT_EQ(Ci18nRep::GetString(L"text"), L"second %d%%");
    EXPECT_EQ(Ci18nRep::GetString(L"one", L"text"), L"first %d%%");

    const MessageRecorder recorder;
    Ci18nRep::MessageBox1(L"two", L"text", MB_OK);
    Ci18nRep::MessageBox1_VA(L"long", MB_OK, 1);
    // Formatting is cut at 1023 characters. The digit 1 stands last of 2000 places, so what
    // remains is blanks.
    EXPECT_THAT(recorder.Texts(), ElementsAre(L"second %d%%", UnicodeString::StringOfChar(L' ', 1023)));
}

TEST(LocalizedTexts, NameTheKeyWithoutAService)
{
    EXPECT_EQ(Ci18nRep::GetString(L"k"), L"ERROR: g_IDS not initialized - k");
    EXPECT_EQ(Ci18nRep::GetString_VA(L"k", 1), L"ERROR::g_IDS not initialized :: k\n");
    // File and line belong to the implementation and may change, so a pattern matches them.
    EXPECT_THAT(Narrowed(Ci18nRep::GetString_VA(L"s", L"k", 1)),
                MatchesRegex("ERROR:: g_IDS not initialized ::\nFunc:: Ci18nRep::GetString_VA\n"
                             "File:: \\w+\\.cpp\nLine :: \\d+\ns::k\n"));
}

TEST(LocalizedTexts, MessageBoxesWithAndWithoutAService)
{
    constexpr int kFlags = MB_YESNO | MB_ICONQUESTION;
    constexpr char kLocation[] = "ERROR:: g_IDS not initialized :: \\d+::\\w+\\.cpp";
    constexpr char kKey[] = "ERROR:: g_IDS not initialized ::text\n";
    constexpr char kError[] = "ERROR::g_IDS not initialized";
    struct Box {
        const char* text;
        const char* caption;
    };
    // Each row holds one call and the box expected with and without a service. MessageBox2 looks
    // its caption up as a key and gets "Title %d", while MessageBox3 shows the given caption as it
    // stands. The _VA forms insert the argument into the text but leave the caption unformatted.
    const struct {
        int (*show)();
        Box localized;
        Box fallback;
    } cases[] = {
        {[] { return Ci18nRep::MessageBox1(L"text", kFlags); }, {"first %d%%", "App"}, {kKey, "App"}},
        {[] { return Ci18nRep::MessageBox1(L"two", L"text", kFlags); }, {"second %d%%", "App"}, {kKey, "App"}},
        {[] { return Ci18nRep::MessageBox2(L"text", L"title", kFlags); },
         {"first %d%%", "Title %d"},
         {"title::text\n", kError}},
        {[] { return Ci18nRep::MessageBox3(L"text", L"title", kFlags); },
         {"first %d%%", "title"},
         {"text::title\n", kError}},
        {[] { return Ci18nRep::MessageBox1_VA(L"text", kFlags, 5); }, {"first 5%", "App"}, {kLocation, "App"}},
        {[] { return Ci18nRep::MessageBox1_VASect(L"two", L"text", kFlags, 5); },
         {"second 5%", "App"},
         {kLocation, "App"}},
        {[] { return Ci18nRep::MessageBox2_VA(L"text", L"title", kFlags, 5); },
         {"first 5%", "Title %d"},
         {kLocation, "title"}},
        {[] { return Ci18nRep::MessageBox3_VA(L"text", L"title", kFlags, 5); },
         {"first 5%", "title"},
         {kLocation, "title"}},
        {[] { return Ci18nRep::MessageBox3_VASect(L"two", L"text", L"title", kFlags, 5); },
         {"second 5%", "title"},
         {kLocation, "title"}},
    };
    // The forms that take no caption show the application title.
    Application->SetTitle(L"App");
    const auto expectBox = [](int (*show)(), Box expected) {
        // The recorder answers IDNO, so the check of the return value proves that the user's
        // choice is passed back.
        const MessageRecorder recorder(IDNO);
        EXPECT_EQ(show(), IDNO);
        ASSERT_EQ(recorder.messages.size(), 1u);
        // The text is matched as a pattern because kLocation contains a line number and a file
        // name; the caption is compared literally.
        EXPECT_THAT(Narrowed(recorder.messages[0].text), MatchesRegex(expected.text));
        EXPECT_EQ(Narrowed(recorder.messages[0].caption), expected.caption);
        EXPECT_EQ(recorder.messages[0].flags, UINT{kFlags});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The fallback has to be tried before texts exists. That object dies at the end of the
        // pass, so the next row starts without a service again.
        expectBox(c.show, c.fallback);
        const TwoSections texts;
        expectBox(c.show, c.localized);
    }
}

TEST(LocalizedTexts, MessageDialogsAddTheHelpButtonForAHelpContext)
{
    const auto expectDialog = [](const char* text, int buttons) {
        ExpectDialog([=](Dialog& dialog) {
            EXPECT_THAT(Narrowed(dialog.text), MatchesRegex(text));
            int count = 0;
            // Counts the buttons among the components the form owns; the others are skipped.
            for (int i = 0; i < dialog.form->GetComponentCount(); ++i)
                count += dynamic_cast<TButton*>(dialog.form->GetComponent(i)) != nullptr;
            EXPECT_EQ(count, buttons);
            dialog.result = mrNo;
        });
    };
    expectDialog("ERROR:: g_IDS not initialized :: \\d+::\\w+\\.cpp", 2);
    EXPECT_EQ(Ci18nRep::MessageDlg(L"text", mtWarning, {mbYes, mbNo}, 0), mrNo);
    const TwoSections texts;
    // Help context 3 adds a button to Yes and No, making three; context 0 above leaves two. The
    // expectation has to be set before the call that opens the dialog.
    expectDialog("first 5%", 3);
    EXPECT_EQ(Ci18nRep::MessageDlg_VA(L"text", mtWarning, {mbYes, mbNo}, 3, 5), mrNo);
}

TEST(LocalizedTexts, IsDoubleStringWarnsOnlyOnRequest)
{
    const ScopedLocale locale(ScopedLocale::kGerman);
    const LibraryTexts texts(L"de");
    // An empty text passes as a number. In the German locale 1.5 does not, unlike with
    // BTL::IsDouble, which takes both separators.
    EXPECT_TRUE(UTL::IsDoubleString(L"", true));
    EXPECT_TRUE(UTL::IsDoubleString(L"1,5", true));
    EXPECT_FALSE(UTL::IsDoubleString(L"1.5", false));
    // A single message is expected, for the last call; the failed check before it passed false and
    // must stay silent.
    ExpectMessage(L"Bitte geben Sie eine Zahl ein.");
    EXPECT_FALSE(UTL::IsDoubleString(L"1x", true));
}

} // namespace
