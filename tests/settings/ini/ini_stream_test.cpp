#include "settings/ini/ini_stream.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using namespace std::string_view_literals;

namespace {

struct Bytes : TMemoryStream {
    explicit Bytes(std::string_view bytes = {}) { WriteBuffer(bytes.data(), static_cast<int>(bytes.size())); }
    std::string Text() const { return {GetBytes().begin(), GetBytes().end()}; }
};

/// The content with "|" for each line break.
UnicodeString Content(const BTL::CIniStreamImp& ini)
{
    TStringList lines;
    ini.GetStrings(&lines);
    UnicodeString text;
    for (const UnicodeString& line : lines)
        text += line + L"|";
    return text;
}

} // namespace

TEST(IniText, IsReadLineByLine)
{
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"", L""},
        {"x=1\r\nw=1\r\n[A]\r\ny=2", L"[A]|y=2||"},
        {"[A] rest\r\n x = \" v \" \r\n", L"[A]|x= v ||"},
        {"[A]\r\n;x=1\r\n\r\n\tz=3\r\n#x=a=b\r\n\xE4=\xCE\xA9\r\n", L"[A]|#x=a=b|ä=Ω||"},
        {"[b]\r\nx=1\r\n[A]\r\nx=1\r\n[a]\r\nx=1\r\n[A]\r\nx=2\r\n", L"[A]|x=2||[a]|x=1||[b]|x=1||"},
        {"[A]\r\nx=1\r\n\0\r\ny=2\r\n[B]\r\nz=3"sv, L"[A]|x=1||[B]|z=3||"},
        {"\xEF\xBB\xBF[\xC3\x84]\r\nx=1\r\n", L"[Ä]|x=1||"},
        {"\xFF\xFE[\0\xA9\x03]\0\n\0x\0=\0\xE4\0"sv, L"[Ω]|x=ä||"},
        {"[A]\r\nbroken\r\nx=1\r\n[B\r\ny=2\r\n[C]\r\nz=3\r\n", L"[A]|x=1||[B]|y=2||[C]|z=3||"},
        {"[A]\nx=1\ny=2\n", L"[A]|x=1|y=2||"},
    };
    for (const auto& [text, content] : cases) {
        Bytes stream(text);
        BTL::CIniStreamImp ini(&stream);
        ini.Load();
        EXPECT_EQ(Content(ini), content);
    }
}

TEST(IniText, IsWrittenSortedAndAnnouncesEveryLine)
{
    Bytes stream("head\r\n[b]\r\nk=\"\xC3\xA4\"\r\n[Empty]\r\n[A]\r\nx=1\r\n;a long comment that is not kept\r\n");
    BTL::CIniStream ini(&stream, true);
    EXPECT_EQ(ini.getHeadline(), L"");

    AnsiString events;
    const auto onName = [&](const AnsiString& name) { events += name + " "; };
    const auto onKey = [&](const AnsiString& key, const AnsiString& value, int number) {
        events += FormatText("%s=%s@%d ", key, value, number);
    };
    ini.setOnReadHeadline(onName);
    ini.setOnLoadSection([&](const AnsiString& name, int position) { events += FormatText("%s@%d ", name, position); });
    ini.setOnLoadKey(onKey);
    ini.setOnSaveSection(onName);
    ini.setOnSaveKey(onKey);
    ini.setHeadline(L"any");
    ini.Load();
    EXPECT_EQ(std::exchange(events, {}).view(), "head b@9 k=\"\xE4\"@18 Empty@26 A@31 x=1@37 ");
    EXPECT_TRUE(ini.SectionExists(L"Empty"));
    EXPECT_EQ(ini.GetItemCount(), 2);

    ini.Save();
    EXPECT_EQ(events.view(), "A x=1@0 b k=\xE4@1 ");
    EXPECT_EQ(stream.Text(), "head\r\n\r\n[A]\r\nx=1\r\n\r\n[b]\r\nk=\xC3\xA4\r\n\r\n");
    ini.SaveAnsi();
    EXPECT_THAT(stream.Text(), testing::EndsWith("k=\xE4\r\n\r\n"));

    BTL::CIniStream ansi(&stream, BTL::kIniAnsi, true);
    EXPECT_EQ(ansi.ReadString(L"k", L"no section"), L"no section");
    ansi.setSection(L"b");
    EXPECT_EQ(ansi.ReadString(L"k"), L"ä");
    EXPECT_EQ(ansi.ReadString(L"K"), L"");
}

TEST(IniText, LinesAreTakenAsTheyStand)
{
    TStringList lines;
    lines.SetText(L"x=0\n[A]\n k = \"v\"\n;c=1\n\nl=2\n[broken\nm=3");
    BTL::CIniStreamImp ini(nullptr);
    ini.SetStrings(&lines);
    EXPECT_EQ(Content(ini), L"[A]|k= \"v\"|l=2||");
}

TEST(IniText, NamesInATextKeepTheirCharacters)
{
    BTL::CIniStringStream ini(L"[Prüfung]\r\nGröße=5 Ω\r\n");
    for (const char* when : {"as given", "after saving"}) {
        ini.setSection(L"Prüfung");
        EXPECT_EQ(ini.ReadString(L"Größe"), L"5 Ω") << when;
        ini.Save();
        ini.Load();
    }
}

TEST(IniText, LineBreaksCannotAddKeys)
{
    Bytes stream("[A]\r\nx=1\r\n");
    BTL::CIniStream ini(&stream, true);
    ini.setSection(L"A");
    EXPECT_THROW(ini.WriteString(L"x", L"1\nadmin=1"), EIniFileException);
    EXPECT_THROW(ini.WriteString(L"a\r\nb", L"1"), EIniFileException);
    ini.setSection(L"B]\r\nadmin=1\r\n[C");
    ini.WriteInt(L"x", 1);
    EXPECT_THROW(ini.Save(), EIniFileException);
    EXPECT_EQ(stream.Text(), "[A]\r\nx=1\r\n");
}

TEST(IniText, AnotherFileReplacesTheContentAndSaveNeverPassesSilently)
{
    const TempFolder folder;
    const UnicodeString file = folder.Write(L"a.ini", "[A]\r\nx=1\r\n");
    BTL::CIniStreamEx ini;
    for (const UnicodeString& other : {folder / L"missing.ini", folder.Write(L"empty.ini", "")}) {
        ini.setFile(file);
        EXPECT_EQ(ini.GetItemCount(L"A"), 1);
        EXPECT_THROW(ini.Save(), EStreamError);
        ini.setFile(other);
        EXPECT_EQ(ini.GetItemCount(), 0);
        ini.setSection(L"A");
        ini.WriteInt(L"x", 2);
        EXPECT_THROW(ini.Save(), EStreamError);
    }
    EXPECT_EQ(folder.Read(L"a.ini"), "[A]\r\nx=1\r\n");
}
