#include "settings/ini/ini_file.h"

#include "platform/rtl/exceptions.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

TEST(IniWrappers, KeysAndSectionsReachTheirActionsInFileOrder)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"a.ini", "[Y]\r\nb=1\r\na=2\r\n[X]\r\nc=3\r\n");
    UnicodeString seen;
    BTL::CIniFile ini(L"Y", file,
                      [&](const UnicodeString& key, BTL::CIniFile& source) { seen += key + source.GetVclString(key); });
    ini.ReadAll();
    BTL::CSectionReader reader(file, [&](const UnicodeString& section, const wchar_t* path) {
        seen += section;
        EXPECT_EQ(file, path);
    });
    reader.ReadAll();
    EXPECT_EQ(seen, L"b1a2YX");

    TStringList names;
    ini.GetAllKeys(&names);
    reader.GetAllSections(&names);
    EXPECT_EQ(names.GetCommaText(), L"b,a,Y,X");
    EXPECT_TRUE(reader.SectionExists(L"X"));
    EXPECT_FALSE(reader.SectionExists(L"Z"));
}

TEST(IniWrappers, FloatsHaveSinglePrecision)
{
    const TempFolder folder;
    BTL::CIniFile2 ini(L"S", folder / L"a.ini");
    ini.WriteFloat(L"f", 0.1);
    EXPECT_EQ(ini.ReadString(L"f"), L"0.1");
    EXPECT_EQ(ini.ReadFloat(L"f", 0), 0.1f);
}

TEST(IniWrappers, InMemoryFileCanBeReplacedAndWritesNothingBack)
{
    const TempFolder folder;
    BTL::CIniFile3 ini(folder.Write(L"a.ini", "[S]\r\nk=a\r\n"));
    ini->WriteString(L"S", L"k", L"changed");
    ini.Init(folder.Write(L"b.ini", "[S]\r\nk=b\r\nl=c\r\n"));
    TStringList values;
    values.Add(L"old");
    ini.ReadValues(L"S", &values);
    EXPECT_EQ(values.GetCommaText(), L"b,c");
    EXPECT_EQ(folder.Read(L"a.ini"), "[S]\r\nk=a\r\n");
}

TEST(IniWrappers, CopyKeepsWhatOnlyTheTargetHas)
{
    const TempFolder folder;
    const UnicodeString target = folder.Write(L"target.ini", "[A]\r\nk=2\r\nm=3\r\n");
    BTL::CopyIniFile(target, folder.Write(L"source.ini", "[A]\r\nk=1\r\n[B]\r\nn=4\r\n"));
    TStringList keys, values;
    BTL::ReadSection(target, L"A", &keys, &values);
    EXPECT_EQ(keys.GetCommaText() + L"=" + values.GetCommaText(), L"k,m=1,3");
    BTL::ReadSectionValues(target, L"B", &values);
    EXPECT_EQ(values.GetCommaText(), L"4");
    EXPECT_THROW(BTL::WriteSection(target, L"C", &keys, &values), EListError);
}
