#include "ui/forms/form_creator.h"

#include "platform/data/data_edit.h"
#include "ui/form_fixture.h"
#include "ui/forms/hide_form.h"
#include "ui/forms/wait_cursor.h"
#include "ui/progress/wait_splash.h"

#include <thread>

using namespace BTL;

namespace {

class TProbeForm : public TForm {
    DECLARE_CLASS(TProbeForm, TForm)

    explicit TProbeForm(TComponent* owner) : TForm(owner)
    {
        sawSplash = CWaitSplash::smSplash != nullptr;
        sawCursor = Screen->GetCursor();
        if (failing)
            throw Exception(L"broken");
        ++alive;
    }
    ~TProbeForm() override { --alive; }

    static inline int alive = 0;
    static inline bool failing = false;
    static inline bool sawSplash = false;
    static inline TCursor sawCursor = crDefault;
};

DEFINE_CLASS(TProbeForm) {}

using FormCreator = FormFixture;
using HideForm = FormFixture;
using WaitSplash = FormFixture;

} // namespace

TEST_F(FormCreator, OwnsItsFormUnlessAnApplicationWithAMainFormCan)
{
    TProbeForm* variable = nullptr;
    {
        GAuto_FormCreator<TProbeForm> creator(variable, false, false);
        creator.CreateForm();
        creator.CreateForm();
        EXPECT_EQ(TProbeForm::alive, 1);
        EXPECT_EQ(TProbeForm::sawCursor, crHourGlass);
        EXPECT_EQ(Application->GetMainForm(), nullptr);
    }
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(TProbeForm::alive, 0);

    Application->CreateForm(TForm::Class());
    GAuto_FormCreator<TProbeForm>(variable, false, false).CreateForm();
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetOwner(), Application);

    std::unique_ptr<AAuto_FormCreator> pointer = std::make_unique<GAuto_FormPtr<TProbeForm>>();
    pointer->CreateForm();
    EXPECT_EQ(TProbeForm::alive, 2);
    pointer.reset();
    EXPECT_EQ(TProbeForm::alive, 1);
}

TEST_F(FormCreator, AFailedConstructionTakesTheSplashDown)
{
    TProbeForm::failing = true;
    GAuto_FormPtr<TProbeForm> pointer(true);
    EXPECT_THROW(pointer.get(), Exception);
    EXPECT_TRUE(TProbeForm::sawSplash);
    EXPECT_EQ(CWaitSplash::smSplash, nullptr);
    EXPECT_EQ(Screen->GetCursor(), crDefault);
}

TEST_F(FormCreator, HidesTheCallerWhileTheDialogIsUp)
{
    auto* edit = Add<TEdit>();
    form->Show();
    GAuto_FormPtr<TProbeForm> pointer;
    pointer->SetTag(1);
    pointer.Free();
    ExpectForm<TProbeForm>([&](TProbeForm& dialog) {
        EXPECT_EQ(dialog.GetTag(), 0);
        EXPECT_FALSE(form->GetVisible() || form->GetEnabled());
        dialog.SetModalResult(mrYes);
    });
    EXPECT_EQ(pointer.ShowModal(form.get()), mrYes);
    EXPECT_TRUE(form->GetVisible() && form->GetEnabled());
    EXPECT_EQ(form->GetActiveControl(), edit);

    EXPECT_EQ(GAuto_FormPtr<TDataModule>().ShowModal(nullptr), 0);
}

TEST_F(HideForm, KeepsWhatWasTypedAndRestoresOnlyTheEnabledSources)
{
    auto* data = NewComponent<TDataSet>(form.get());
    const TField* name = data->AddField(L"Name");
    data->AppendRecord(std::array{Variant(L"old")});
    auto* source = NewComponent<TDataSource>(data); // Owned at the second level.
    auto* idle = NewComponent<TDataSource>(form.get());
    source->SetDataSet(data);
    idle->SetEnabled(false);
    auto* edit = Add<TDBEdit>();
    edit->SetDataField(L"Name");
    edit->SetDataSource(source);
    EXPECT_EQ(edit->GetText(), L"old");

    CHideForm{form.get(), false};
    EXPECT_FALSE(form->GetVisible());

    form->Show();
    TypeText(edit, L"new");
    {
        const CHideForm hidden(form.get(), false);
        EXPECT_EQ(name->GetAsString(), L"new");
        EXPECT_FALSE(source->GetEnabled());
    }
    EXPECT_TRUE(source->GetEnabled());
    EXPECT_FALSE(idle->GetEnabled());
    EXPECT_EQ(edit->GetText(), L"new");

    TypeText(edit, L"dropped");
    data->Cancel();
    EXPECT_EQ(edit->GetText(), L"old");
    TypeText(edit, L"posted");
    data->Post();
    EXPECT_EQ(name->GetAsString(), L"posted");
}

TEST(WaitCursor, NestsAndCanBeSuspended)
{
    const auto shown = [] {
        const CHourGlassCursorSQLWait cursor(true);
        return Screen->GetCursor() == crSQLWait;
    };
    {
        const CHourGlassCursorAppStart outer(true);
        EXPECT_TRUE(shown());
        EXPECT_EQ(Screen->GetCursor(), crAppStart);
    }
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    std::thread([&] { EXPECT_FALSE(shown()); }).join();

    AHourGlassCursor::Enable();
    AHourGlassCursor::Disable();
    EXPECT_FALSE(shown());
    AHourGlassCursor::Enable();

    int saved = -1;
    AHourGlassCursor::Disable(saved);
    AHourGlassCursor::Disable(saved);
    EXPECT_FALSE(shown());
    AHourGlassCursor::Enable(saved);
    EXPECT_TRUE(shown());
}

TEST_F(WaitSplash, BelongsToTheOutermostScope)
{
    {
        const CWaitSplash outer(false, true);
        TWaitForDataSplashDLG* splash = CWaitSplash::smSplash;
        {
            const CWaitForDataSplashEx inner(true);
            EXPECT_EQ(Screen->GetCursor(), crHourGlass);
        }
        ASSERT_EQ(CWaitSplash::smSplash, splash);
        EXPECT_TRUE(splash->GetVisible());
        EXPECT_EQ(splash->fLabel->GetCaption(), L"Please wait…");
        EXPECT_EQ(Screen->GetCursor(), crDefault);
    }
    EXPECT_EQ(CWaitSplash::smSplash, nullptr);
    const CHourGlassCursor resumed(true);
    EXPECT_EQ(Screen->GetCursor(), crHourGlass);
}

TEST(WaitSplashText, FitsInBothLanguages)
{
    for (const UnicodeString language : {L"de", L"en"}) {
        const LibraryTexts texts(language);
        const CWaitForDataSplash splash(true);
        TLabel* label = CWaitSplash::smSplash->fLabel;
        label->GetCanvas()->SetFont(label->GetFont());
        EXPECT_LT(label->GetCanvas()->TextWidth(label->GetCaption()), label->GetWidth());
        SaveScreenshot(CWaitSplash::smSplash, L"wait_splash_" + language);
    }
}
