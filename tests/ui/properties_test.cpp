#include "support/scoped_locale.h"
#include "ui/form_fixture.h"
#include "ui/properties/property_objects.h"
#include "ui/properties/saved_events.h"

#include <gmock/gmock.h>

using namespace PROP;

namespace {

class TSampleColumn : public TCollectionItem {
    DECLARE_CLASS(TSampleColumn, TCollectionItem)

    int Width = 50;
};

DEFINE_CLASS(TSampleColumn)
{
    PUBLISH_PROPERTY_AS(Width, Width, Width);
}

class TSample : public TComponent {
    DECLARE_CLASS(TSample, TComponent)

    TSample() : TComponent(nullptr) {}
    TCollection* GetColumns() { return &columns; }
    TFont* GetFont() { return &font; }

    TColor Color = clBtnFace;
    TCursor Cursor = crHelp;
    TAlignment Alignment = taCenter;
    char Letter = 'a';
    float Ratio = 0.1f;
    TStringList list;
    TStrings* Lines = &list;
    TStrings* NoLines = nullptr;
    TSample* Next = nullptr;
    TNotifyEvent OnChange;
    TCollection columns{TSampleColumn::Class()};
    TFont font;
};

DEFINE_CLASS(TSample)
{
    PUBLISH_PROPERTY_AS(Color, Color, Color);
    PUBLISH_PROPERTY_AS(Cursor, Cursor, Cursor);
    PUBLISH_PROPERTY_AS(Alignment, Alignment, Alignment);
    PUBLISH_PROPERTY_AS(Letter, Letter, Letter);
    PUBLISH_PROPERTY_AS(Ratio, Ratio, Ratio);
    PUBLISH_PROPERTY_AS(Lines, Lines, Lines);
    PUBLISH_PROPERTY_AS(NoLines, NoLines, NoLines);
    PUBLISH_PROPERTY_AS(Next, Next, Next);
    PUBLISH_EVENT(OnChange);
    PUBLISH_PART(Columns);
    PUBLISH_PART(Font);
}

/// "Name=value" for each property, between bars.
UnicodeString Listed(const CProperties& properties)
{
    UnicodeString text;
    for (const CProperty& property : properties)
        text += (text.IsEmpty() ? L"" : L"|") + property.ToString();
    return text;
}

UnicodeString Listed(const CObject& object)
{
    CProperties properties;
    object.GetProperties(properties);
    return Listed(properties);
}

using Properties = FormFixture;

} // namespace

TEST_F(Properties, ValuesAreWrittenAndReadAsText)
{
    const ScopedLocale german(ScopedLocale::kGerman);
    const struct {
        const wchar_t *path, *written, *read;
    } cases[] = {{L"Color", L"255", L"clRed"},
                 {L"color", L"4660", L"4660"},
                 {L"Color", L"clWindow", L"clWindow"},
                 {L"Cursor", L"77", L""},
                 {L"Cursor", L"", L"crHelp"},
                 {L"Alignment", L"taRightJustify", L"taRightJustify"},
                 {L"Alignment", L"taNowhere", L"taCenter"},
                 {L"Letter", L"äyz", L"ä"},
                 {L"Letter", L"", L"a"},
                 {L"Ratio", L"1,1", L"1,1"},
                 {L"Lines", L"[x,\"y z\"]", L"[x,\"y z\"]"},
                 {L"Lines", L"[", L"[[]"},
                 {L"NoLines", L"[x]", L""},
                 {L"Font.Name", L"Courier New", L"Courier New"},
                 {L"Font", L"x", L""},
                 {L"Next.Color", L"clRed", L""},
                 {L"Missing", L"1", L""}};
    for (const auto& [path, written, read] : cases) {
        TSample sample;
        SetPropPathValueFromString(&sample, path, written);
        EXPECT_EQ(GetPropPathValueAsString(&sample, path, false), read) << path << " := " << written;
    }

    TSample sample;
    EXPECT_THROW(SetPropValueFromString(&sample, L"Color", L"reddish"), EConvertError);
    EXPECT_THROW(SetPropValueFromString(&sample, L"Ratio", L"1.5"), EConvertError);
    EXPECT_EQ(GetPropValueAsString(&sample, L"Font", true), L"TFont");
    EXPECT_EQ(GetPropValueAsString(&sample, L"OnChange", true), L"OnChange");
    EXPECT_EQ(GetPropValueAsVariant(form.get(), L"Enabled"), Variant(1));
    EXPECT_TRUE(GetPropValueAsVariant(&sample, L"Font").IsNull());
}

TEST_F(Properties, AFilterSelectsClassesAndProperties)
{
    auto* button = Add<TButton>();
    CFilter filter;
    EXPECT_EQ(CPropList(button, &filter).GetCount(), 0);
    filter.PropertyNames.AddCommaText(L"Visible,Hint,caption");
    filter.FormExcludedNames.Add(L"Visible");
    EXPECT_EQ(CPropList(button, &filter).GetCount(), 2);
    EXPECT_EQ(CPropList(form.get(), &filter).GetCount(), 1);
    filter.IncludedClasses.Add(L"TForm");
    EXPECT_EQ(CPropList(button, &filter).GetCount(), 0);
    filter.ExcludedClasses.Add(L"TForm");
    EXPECT_EQ(CPropList(form.get(), &filter).GetCount(), 0);

    CPropList enumerated(TSample::Class(), TTypeKinds{tkEnumeration, tkChar, tkFloat});
    EXPECT_STREQ(enumerated[1]->Name, L"Letter");
    enumerated.initPropList(TSample::Class(), {tkClass}, true);
    EXPECT_STREQ(enumerated[0]->Name, L"Columns");
}

TEST_F(Properties, ACaptureEntersPartsListsAndCollectionsButNoCircle)
{
    TSample first;
    TSample second;
    first.Next = &second;
    second.Next = &first;
    first.list.SetCommaText(L"a,b");
    first.font.SetSize(12);
    second.font.SetSize(9);
    for (int i = 0; i < 3; ++i)
        first.columns.Add();
    CProperty(L"Columns.Width", L"[80,120]").ApplyProperty(&first);

    CFilter filter;
    filter.PropertyNames.AddCommaText(L"Lines,NoLines,Next,Columns,Font,Size");
    filter.ItemPropertyNames.AddCommaText(L"Width,Caption");
    EXPECT_EQ(
        Listed(CObject(&first, &filter)),
        L"Lines=[a,b]|Next.Lines=[]|Next.Columns.Width=[]|Next.Font.Size=9|Columns.Width=[80,120,50]|Font.Size=12");
}

TEST_F(Properties, ItemsAreParsedAndWritten)
{
    const struct {
        const wchar_t *item, *parsed, *written;
    } cases[] = {{L"Caption(Open (F2))", L"Caption=Open (F2)", L"Caption(Open (F2))"},
                 {L"Caption(", L"Caption=", L"Caption()"},
                 {L"Width=120", L"Width=120", L"Width(120)"},
                 {L"invisible", L"Visible=false", L"invisible"},
                 {L"Visible=True", L"Visible=True", L"visible"},
                 {L"Active=True", L"Active=True", L"active"},
                 {L"readonly", L"ReadOnly=true", L"readonly"},
                 {L"Required=false", L"Required=false", L"Required(false)"},
                 {L"Visible", L"=", L"()"}};
    for (const auto& [item, parsed, written] : cases) {
        EXPECT_EQ(CProperty(item).ToString(), parsed);
        EXPECT_EQ(CProperty(item).GetPropString(), written);
    }
}

TEST_F(Properties, ObjectTextsReadBackAsTheyAreWritten)
{
    const std::pair<const wchar_t*, const wchar_t*> menuItems[] = {
        {LR"("Save","Ctrl+S")", L"Caption=Save|ShortCut=Ctrl+S"},
        {LR"("Zoom","Ctrl+=")", L"Caption=Zoom|ShortCut=Ctrl+="},
        {LR"x("Open",Hint(x))x", L"Hint=x|Caption=Open|ShortCut="},
        {LR"("Open",invisible)", L"Visible=false|Caption=Open|ShortCut="},
        {LR"x("Say ""a"", b","Hint(c, d)",visible,"F2")x", L"Hint=c, d|Visible=true|Caption=Say \"a\", b|ShortCut=F2"}};
    for (const auto& [text, properties] : menuItems) {
        const CMenuItem item(L"Item", text);
        EXPECT_EQ(Listed(item), properties);
        EXPECT_EQ(item.GetPropString(), text);
    }

    EXPECT_EQ(Listed(CObject(L"Plain", L"Caption(A),visible")), L"Caption=A),visibl");
    const CObject plain(L"Plain", LR"x("Caption(A)",visible)x");
    EXPECT_EQ(Listed(CObject(L"Again", plain.GetPropString())), L"Caption=A|Visible=true");
}

TEST_F(Properties, AMenuItemKeepsItsShortcutUnlessAnotherOrNoneIsGiven)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"("A","F3")", L"F3"}, {LR"("A","-")", L"F2"}, {LR"("A","Nonsense")", L"F2"}, {L"A", L""}};
    for (const auto& [text, shortCut] : cases) {
        TMenuItem item(nullptr);
        item.SetShortCut(ShortCut(VK_F2, {}));
        CMenuItem(L"Item", text).ApplyProperties(&item);
        EXPECT_EQ(item.GetCaption(), L"A");
        EXPECT_EQ(ShortCutToText(item.GetShortCut()), shortCut) << text;
    }
}

TEST_F(Properties, EventsAreSavedClearedAndPutBack)
{
    auto handler = [](TObject*) {};
    const TNotifyEvent event = Bind(handler);
    auto* button = Add<TButton>();
    button->OnClick = form->OnShow = event;
    {
        const CClearEvents off(form.get());
        EXPECT_FALSE(button->OnClick || form->OnShow);
    }
    EXPECT_TRUE(button->OnClick == event && form->OnShow == event);

    auto* twin = Add<TButton>();
    auto* label = Add<TLabel>();
    CEvents(button).SetMethodProp(twin);
    CEvents(button).SetMethodProp(label);
    EXPECT_TRUE(twin->OnClick == event);
    EXPECT_FALSE(label->OnClick);

    ClearEvents(form.get(), false);
    EXPECT_TRUE(button->OnClick && !form->OnShow);
    ClearEvents(form.get(), true);
    EXPECT_FALSE(button->OnClick);
}
