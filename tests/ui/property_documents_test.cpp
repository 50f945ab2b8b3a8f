#include "platform/rtl/files.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/application_ini.h"
#include "settings/ini/win_ini_file.h"
#include "ui/form_fixture.h"
#include "ui/progress/progress_dialog.h"
#include "ui/properties/component_documents.h"
#include "ui/properties/menu_document.h"
#include "winservices/errors.h"

using namespace PROP;

namespace {

const wchar_t* const kAwkwardTexts[] = {L"  blanks ",
                                        L"\"quoted\"",
                                        L"'single'",
                                        L"a \"b\", c",
                                        L"C:\\new\\\\",
                                        L"[bracket]",
                                        L"escaped[a\\n]",
                                        L"Ω ; =",
                                        L"",
                                        L"\ttab",
                                        L"a\\n\r\nKey=1\n[Section]"};

class PropertyDocuments : public FormFixture {
protected:
    PropertyDocuments() { form->SetName(L"Form"); }

    template <typename T>
    static T* Named(TComponent* owner, const UnicodeString& name)
    {
        auto* component = NewComponent<T>(owner);
        component->SetName(name);
        return component;
    }

    TMenuItem* AddItem(TMenuItem* parent, const UnicodeString& name, const UnicodeString& caption = {})
    {
        auto* item = Named<TMenuItem>(form.get(), name);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }

    UnicodeString Sections() const
    {
        TStringList sections;
        BTL::CWIN_IniFile(file).ReadSections(&sections);
        return sections.GetCommaText();
    }

    /// The section's lines, each followed by a bar.
    UnicodeString Section(const UnicodeString& name) const
    {
        TStringList lines;
        BTL::CWIN_IniFile(file).ReadSectionValues(name, &lines);
        return StringReplace(lines.GetText(), sLineBreak, L"|", {rfReplaceAll});
    }

    TempFolder folder;
    UnicodeString file = folder / L"new\\document.txt";
};

} // namespace

TEST_F(PropertyDocuments, ACaptionChangedInTheFileShowsInTheDialog)
{
    BTL::CApplicationIni::Get().UserDataPath = folder.Path();
    file = folder / L"i18n\\ProgressDLG";
    const auto dialog = MakeComponent<TProgressDLG>(nullptr);
    dialog->Show();
    CFormDoc document(dialog.get());
    document.ReadAndApply();
    document.SetAndWrite(nullptr);
    ASSERT_TRUE(FileExists(file));

    BTL::CWIN_IniFile ini(file, L"fBtn_Cancel");
    EXPECT_EQ(ini.ReadString(L"Caption"), dialog->fBtn_Cancel->GetCaption());
    ini.WriteString(L"Caption", L"Прервать");
    document.ReadAndApply();
    const UnicodeString shown = WindowText(dialog->fBtn_Cancel);
    EXPECT_EQ(shown, L"Прервать");
    UnicodeString held;
    EXPECT_TRUE(document.getObjects().Find(dialog->fBtn_Cancel)->GetValue(L"Caption", held));
    EXPECT_EQ(held, shown);

    ini.WriteString(L"Left", L"far");
    EXPECT_THROW(document.ReadAndApply(), EConvertError);
}

TEST_F(PropertyDocuments, TheCreationIsRecordedOnce)
{
    CDocument document;
    document.SaveToFile(file);
    BTL::CWIN_IniFile ini(file, L"__INFO__");
    TStringList keys;
    ini.ReadKeys(&keys);
    EXPECT_EQ(keys.GetCommaText(),
              L"CreationDateTime,CreationAuthor..,ChangeDate......,ChangeAuthor....,Translation.....");

    for (const UnicodeString& key : keys)
        ini.WriteString(key, L"old");
    document.SaveToFile(file);
    for (const UnicodeString& key : keys)
        EXPECT_EQ(ini.ReadString(key) != L"old", key.Pos(L"Change") == 1) << key.c_str();
    document.LoadFromFile(file);
    EXPECT_TRUE(document.getObjects().empty());
}

TEST_F(PropertyDocuments, AnObjectWithoutPropertiesKeepsItsSection)
{
    CDocument document;
    document.InsertNewObject(L"Empty")->SetProperties(L"no item");
    document.InsertNewObject(L"Full")->SetProperty(L"Hint", L"x");
    document.SaveToFile(file);
    document.SaveToFile(file);
    EXPECT_EQ(Sections(), L"__INFO__,Empty,Full");
    EXPECT_EQ(Section(L"Empty"), L"");

    CDocument read;
    read.LoadFromFile(file);
    ASSERT_EQ(read.getObjects().size(), 2u);
    EXPECT_EQ(read.getObjects().Find(L"Full")->GetPropString(), L"Hint(x)");
}

TEST_F(PropertyDocuments, AwkwardTextsSurviveBothFormats)
{
    auto* menu = Named<TPopupMenu>(form.get(), L"Menu");
    TMenuItem* item = AddItem(menu->GetItems(), L"Item");
    CFilter filter;
    filter.PropertyNames.Add(L"Hint");
    const UnicodeString menuFile = folder / L"menu.txt";

    for (const wchar_t* text : kAwkwardTexts) {
        item->SetCaption(text);
        item->SetHint(text);
        CComponentDoc(item).SetAndWrite(file, &filter);
        CMenuDoc(menu).SetAndWrite(menuFile, nullptr);
        item->SetCaption(L"other");
        item->SetHint(L"other");
        CComponentDoc(item).ReadAndApply(file);
        CMenuDoc(menu).ReadAndApply(menuFile);
        EXPECT_EQ(item->GetCaption(), text);
        EXPECT_EQ(item->GetHint(), text);
        EXPECT_EQ(Sections(), L"__INFO__,Item");
    }
}

TEST_F(PropertyDocuments, FilesWrittenByHandKeepTheirBackslashes)
{
    auto* button = Named<TButton>(form.get(), L"Button");
    CFormDoc(form.get())
        .ReadAndApply(folder.Write(L"a.txt", "[Gone]\nLeft=1\n[Button]\nCaption=C:\\new\nFont.Size=14\n"));
    EXPECT_EQ(button->GetCaption(), L"C:\\new");
    EXPECT_EQ(button->GetFont()->GetSize(), 14);
}

TEST_F(PropertyDocuments, ANestedRootIsFoundUnderItsNamePath)
{
    auto* panel = Named<TPanel>(form.get(), L"Panel");
    auto* inner = Named<TPanel>(panel, L"Inner");
    auto* label = Named<TLabel>(inner, L"Label");
    inner->SetHint(L"inner");
    label->SetHint(L"label");
    CFilter filter;
    filter.PropertyNames.Add(L"Hint");
    CComponentDoc document(inner);
    EXPECT_EQ(document.GetDocName(), L"Panel_Inner.txt");
    document.SetAndWrite(file, &filter);
    EXPECT_EQ(Sections(), L"__INFO__,Panel.Inner,Panel.Inner.Label");

    inner->SetHint({});
    label->SetHint({});
    CComponentDoc(inner).ReadAndApply(file);
    EXPECT_EQ(inner->GetHint() + label->GetHint(), L"innerlabel");

    TStringList names;
    GetChildNames(form.get(), TPanel::Class(), &names);
    EXPECT_EQ(names.GetCommaText(), L"Panel,Inner");

    filter.ExcludedClasses.Add(L"TPanel");
    document.SetProperties(&filter);
    EXPECT_EQ(document.getObjects().size(), 1u);
    CRsrcDoc(inner, false).SetOriginalObjects(&filter);
}

TEST_F(PropertyDocuments, AMenuHasASectionForEachLevel)
{
    auto* menu = Named<TMainMenu>(form.get(), L"Menu");
    AddItem(AddItem(menu->GetItems(), {}), L"Hidden");
    TMenuItem* fileItem = AddItem(menu->GetItems(), L"File", L"&File");
    TMenuItem* recent = AddItem(AddItem(fileItem, L"Recent", L"Recent"), L"A", L"stale");
    AddItem(AddItem(menu->GetItems(), L"Help", L"?"), L"About");
    CMenuDoc document(menu);
    document.SetProperties(nullptr);
    fileItem->SetCaption(L"&Datei");
    recent->SetCaption(L"a");
    recent->SetShortCut(TextToShortCut(L"Ctrl+S"));
    document.SetAndWrite(file, nullptr);
    EXPECT_EQ(Sections(), L"__INFO__,MAIN_MENU_ITEMS,File,Recent,Help");
    EXPECT_EQ(Section(L"MAIN_MENU_ITEMS"), LR"(File=["&Datei"]|Help=["?"]|)");
    EXPECT_EQ(Section(L"Recent"), LR"(A=["a","Ctrl+S"]|)");

    recent->SetShortCut(scNone);
    CMenuDoc(menu).ReadAndApply(file);
    EXPECT_EQ(ShortCutToText(recent->GetShortCut()), L"Ctrl+S");

    // Fewer objects than the menu has items.
    CMenuDoc(menu).ReadAndApply(folder.Write(L"short.txt", "[MAIN_MENU_ITEMS]\nFile=[plain text]\n"));
    EXPECT_EQ(fileItem->GetCaption(), L"plain text");

    delete fileItem;
    document.SetAndWrite(file, nullptr);
    EXPECT_EQ(Section(L"MAIN_MENU_ITEMS"), LR"(Help=["?"]|)");

    CMenuDoc loaded(menu);
    loaded.LoadFromFile(file);
    loaded.SaveToFile(file);
    EXPECT_EQ(Section(L"MAIN_MENU_ITEMS").Pos(L"Creation"), 0) << "read as a menu item";
}

TEST_F(PropertyDocuments, OnlyChangesAreKept)
{
    auto* button = Named<TButton>(form.get(), L"Button");
    button->SetParent(form.get());
    CRsrcDoc all(form.get(), kRDSM_Original);
    CRsrcDoc_OnlyText texts(form.get(), kRDSM_Original);
    const auto save = [this](CRsrcDoc& document) {
        document.SetChanges();
        document.SaveToFile(file);
    };

    form->Show();
    button->SetLeft(33);
    button->SetVisible(false);
    button->SetCaption(L"Ja");
    save(all);
    EXPECT_EQ(Section(L"Button"), L"Left=33|Visible=False|Caption=Ja|");
    EXPECT_EQ(Section(L"Form").Pos(L"Visible"), 0);
    save(texts);
    EXPECT_EQ(Section(L"Button"), L"Caption=Ja|");

    texts.SetOriginalObjects();
    {
        const TFileStream locked(file, fmOpenRead);
        EXPECT_THROW(save(texts), WIN::XLastError);
    }
    save(texts);
    EXPECT_FALSE(FileExists(file));
    EXPECT_NO_THROW(save(texts));
}
