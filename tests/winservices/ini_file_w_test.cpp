/*
 * Checks the wide ini file class: how it completes file names, the exact text each type of value
 * gets on disk, and what happens to missing, odd or cut data. Values are written through one
 * object and compared both as raw bytes and through the matching getter. The default folder is
 * shared by the objects of the class, so the test that sets it also clears it.
 */
#include "winservices/files/ini_file_w.h"

#include "foundation/text/std_string.h"
#include "platform/rtl/files.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "winservices/errors.h"

#include <gmock/gmock.h>

#include <cfloat>

using WIN::CIniFileW;

TEST(IniFileW, DefaultFolderServesOnlyBareNames)
{
    CIniFileW::SetPath(L"C:\\Cfg\\");
    EXPECT_EQ(CIniFileW(L"S", L"app.ini").GetIniFileName(), L"C:\\Cfg\\app.ini");
    EXPECT_EQ(CIniFileW(L"S", L"D:\\x\\app.ini").GetIniFileName(), L"D:\\x\\app.ini");
    // An explicit folder replaces the default one and is joined as it stands, so the caller has to
    // supply the trailing backslash.
    EXPECT_EQ(CIniFileW(L"S", L"app.ini", L"C:\\Other").GetIniFileName(), L"C:\\Otherapp.ini");
    // This overload takes the section last and does not apply the default folder.
    EXPECT_EQ(CIniFileW(0, L"app.ini", L"S").GetIniFileName(), L"app.ini");
    EXPECT_EQ(CIniFileW(L"S", L"").GetIniFileName(), L"");
    CIniFileW::SetPath({});
}

TEST(IniFileW, WithoutAFileItUsesTheWindowsProfile)
{
    CIniFileW profile(L"IniFileWTest");
    profile.WriteInt(L"n", -7);
    // GetProfileIntW returns an unsigned number, so -7 needs the cast to compare equal.
    EXPECT_EQ(static_cast<int>(GetProfileIntW(L"IniFileWTest", L"n", 0)), -7);
    EXPECT_EQ(profile.GetVclString(L"n"), L"-7");
    EXPECT_TRUE(profile.DeleteSection());
    EXPECT_EQ(profile.GetInt(L"n", 3), 3);
}

TEST(IniFileW, ValuesHaveTheirTextFormsAndComeBack)
{
    const TempFolder folder;
    CIniFileW ini(L"S", folder / L"a.ini");
    ini.WriteBool(L"b", true);
    ini.WriteInt64(L"i", INT64_MIN);
    ini.WriteFloat(L"f", 1e6f);
    ini.WriteCommaText(L"c", L"a,b");
    ini.WriteEscSeqString(L"e", L"a\nb");
    ini.WriteUTF8String(L"ü", L"ΩÁ");
    ini.WriteSTDString(L"s", UTL::CString("\xE4"));
    // Floats get six significant digits at most, comma texts are put in brackets, and line breaks
    // are escaped to stay on one line. The UTF-8 form converts the key as well as the value, while
    // the narrow string keeps its byte E4.
    EXPECT_EQ(folder.Read(L"a.ini"), "[S]\r\nb=TRUE\r\ni=-9223372036854775808\r\nf=1e+06\r\nc=[a,b]\r\ne=a\\nb\r\n"
                                     "\xC3\xBC=\xCE\xA9\xC3\x81\r\ns=\xE4\r\n");

    EXPECT_TRUE(ini.GetBool(L"b", false));
    EXPECT_EQ(ini.GetInt64(L"i", 0), INT64_MIN);
    EXPECT_EQ(ini.GetFloat(L"f", 0), 1e6f);
    EXPECT_EQ(ini.GetCommaText(L"c", {}), L"a,b");
    EXPECT_EQ(ini.GetEscSeqString(L"e", nullptr), L"a\nb");
    EXPECT_EQ(ini.GetUTF8String(L"ü", {}), L"ΩÁ"); // 0x81 has no character in code page 1252.
    // Ж is not in code page 1252 either, so the default must be handed back without a conversion.
    EXPECT_EQ(ini.GetUTF8String(L"missing", L"Ж"), L"Ж");
    EXPECT_STREQ(ini.GetSTDString("s", nullptr).c_str(), "\xE4");
}

TEST(IniFileW, OddTextsGiveTheDefault)
{
    const TempFolder folder;
    CIniFileW ini(L"S", folder / L"a.ini");
    // The signs of infinity are matched in lower case only and stand for the largest float. Other
    // texts are read as far as they are a number, so "1,5" gives 1. When nothing can be read, or
    // the number is too large for a float as 1e99 is, the default 9 is returned.
    const std::pair<const wchar_t*, float> floats[] = {{L"+oo", FLT_MAX}, {L"-oo", -FLT_MAX}, {L"+OO", 9}, {L"1,5", 1},
                                                       {L"1.5abc", 1.5f}, {L"1e99", 9},       {L"", 9}};
    for (const auto& [text, expected] : floats) {
        ini.WriteString(L"k", text);
        EXPECT_EQ(ini.GetFloat(L"k", 9), expected) << text;
    }
    // Numbers do not count as true, although WriteBool's own TRUE does.
    ini.WriteString(L"k", L"1");
    EXPECT_FALSE(ini.GetBool(L"k", false));
    ini.WriteString(L"k", L"false");
    EXPECT_FALSE(ini.GetBool(L"k", true));

    UnicodeString value = L"old";
    EXPECT_FALSE(ini.GetString(L"missing", value));
    // The old content is cleared even though the call reports failure.
    EXPECT_EQ(value, L"");
    // The default goes through the same removal of brackets as a stored value, so "[]" becomes an
    // empty text and counts as found.
    EXPECT_TRUE(ini.GetCommaText(L"missing", value, L"[]"));
    EXPECT_EQ(value, L"");
}

TEST(IniFileW, NameListsAreCutToTheBuffer)
{
    const TempFolder folder;
    const CIniFileW ini(L"One", folder.Write(L"a.ini", "[One]\r\nb=1\r\na=2\r\n[Two]\r\n"));
    char names[16];
    // The keys come in the order of the file, unsorted. Two keys with a null after each make 4.
    EXPECT_EQ(std::string(names, ini.GetKeys(names, sizeof names)), std::string("b\0a\0", 4));
    // Without a buffer the result is the length needed: "One" and "Two" with their nulls make 8.
    EXPECT_EQ(ini.GetSections(static_cast<char*>(nullptr), 100), 8u);
    // The asterisks show which bytes the next call leaves alone.
    std::ranges::fill(names, '*');
    // With room for 7 the second name is cut to "T" and closed by one null. The result 5 leaves
    // that null out, and the last byte of the buffer is not touched.
    EXPECT_EQ(ini.GetSections(names, 7), 5u);
    EXPECT_EQ(std::string(names, 8), std::string("One\0T\0**", 8));
}

TEST(IniFileW, FailedWriteRaisesAndAReadOnlyFileCanBePrepared)
{
    const TempFolder folder;
    const LibraryTexts texts;
    MessageRecorder recorder;
    folder.Write(L"file", "");
    // Its folder is really a file, so the ini file can never be created. Writing raises, but
    // deleting a key just returns false.
    CIniFileW unwritable(L"S", folder / L"file\\a.ini");
    EXPECT_THROW(unwritable.WriteInt(L"k", 1), WIN::XLastError);
    EXPECT_FALSE(unwritable.DeleteKey(L"k"));
    EXPECT_EQ(unwritable.PrepareWrite(), 0);

    CIniFileW ini(L"S", folder.Write(L"100%s.ini", ""));
    FileSetAttr(ini.GetIniFileName(), faReadOnly);
    EXPECT_TRUE(ini.ShowReadOnlyWarinig());
    EXPECT_EQ(ini.PrepareWrite(), 0);
    EXPECT_FALSE(ini.ShowReadOnlyWarinig());
    // One box for the whole test: PrepareWrite works silently, and ShowReadOnlyWarinig is silent
    // once the attribute is gone.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_GT(recorder.messages[0].text.Pos(ini.GetIniFileName()), 0);
}
