/*
 * Compares the variants of the ini file class: how each completes a file name, and whether one
 * reads from the same file what another wrote. The default folder set through SetPath is kept per
 * class and not per object, so setting it for one variant leaves the others alone.
 */
#include "winservices/files/ini_file_variants.h"

#include "platform/rtl/files.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "winservices/files/ini_file_w.h"

#include <gmock/gmock.h>

using namespace WIN;

TEST(IniFileVariants, EachHasItsOwnDefaultFolderAndRule)
{
    CIniFileA::SetPath("C:\\A\\");
    CIniFileOld::SetPath(L"C:\\Old\\");
    EXPECT_EQ(CIniFileA("S", "a.ini").GetIniFileName(), "C:\\A\\a.ini");
    // CIniFileA leaves a name with a drive as it is, while CIniFileOld below puts its folder even
    // before a relative path.
    EXPECT_EQ(CIniFileA("S", "D:\\a.ini").GetIniFileName(), "D:\\a.ini");
    EXPECT_EQ(CIniFileOld(L"S", L"x\\a.ini").GetIniFileName(), L"C:\\Old\\x\\a.ini");
    EXPECT_EQ(CIniFileOld(L"S", L"").GetIniFileName(), L"");
    EXPECT_EQ(CIniFileW(L"S", L"a.ini").GetIniFileName(), L"a.ini");
}

TEST(IniFileVariants, ReadWhatTheOthersWrite)
{
    const TempFolder folder;
    CIniFileA ansi("S", AnsiString(folder / L"a.ini"));
    // The byte E4 is ä in code page 1252. This call stores it as the two UTF-8 bytes C3 A4, the
    // next one stores the byte itself.
    ansi.WriteUTF8String("u", "\xE4");
    ansi.WriteString("t", "\xE4");
    ansi.WriteFloat("f", 1.5f);
    ansi.WriteEscSeqString("e", "a\nb");
    EXPECT_THAT(folder.Read(L"a.ini"), testing::HasSubstr("u=\xC3\xA4\r\nt=\xE4\r\nf=1.5\r\ne=a\\nb"));
    EXPECT_EQ(ansi.GetUTF8String("u", {}), "\xE4");
    EXPECT_EQ(ansi.GetUnicodeString(L"t", nullptr), L"ä");

    CIniFileW2::SetPath(folder.Path());
    CIniFileW2 second(L"S", L"a.ini");
    // Too large for 32 bits, so a value cut on the way would show.
    second.WriteInt64(L"i", 5'000'000'000);
    EXPECT_EQ(ansi.GetInt64("i", 0), 5'000'000'000);
    EXPECT_EQ(second.ReadUTF8String(L"u", {}), L"ä");
    EXPECT_EQ(second.ReadEscSeqString(L"e", nullptr), L"a\nb");

    char narrow[32];
    wchar_t wide[32];
    // Five keys of one letter with a null after each make 10. The null that closes the list is not
    // counted, which is why 11 characters are compared.
    EXPECT_EQ(ansi.GetKeys(wide, 32), 10u);
    EXPECT_EQ(std::wstring(wide, 11), std::wstring(L"u\0t\0f\0e\0i\0\0", 11));
    CIniFileOld old(L"S", folder / L"a.ini");
    EXPECT_TRUE(old.GetString("f", narrow, 32, nullptr));
    EXPECT_STREQ(narrow, "1.5");
    old.SetSection({});
    // Without a section the narrow form reports failure, while the wide form below succeeds.
    EXPECT_FALSE(old.GetKeys(narrow, 32));
    EXPECT_TRUE(old.GetKeys(wide, 32));
}

TEST(IniFileVariants, TheWarningShowsTheFileNameAsItIs)
{
    const LibraryTexts texts;
    const TempFolder folder;
    // The %s would be replaced if the name became part of a format string.
    const UnicodeString file = folder.Write(L"new\\100%s.ini", "");
    FileSetAttr(file, faReadOnly);
    CIniFileW2 ini(L"S", file);
    ExpectMessage(file);
    EXPECT_TRUE(ini.ShowReadOnlyWarinig());
    // PrepareWrite takes the read-only attribute off, so the next call has nothing to warn about.
    EXPECT_EQ(ini.PrepareWrite(), 0);
    EXPECT_FALSE(ini.ShowReadOnlyWarinig());
}
