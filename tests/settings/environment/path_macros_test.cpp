/*
 * Turns path macros into real folders and back, and cuts the last elements off a path. The macro
 * tests need an installation, because the expected folders follow its root; cutting works on the
 * text alone.
 */
#include "settings/environment/path_macros.h"

#include "platform/rtl/files.h"
#include "settings/environment/paths.h"
#include "support/child_programs.h"
#include "support/printers.h"

TEST(PathMacros, OneIsReplacedForEachCall)
{
    RunInInstallation([](const UnicodeString& root) {
        EXPECT_EQ(BTL::ReplaceMacroToPath(L"%Root\\Ini\\a.ini"), root + L"Ini\\a.ini");
        EXPECT_EQ(BTL::ReplaceMacroToPath(L"%root\\a.ini"), L"%root\\a.ini");
        // Only %UserData is replaced, although %Temp stands before it.
        EXPECT_EQ(BTL::ReplaceMacroToPath(L"%Temp\\y;%UserData\\x"), L"%Temp\\y;" + BTL::GetUserDataPath() + L"x");
        EXPECT_EQ(BTL::ReplaceMacroToPath(L"%PDATA\\"), BTL::GetProgramDataPath());

        EXPECT_EQ(BTL::ReplacePathToMacro(root.UpperCase() + L"Bin\\a.exe"), L"%Root\\Bin\\a.exe");
        // Shares all letters of the root but names a sibling folder, so a match has to end at a
        // delimiter.
        const UnicodeString neighbour = ExcludeTrailingPathDelimiter(root) + L"ram Files\\a.exe";
        EXPECT_EQ(BTL::ReplacePathToMacro(neighbour), neighbour);
    });
}

TEST(PathMacros, TheEndOfAPathIsCutAtItsElements)
{
    // The count takes elements from the end, after .. is resolved. Two of C:\Prog\Bin\app.exe give
    // Bin\app.exe\, and a count beyond the length gives the whole path. A result that is not empty
    // ends with a delimiter, even behind a file name.
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {
        {L"C:\\Prog\\Bin\\app.exe", 2, L"Bin\\app.exe\\"},
        {L"C:\\Prog\\x\\..\\Bin", 9, L"C:\\Prog\\Bin\\"},
        {L"C:\\Prog\\Bin\\", 1, L"Bin\\"},
        {L"C:\\Prog", 0, L""},
        {L"\\\\server\\share\\a", 9, L"\\\\server\\share\\a\\"},
        {L"bare.txt", 3, L"bare.txt\\"},
    };
    for (const auto& [path, count, expected] : cases)
        EXPECT_EQ(BTL::GetEndSubPath(path, count), expected);
}
