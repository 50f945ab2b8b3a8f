#include "settings/ini/ini_stream.h"
#include "settings/ini/win_ini_file.h"

#include "foundation/containers/flags.h"
#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/string_pairs.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/files.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/thrown.h"

#include <gmock/gmock.h>

#include <cfloat>

namespace {

enum class BackEnd { Profile, UnicodeProfile, Utf8Text, AnsiText };

/// The facade's conventions must hold on every back end, and after a way through the disk.
class SettingsFacade : public testing::TestWithParam<BackEnd> {
protected:
    SettingsFacade()
    {
        if (IsText()) {
            ini = std::make_unique<BTL::CIniStreamEx>(folder / L"a.ini", L"S");
            return;
        }
        auto profile = std::make_unique<BTL::CWIN_IniFile>(folder / L"a.ini", L"S");
        if (GetParam() == BackEnd::UnicodeProfile)
            profile->CreateNewUnicodeIniFile();
        ini = std::move(profile);
    }

    bool IsText() const { return GetParam() == BackEnd::Utf8Text || GetParam() == BackEnd::AnsiText; }

    void Reload()
    {
        if (GetParam() == BackEnd::AnsiText) {
            static_cast<BTL::CIniStream&>(*ini).SaveAnsi();
            ini->LoadAnsi();
        } else {
            ini->Save();
            ini->Load();
        }
        // A copy, which the profile functions cannot have in their cache.
        if (!IsText())
            ini->setFile(folder.Write(L"copy.ini", folder.Read(L"a.ini")));
        ini->setSection(L"S");
    }

    UnicodeString Section(const UnicodeString& name) const
    {
        TStringList lines;
        ini->ReadSectionValues(name, &lines);
        lines.Sort();
        return lines.GetCommaText();
    }

    TempFolder folder;
    std::unique_ptr<BTL::AIni> ini;
};

INSTANTIATE_TEST_SUITE_P(BackEnds, SettingsFacade,
                         testing::Values(BackEnd::Profile, BackEnd::UnicodeProfile, BackEnd::Utf8Text,
                                         BackEnd::AnsiText));

} // namespace

TEST_P(SettingsFacade, RefusesWhatWouldReadBackAsOtherSettings)
{
    ini->WriteString(L"kept", L"a;b=[c]");
    ini->WriteString(L"a;b", L"1");
    Reload();
    EXPECT_EQ(ini->ReadString(L"kept"), L"a;b=[c]");
    EXPECT_EQ(ini->ReadString(L"a;b"), L"1");
    const UnicodeString before = Section(L"S");

    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> refused[] = {
        {L"S", L"a=b", L"1"},          {L"S", L"[T]", L"1"},  {L"S", L";x", L"1"},
        {L"S", L"x", L"1\r\nadmin=1"}, {L"S", L"x\ny", L"1"}, {L"T]\r\n[S", L"admin", L"1"}};
    for (const auto& [section, key, value] : refused) {
        ini->setSection(section);
        try {
            ini->WriteString(key, value);
            ini->Save();
            ADD_FAILURE() << "stored " << key << " in " << section;
        } catch (const EIniFileException&) {
        }
        ini->setSection(L"S");
    }
    if (IsText()) // The text back end still holds the refused section until it is read again.
        ini->EraseSection(L"T]\r\n[S");
    Reload();
    EXPECT_EQ(Section(L"S"), before);
}

TEST_P(SettingsFacade, ValuesHaveTheirTextFormsAndComeBack)
{
    const BTL::CSetDecimalSeparator comma(',');
    UTL::CIntVector ints;
    ints.setCommaText(L"1,-2");
    UTL::CDoubleVector doubles;
    doubles.setCommaText(L"0.5,2");
    TStringList strings;
    strings.SetText(L"a b\nc");
    bool bools[4] = {true, false};

    ini->WriteBool("bool", true);
    ini->WriteBool("word", false, "yes", "no");
    ini->WriteChar("char", '\xE4');
    ini->WriteInt("int", -5);
    ini->WriteInt64("int64", INT64_MAX);
    ini->WriteFloat("float", 1.5);
    ini->WriteFloat("largest", DBL_MAX);
    ini->WriteStringEx("padded", L" a ");
    ini->WriteInts("ints", ints);
    ini->WriteDoubles("doubles", doubles);
    ini->WriteStrings("strings", &strings);
    ini->WriteBools("bools", bools, 2);
    ini->WriteEscSeqString("000000012", L"%s\n%d");
    ini->WriteBinaryData("binary", AnsiString("\x0A\xFF"));
    ini->WriteUTF8String(L"ü", L"Ω");
    ini->WriteCryptString("secret", L"word");
    Reload();

    const std::pair<const char*, const char*> forms[] = {
        {"bool", "1"},          {"word", "no"},          {"float", "1.5"},           {"padded", "[ a ]"},
        {"ints", "[1,-2]"},     {"bools", "[1,0]"},      {"strings", "[\"a b\",c]"}, {"binary", "0aff"},
        {"doubles", "[0.5,2]"}, {"000000012", "%s\\n%d"}};
    for (const auto& [key, text] : forms)
        EXPECT_EQ(ini->ReadString(key), UnicodeString(text));

    EXPECT_TRUE(ini->ReadBool("bool", false));
    EXPECT_FALSE(ini->ReadBool("word", "YES", "NO", true));
    EXPECT_EQ(ini->ReadChar("char", 'x'), '\xE4');
    EXPECT_EQ(ini->ReadInt("int", 0), -5);
    EXPECT_EQ(ini->ReadInt64("int64", 0), INT64_MAX);
    EXPECT_EQ(ini->ReadFloat("float", 0), 1.5);
    EXPECT_EQ(ini->ReadFloat("largest", 0), DBL_MAX);
    EXPECT_EQ(FormatSettings.DecimalSeparator, L',');
    EXPECT_EQ(ini->ReadStringEx("padded"), L" a ");
    ini->ReadDoubles("ints", doubles);
    EXPECT_EQ(doubles.getCommaText(), L"1,-2");
    TStringList readStrings;
    ini->ReadStrings("strings", &readStrings);
    EXPECT_TRUE(readStrings.Equals(&strings));
    ini->ReadBools("bools", bools, 4, true);
    EXPECT_THAT(bools, testing::ElementsAre(true, false, true, true));
    UTL::CFlags flags;
    ini->ReadFlags("bools", flags);
    EXPECT_EQ(flags.getCommaText(), L"1,0");
    EXPECT_EQ(ini->ReadIDString_VA(12, L"a", 3), L"a\n3");
    char bytes[2] = {'*', '*'};
    EXPECT_EQ(ini->ReadBinaryData("binary", bytes, 1), 2);
    EXPECT_THAT(bytes, testing::ElementsAre('\x0A', '*'));
    EXPECT_EQ(ini->ReadUTF8String(L"ü"), L"Ω");
    EXPECT_EQ(ini->ReadCryptString("secret"), L"word");
    EXPECT_EQ(ini->ReadCryptString("missing", L"plain"), L"plain");
}

TEST_P(SettingsFacade, EveryByteOfDataComesBack)
{
    AnsiString data;
    for (int byte = 0; byte < 256; ++byte)
        data += static_cast<char>(byte);
    ini->WriteData("data", data);
    Reload();
    EXPECT_EQ(ini->ReadData("data").view(), data.view());
    EXPECT_EQ(ini->ReadData("missing", "\x80z").view(), "\x80z");
}

TEST_P(SettingsFacade, SectionsAreCopiedMergedAndReplaced)
{
    const BTL::CIniStringStream source(L"[A]\r\na=new\r\nB=new\r\n[C]\r\nc=new\r\n");
    TStringList lines;
    lines.SetText(L" b = old \nno value\nz=old");
    ini->WriteSectionValues(L"A", &lines);
    ini->WriteMissingValues(source);
    EXPECT_EQ(Section(L"A"), L"a=new,b=old,z=old");
    EXPECT_EQ(Section(L"C"), L"c=new");
    EXPECT_EQ(ini->getSection(), L"S");

    ini->SetSectionValues(L"C", *ini);
    EXPECT_EQ(Section(L"C"), L"c=new");
    BTL::CStringPairs pairs;
    ini->ReadSectionValues(L"C", pairs);
    ini->SetSectionValues(L"S", pairs);
    EXPECT_TRUE(ini->KeyExists(L"c"));
    ini->DeleteKey(L"c");
    EXPECT_FALSE(ini->KeyExists(L"S", L"c"));

    ini->WriteInt(L"n", 1);
    ini->SetValues(source);
    EXPECT_EQ(Section(L"A"), L"a=new,B=new");
    EXPECT_EQ(Section(L"S"), L"");
}

TEST(Settings, OddTextsGiveTheDefault)
{
    BTL::CIniStringStream ini(L"[S]\nword=TRUE\ntwo=2\nempty=\nhex=0x1f\ncomma=1,5\nopen=[a\nodd=0aFF1\n"
                              L"time=2024-02-29 13:05:09.250\n");
    ini.setSection(L"S");
    EXPECT_FALSE(ini.ReadBool("word", false));
    EXPECT_TRUE(ini.ReadBool("two", false));
    EXPECT_EQ(ini.ReadChar("empty", 'x'), '\0');
    EXPECT_EQ(ini.ReadChar("missing", 'x'), 'x');
    EXPECT_EQ(ini.ReadHex("hex", 7), 31);
    EXPECT_EQ(ini.ReadHex("word", 7), 7);
    EXPECT_EQ(ini.ReadHex("missing", 7), 0);
    EXPECT_EQ(ini.ReadFloat("comma", 7), 1.5);
    EXPECT_EQ(ini.ReadFloat("word", 7), 7);
    EXPECT_EQ(ini.ReadStringEx("open"), L"[a");
    EXPECT_EQ(ini.ReadBinaryData("odd").view(), "\x0A\xFF");
    EXPECT_DOUBLE_EQ(ini.ReadSqlDateTime("time"), EncodeDateTime(2024, 2, 29, 13, 5, 9, 250));
    EXPECT_EQ(ini.ReadSqlDateTime("missing").Val, 0);
    UTL::CIntVector ints;
    EXPECT_THROW(ini.ReadInts("word", ints), EConvertError);
}

TEST(Settings, HooksRunAfterLoadingAndBeforeSaving)
{
    struct Counter : BTL::CIniStream {
        using CIniStream::CIniStream;
        void DoLoad() override { setSection(L"S"); }
        void DoSave() override { WriteInt(L"saves", ReadInt(L"saves", 0) + 1); }
    };
    TStringStream stream(L"[S]\r\nsaves=1\r\n");
    Counter ini(&stream, false);
    ini.Load();
    ini.Save();
    EXPECT_EQ(stream.GetDataString(), L"[S]\r\nsaves=2\r\n\r\n");
}

TEST(ProfileSettings, EncodingFollowsTheFile)
{
    const TempFolder folder;
    BTL::CWIN_IniFile ini(folder / L"wide.ini", L"S");
    EXPECT_FALSE(ini.getUseUnicode());
    EXPECT_TRUE(ini.CreateNewUnicodeIniFile());
    EXPECT_EQ(folder.Read(L"wide.ini"), "\xFF\xFE");
    ini.WriteString(L"k", L"Ж");
    EXPECT_FALSE(ini.CreateNewUnicodeIniFile());
    EXPECT_EQ(ini.ReadString(L"k"), L"Ж");
    EXPECT_TRUE(ini.getUseUnicode());

    ini.setFile(folder.Write(L"narrow.ini", "[S]\r\nempty=\r\n"));
    EXPECT_FALSE(ini.getUseUnicode());
    EXPECT_FALSE(ini.KeyExists(L"empty"));

    ini.Init(L"S", L"a.ini", folder / L"x\\..\\");
    EXPECT_EQ(ini.getFile(), folder / L"a.ini");
    ini.setFile(L"bare.ini");
    EXPECT_EQ(ini.getFile(), L"bare.ini");
}

TEST(ProfileSettings, FailedWritesNameTheFileEvenWithoutTexts)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"file", "") + L"\\a.ini";
    BTL::CWIN_IniFile ini(file, L"S");
    EXPECT_GT(Thrown<Exception>([&] { ini.WriteInt(L"k", 1); }).Message.Pos(file), 0);
    EXPECT_THROW(ini.DeleteSection(), Exception);

    const LibraryTexts texts;
    EXPECT_EQ(Thrown<Exception>([&] { ini.DeleteKey(L"k"); }).Message,
              L"The settings file \"" + file + L"\" could not be written.");
}

TEST(ProfileSettings, ReadOnlyFileIsReportedAndFreedBySave)
{
    const TempFolder folder;
    const LibraryTexts texts;
    MessageRecorder recorder;
    BTL::CWIN_IniFile ini(folder.Write(L"a.ini", ""));
    FileSetAttr(ini.getFile(), faReadOnly);
    EXPECT_TRUE(ini.ShowReadOnlyWarinig());
    ini.Save();
    EXPECT_FALSE(ini.ShowReadOnlyWarinig());
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_GT(recorder.messages[0].text.Pos(ini.getFile()), 0);
}
