#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "settings/ini/framework_ini.h"
#include "settings/ini/id_strings_ini.h"
#include "settings/ini/json_ini.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/thrown.h"

#include <gmock/gmock.h>

using namespace BTL;

namespace {

TEST(FrameworkIni, ForwardsToTheFileOfTheMoment)
{
    const TempFolder folder;
    CIniFileEx ini;
    ini.setFile({});
    EXPECT_THROW(ini.ReadString(L"a"), EInvalidOperation);

    ini.Init(L"S", L"one.ini", folder.Path());
    EXPECT_FALSE(ini.FileExists());
    ini.WriteBool(L"b", true);
    ini.WriteInteger(L"gone", 1);
    ini.WriteString(L"empty", {});
    ini.DeleteKey(L"gone");
    ini.Save();
    TStringList lines;
    CIniFileEx(folder / L"one.ini").ReadSectionValues(L"S", &lines);
    EXPECT_EQ(lines.GetCommaText(), L"b=1,empty=");
    EXPECT_TRUE(ini.KeyExists(L"empty") && ini.ReadBool(L"b", false));

    ini.setFile(folder.Write(L"two.ini", "[S]\r\ni=7\r\n"));
    EXPECT_EQ(ini.ReadInteger(L"i", 0), 7);
    ini.Clear();
    EXPECT_FALSE(ini.SectionExists(L"S"));
}

TEST(IdStringsIni, KeepsTextsUnderFormattedNumbers)
{
    const TempFolder folder;
    CIDSIniFile ini(folder / L"texts.ini", L"S", "K000");
    ini.WriteIDString(7, L"short");
    ini.SetDefaultKeyFormat();
    ini.WriteIDString(42, L"a\n\\%d");
    EXPECT_THAT(folder.Read(L"texts.ini"), testing::HasSubstr("K007=short\r\n000000042=a\\n\\\\%d\r\n"));
    EXPECT_TRUE(ini.IDKeyExists(42) && !ini.IDKeyExists(7));

    AID_Strings& texts = ini;
    EXPECT_EQ(texts.GetString_VA(42, 5), L"a\n\\5");
    EXPECT_EQ(texts.GetStringDef(43, L"none"), L"none");
}

struct JsonIni : testing::Test {
    /// The saved document without white space.
    std::string Saved(CJsonIni& ini) const
    {
        ini.Save();
        std::string text = folder.Read(L"all.json");
        std::erase_if(text, [](char byte) { return byte <= ' '; });
        return text;
    }

    const TempFolder folder;
    const UnicodeString file = folder / L"all.json";
};

TEST_F(JsonIni, ValuesKeepTheirKindOnTheDisk)
{
    CJsonIni ini(file, L"C:\\Ini\\Options.ini");
    ini.setSection(L"Main");
    ini.WriteInteger(L"Port", 5);
    ini.Save();
    EXPECT_EQ(folder.Read(L"all.json"),
              "{\n\t\"Options\" : \n\t{\n\t\t\"Main\" : \n\t\t{\n\t\t\t\"Port\" : 5\n\t\t}\n\t}\n}\n");
    ini.WriteBool(L"on", true);
    ini.WriteInt64(L"big", INT64_MAX);
    ini.WriteFloat(L"f", 0.1);
    ini.WriteUTF8String(L"größe", L"Ω\n");
    ini.DeleteKey(L"Port");
    ini.Save();

    CJsonIni loaded(file);
    EXPECT_FALSE(loaded.Exists());
    loaded.Init(L"Main", L"Options", {});
    loaded.Load();
    EXPECT_EQ(loaded.ReadInteger(L"on", 0), 1);
    EXPECT_EQ(loaded.ReadString(L"on", L"default"), L"default");
    EXPECT_EQ(loaded.ReadInt64(L"big", 0), INT64_MAX);
    EXPECT_EQ(loaded.ReadFloat(L"f", 0), 0.1);
    EXPECT_THROW(loaded.ReadInteger(L"big", 0), std::exception);
    EXPECT_THROW(loaded.ReadBool(L"größe", false), std::exception);
    TStringList lines;
    loaded.ReadSectionValues(L"Main", &lines);
    EXPECT_EQ(lines.GetText(), L"big=\r\nf=\r\ngröße=Ω\n\r\non=\r\n");
}

TEST_F(JsonIni, TheSectionFollowsTheFileAndOutlivesErasing)
{
    CJsonIni ini(file, L"A");
    ini.setSection(L"S");
    ini.WriteInteger(L"k", 1);
    ini.setFile(L"B");
    EXPECT_FALSE(ini.FileExists() || ini.KeyExists(L"k"));
    ini.WriteInteger(L"k", 2);
    ini.DeleteSection();
    EXPECT_EQ(ini.ReadInteger(L"k", -1), -1);
    ini.WriteInteger(L"k", 3);
    EXPECT_EQ(Saved(ini), R"({"A":{"S":{"k":1}},"B":{"S":{"k":3}}})");

    ini.Clear();
    ini.WriteInteger(L"k", 4);
    EXPECT_EQ(Saved(ini), R"({"A":{"S":{"k":1}},"B":{}})");
}

TEST_F(JsonIni, ListsLeaveTheCallersLinesAloneWithoutAFileOrSection)
{
    CJsonIni ini(file);
    TStringList lines;
    lines.Add(L"kept");
    ini.ReadSections(&lines);
    ini.ReadKeys(L"S", &lines);
    EXPECT_EQ(lines.GetText(), L"kept\r\n");

    ini.setFile(L"A");
    ini.ReadKeys(L"S", &lines);
    EXPECT_EQ(lines.GetText(), L"kept\r\n");
    ini.setSection(L"S");
    ini.WriteInteger(L"k", 1);
    ini.ReadKeys(L"S", &lines);
    EXPECT_EQ(lines.GetText(), L"k\r\n");
    ini.ReadSections(&lines);
    EXPECT_EQ(lines.GetText(), L"S\r\n");
}

TEST_F(JsonIni, AFailedLoadOrSaveRaisesAndKeepsTheDocument)
{
    CJsonIni ini(file, L"A");
    ini.setSection(L"S");
    ini.WriteInteger(L"k", 1);
    ini.Load();
    folder.Write(L"all.json", R"({"A": {"S": {"k": 2}}, )");
    EXPECT_EQ(
        Thrown<Exception>([&] { ini.Load(); }).Message.Pos(L"Parse-Error in JSON-File: \"" + file + L"\"\nError:\n"),
        1);
    EXPECT_EQ(ini.ReadInteger(L"k", 0), 1);

    EXPECT_THROW(CJsonIni(folder / L"missing\\all.json").Save(), EFCreateError);
    EXPECT_THROW(CJsonIni(L"Z:\\dev\\full").Save(), EWriteError);
}

TEST_F(JsonIni, ImportGuessesEachKind)
{
    const std::pair<std::string, std::string> cases[] = {
        {"1", "1"},          {"-7", "-7"},          {"1.5", "1.5"},    {"1,5", "1.5"},
        {"true", "true"},    {"TRUE", R"("TRUE")"}, {"x1", R"("x1")"}, {"0x1C", R"("0x1C")"},
        {"$1F", R"("$1F")"}, {"", R"("")"}};
    for (const auto& [text, json] : cases) {
        folder.Write(L"a.ini", "[S]\r\nk=" + text + "\r\n");
        folder.Write(L"b.ini", "[T]\r\nk=false\r\n");
        CJsonIni ini(file);
        ini.ImportIniFiles(folder.Path(), L"*.ini");
        EXPECT_EQ(Saved(ini), R"({"a":{"S":{"k":)" + json + R"(}},"b":{"T":{"k":false}}})");
    }
}

} // namespace
