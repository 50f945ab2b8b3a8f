/*
 * Tests how components describe themselves, own each other and are loaded from design texts.
 * MakeComponent gives a form with its design applied, while Read feeds a text written in the test
 * to a TReader, so that mistakes and hooks can be tried without a resource. The sample forms note
 * their events, and TakeEvents hands over what was noted since its last call; an empty result
 * therefore proves that nothing was raised in between.
 */
#include "sample_forms.h"

#include "platform/forms/application.h"
#include "platform/forms/components/reader.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The type of prepare needs its own default, since a template parameter is not deduced from a
// default argument. Exceptions of the reader pass through to the test.
template <typename Prepare = void (*)(TReader&)>
void Read(
    TComponent* root, const std::string& design, Prepare prepare = [](TReader&) {})
{
    TMemoryStream stream;
    stream.WriteBuffer(design.data(), static_cast<int>(design.size()));
    // Writing leaves the position at the end, where the reader would find nothing.
    stream.SetPosition(0);
    TReader reader(&stream, L"TSample", GetModuleHandleW(nullptr));
    // Runs before reading starts, so hooks set here are in place for the first component.
    prepare(reader);
    reader.ReadRootComponent(root);
}

// A form without a design resource, for which MakeComponent must throw EResNotFound.
class TUndesignedForm : public TForm {
    DECLARE_CLASS(TUndesignedForm, TForm)
    using TForm::TForm;
    TButton* fButton = nullptr;
};

DEFINE_CLASS(TUndesignedForm)
{
    PUBLISH_FIELD(fButton);
}

TEST(Metaclass, KnowsAncestryModuleAndProperties)
{
    const auto form = MakeComponent<TGalleryForm>(nullptr);
    EXPECT_STREQ(form->ClassName(), L"TGalleryForm");
    EXPECT_TRUE(form->InheritsFrom(TCustomForm::Class()));
    EXPECT_FALSE(TNameForm::Class()->InheritsFrom(TGalleryForm::Class()));
    // A class knows the module that defines it: the sample form the test program, TForm the
    // framework's DLL.
    EXPECT_EQ(FindClassHInstance(TGalleryForm::Class()), GetModuleHandleW(nullptr));
    EXPECT_EQ(FindClassHInstance(TForm::Class()), GetModuleHandleW(L"framework.dll"));

    const TMetaClass* panel = TPanel::Class();
    EXPECT_STREQ(panel->Properties().front()->Name, L"Name");
    // Properties are found whatever the case of the name, and an unknown one gives null instead of
    // an exception, as the lookup of Lines on a panel shows.
    const TPropInfo* align = panel->FindProperty(L"ALIGN");
    EXPECT_EQ(align->PropType->NameOf(align->Get<std::int64_t>(form->fButtons)), L"alBottom");
    EXPECT_EQ(panel->FindProperty(L"Color")->PropType->NameOf(clBtnFace), L"clBtnFace");
    EXPECT_EQ(TMemo::Class()->FindProperty(L"Lines")->PropType->GetName(), L"TStrings");
    EXPECT_EQ(panel->FindProperty(L"Lines"), nullptr);
}

TEST(Event, IsSavedClearedAndRestoredThroughItsProperty)
{
    const auto form = MakeComponent<TNameForm>(nullptr);
    // Handlers are equal when both method and object agree; another method of the same form is
    // unequal.
    EXPECT_EQ(form->fOk->OnClick, Bind<&TNameForm::Clicked>(form.get()));
    EXPECT_NE(form->fOk->OnClick, Bind<&TNameForm::Changed>(form.get()));

    const TPropInfo* onClick = TButton::Class()->FindProperty(L"OnClick");
    const TPropValue saved = onClick->Read(form->fOk);
    onClick->Write(form->fOk, TMethod{});
    form->fOk->Click();
    EXPECT_EQ(form->TakeEvents(), L"");
    onClick->Write(form->fOk, saved);
    form->fOk->Click();
    EXPECT_EQ(form->TakeEvents(), L"fOk:click ");
    // The saved handler takes other parameters than OnKeyDown passes, so the write is refused
    // instead of leading to a call with the wrong arguments.
    EXPECT_THROW(TButton::Class()->FindProperty(L"OnKeyDown")->Write(form->fOk, saved), EInvalidCast);
}

TEST(Component, FreeingOneClearsEveryPointerToIt)
{
    const auto form = ShowForm<TGalleryForm>();
    // Each is deleted directly, without telling the form. The fields, the label's focus control,
    // the active control and both menu links must become null by themselves.
    delete form->fName;
    delete form->fPopup;
    delete form->fGeneral;
    delete form->GetMenu();

    EXPECT_EQ(form->fName, nullptr);
    EXPECT_EQ(form->fPrompt->GetFocusControl(), nullptr);
    EXPECT_EQ(form->GetActiveControl(), nullptr);
    EXPECT_EQ(form->GetPopupMenu(), nullptr);
    EXPECT_EQ(form->GetMenu(), nullptr);
    EXPECT_EQ(form->fMemo, nullptr) << "a parent frees its children";
    EXPECT_EQ(form->fSave, nullptr) << "a menu frees its items";
    // With its active page gone, the page control moves on to the one that is left.
    EXPECT_EQ(form->fPages->GetActivePage(), form->fMore);
}

TEST(Component, NamesAreIdentifiersAndUniqueWithinTheOwner)
{
    TNameForm* first = nullptr;
    TNameForm* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->GetMainForm(), first);
    // The first form already holds the name within Application, so the second gets a number
    // appended.
    EXPECT_EQ(second->GetName(), L"NameForm_1");
    // FCANCEL clashes with fCancel because case does not count, 1st begins with a digit, and the
    // last holds a space.
    for (const wchar_t* name : {L"FCANCEL", L"1st", L"a b"})
        EXPECT_THROW(first->fOk->SetName(name), EComponentError) << name;
}

TEST(Design, OfADerivedFormIsReadOverItsAncestors)
{
    const auto form = MakeComponent<TGalleryForm>(nullptr);
    EXPECT_EQ(form->fRemember->GetCaption(), L"&Remember für später");
    EXPECT_EQ(form->fBitButton->GetParent(), form->fButtons);
    EXPECT_EQ(form->GetActiveControl(), form->fName);
    EXPECT_EQ(form->GetClientRect(), TRect(0, 0, 420, 340));
    // The ancestor's client area is 300 wide and this one 420. The 120 in between widen fName from
    // 232 to 352 and move fCancel from 217 to 337.
    EXPECT_EQ(form->fName->GetWidth(), 232 + 120) << "inherited anchors follow the new size";
    EXPECT_EQ(form->fCancel->GetLeft(), 217 + 120);
    EXPECT_EQ(form->fPages->GetWidth(), 404) << "new ones start from it";
    EXPECT_EQ(form->fImage->GetWidth(), 16);
    EXPECT_EQ(form->TakeEvents(), L"") << "loading raises no events";
    EXPECT_THROW(MakeComponent<TUndesignedForm>(nullptr), EResNotFound);
}

TEST(Design, MistakesNameTheResourceAndTheLine)
{
    // Each pair is a piece of design text and a part of the message it must lead to.
    const std::pair<const char*, const char*> cases[] = {
        {"Caption = \"open", "not closed"},
        {"Caption = 3", "A text is expected"},
        {"Width = 3x", "3x"},
        {"Colour = clRed", "no property Colour"},
        {"Caption.Size = 1", "holds no object"},
        {"Align = alMiddle", "alMiddle"},
        {"Anchors = [akLeft akTop]", "\",\" is expected"},
        {"OnClick = Missing", "no method Missing"},
        {"OnKeyDown = Clicked", "parameters"},
        {"ActiveControl = fNobody", "no component fNobody"},
        {"TTimer t {} PopupMenu = t", "no TPopupMenu"},
        {"TUnknown x {}", "TUnknown"},
        {"TEdit fOk {}", "no TButton"},
        {"TEdit a {} TEdit A {}", "already exists"},
        {"TLabel a { TEdit b {} }", "cannot hold"},
        {"TEdit a (1, 2, 3) {}", "two or four"},
        {"TImage a { Picture = \"absent\" }", "absent"},
        {"} TEdit a {", "Nothing may follow"},
    };
    for (const auto& [line, problem] : cases) {
        // A new form for each case, so nothing that a broken read leaves behind reaches the next.
        const auto form = std::make_unique<TNameForm>(nullptr);
        try {
            Read(form.get(), std::string("TNameForm Form { // first\n\n") + line + "\n}");
            // Reached when the reader accepts the mistake; the remaining cases still run.
            ADD_FAILURE() << line;
        } catch (const EReadError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("TSample, line 3: "), HasSubstr(problem)));
        }
    }
}

TEST(Design, HooksSupplyClassesComponentsAndMethodsAndPassOverErrors)
{
    const auto form = std::make_unique<TNameForm>(nullptr);
    const auto findClass = [](TReader*, const UnicodeString&, TMetaClass*& found) { found = TButton::Class(); };
    const auto create = [](TReader* reader, TMetaClass*, TComponent*& made) { made = new TBitBtn(reader->GetRoot()); };
    // The method is looked up as "changed" though the form calls it Changed, so case does not
    // count here either. Clearing error tells the reader to accept what was supplied.
    const auto findMethod = [](TReader*, const UnicodeString&, const TMethodCode*& code, bool& error) {
        code = TNameForm::Class()->MethodAddress(L"changed");
        error = false;
    };
    const auto ignore = [](TReader*, const UnicodeString&, bool& handled) { handled = true; };

    // Each odd part needs one hook: TOdd is given a class, then made as a TBitBtn, which the field
    // fOk can hold; the property Odd is passed over as an error; the handler Odd becomes Changed.
    // That is why a click is noted as a change below.
    Read(form.get(), "TNameForm Form { TOdd fOk { Odd = 1  OnClick = Odd } }", [&](TReader& reader) {
        reader.OnFindComponentClass = Bind(findClass);
        reader.OnCreateComponent = Bind(create);
        reader.OnFindMethod = Bind(findMethod);
        reader.OnError = Bind(ignore);
    });
    EXPECT_EQ(form->fOk->ClassType(), TBitBtn::Class());
    form->fOk->Click();
    EXPECT_EQ(form->TakeEvents(), L"fOk:change ");
}

} // namespace
