/*
 * Checks how lines of the form name=value become pairs and are written as SQL, and how pairs serve
 * as macros that are exchanged for folders in both directions.
 */
#include "foundation/containers/string_pairs.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

BTL::CStringPairs Pairs(const wchar_t* text)
{
    TStringList lines;
    lines.SetText(text);
    BTL::CStringPairs pairs;
    pairs.Add(&lines);
    return pairs;
}

} // namespace

TEST(StringPairs, AreReadSortedAndWritten)
{
    // The first equals sign divides, so the second part of a is b=c. Blanks around both parts go,
    // and the line without an equals sign is dropped.
    BTL::CStringPairs pairs = Pairs(L"a=b=c\nnothing\n Kind = k \nOk=");
    EXPECT_EQ(pairs.FindSecond(L"k")->first, L"Kind");
    EXPECT_EQ(pairs.FindFirst(L"A"), nullptr);
    pairs.SortByFirstLengths(true);
    EXPECT_EQ(pairs.GetSQLParamFilter(), L"Kind=:k and (Ok) and a=:b=c");
    EXPECT_EQ(pairs.GetSQLMasterLink(), L"");

    TStringList list;
    TObject object;
    list.Add(L"x");
    pairs.AddFirstsInFrontTo(&list, &object);
    EXPECT_EQ(list.GetCommaText(), L"Kind,Ok,a,x");
    EXPECT_EQ(list.GetObject(2), &object);
}

TEST(StringPairs, MacrosAndFoldersReplaceEachOther)
{
    const BTL::CStringPairs macros = Pairs(L"%Prog=C:\\Prog\\\n%Temp=%Prog\\T\\\n%Drive=D:\\");
    // The text of %Temp itself begins with a macro, which the plain replacement leaves alone; the
    // recursive one goes on through %Prog.
    EXPECT_EQ(macros.ReplaceMacroToPath(L"%Temp\\a;%Prog\\b"), L"%Temp\\a;C:\\Prog\\b");
    EXPECT_EQ(macros.ReplaceMacroToPathRecursive(L"%Temp\\a;%Prog\\b"), L"C:\\Prog\\T\\a;C:\\Prog\\b");
    // A macro that contains itself must not be replaced forever.
    EXPECT_TRUE(Pairs(L"%A=%A\\x").ReplaceMacroToPathRecursive(L"%A").view().starts_with(L"%A\\x\\x"));

    // Case does not matter, but C:\Programs must not be taken for C:\Prog with a rest.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"c:\\prog\\x.exe", L"%Prog\\x.exe"},
                                                               {L"C:\\Program Files", L"C:\\Program Files"},
                                                               {L"C:\\Programs;C:\\Prog", L"C:\\Programs;%Prog"},
                                                               {L"D:\\x", L"%Drivex"}};
    for (const auto& [path, withMacro] : cases)
        EXPECT_EQ(macros.ReplacePathToMacro(path), withMacro);
}
