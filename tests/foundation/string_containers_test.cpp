#include "foundation/containers/string_lists.h"
#include "foundation/containers/string_maps.h"
#include "platform/rtl/exceptions.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using BTL::CStringList;

TEST(StringLists, LineOperations)
{
    const struct {
        const wchar_t* before;
        void (*change)(CStringList&);
        const wchar_t* after;
    } cases[] = {
        {L"", [](CStringList& l) { l.AppendToLastLine(L"x"); }, L"x"},
        {L"a,b", [](CStringList& l) { l.AppendToLastLine(L"x"); }, L"a|bx"},
        {L"a", [](CStringList& l) { l.AddCommaText(L"b \"c d\""); }, L"a|b|c d"},
        {L"a",
         [](CStringList& l) {
             l.SetStrings({L"b", L"c"});
         },
         L"b|c"},
        {L"a,b", [](CStringList& l) { l.AddStrings(l); }, L"a|b|a|b"},
        {L"a", [](CStringList& l) { l.Add_VA("%s%d", "\xE4", 1); }, L"a|\u00E41"},
        {L"a,b", [](CStringList& l) { l.Set_VA(1, L"%s%d", L"\u0141", 1); }, L"a|\u01411"},
        {L"\" a \",b", [](CStringList& l) { l.TrimEachLine(); }, L"a|b"},
        {L"a,b", [](CStringList& l) { l.InsertPrefixToEachLine(L"<"), l.AppendSuffixToEachLine(L">"); }, L"<a>|<b>"},
        {L"a", [](CStringList& l) { l.DeleteLast(), l.DeleteLast(); }, L""},
        {L"a,b,c", [](CStringList& l) { l.DeleteAllAt(1); }, L"a"},
        {L"a,b,c,d", [](CStringList& l) { l.DeleteAt(1, 2), l.DeleteAt(5, 1); }, L"a|d"},
        {L"a,b,A", [](CStringList& l) { l.RemoveFirst(L"A"); }, L"b|A"},
        {L"a,b,A", [](CStringList& l) { l.RemoveAll(L"A"); }, L"b"},
        {L"a,b", [](CStringList& l) { l = *&l; }, L"a|b"},
        {L"", [](CStringList& l) { l = CStringList(L"a, b\nc", true); }, L"a, b|c"},
    };
    for (const auto& c : cases) {
        CStringList list(c.before);
        c.change(list);
        EXPECT_EQ(list.GetDelimitedText(L"|"), c.after);
    }
}

TEST(StringLists, Queries)
{
    const CStringList list(L"a=b=c,abc,=v");
    EXPECT_EQ(list.GetKeyOf(0) + L"|" + list.GetValueOf(0), L"a|b=c");
    EXPECT_EQ(list.GetKeyOf(1) + L"|" + list.GetValueOf(1), L"|");
    EXPECT_TRUE(list.ContainsAll(L"ABC,=v"));
    EXPECT_FALSE(list.ContainsAll(L"abc,x"));
    EXPECT_FALSE(list.Equals(CStringList(L"a=b=c,ABC,=v")));
    EXPECT_THROW(list[3], EStringListError);
}

TEST(StringLists, RemoveAllNotifiesOnce)
{
    TStringList borrowed;
    borrowed.SetCommaText(L"a,b,a");
    int changes = 0;
    borrowed.SetOnChange([&changes] { ++changes; });
    BTL::CStringListHelper(&borrowed).RemoveAll(L"a");
    EXPECT_EQ(changes, 1);
}

TEST(StringLists, CopiesTakeTheSourcesSettings)
{
    BTL::CSortedStringList sorted(dupAccept);
    for (const wchar_t* text : {L"x", L"b", L"X"})
        sorted.Add(text);
    EXPECT_EQ(sorted.GetCommaText(), L"b,x");

    CStringList copy = sorted;
    copy.Add(L"b");
    EXPECT_EQ(copy.GetCommaText(), L"b,b,x");
    copy->SetDuplicates(dupIgnore);
    copy = CStringList(L"z,a,z");
    EXPECT_EQ(copy.GetCommaText(), L"z,a,z");

    EXPECT_TRUE(sorted.Delete(L"B"));
    EXPECT_EQ(sorted.Find(L"b"), -1);
}

TEST(StringLists, LoadsFiles)
{
    const TempFolder folder;
    const UnicodeString path = folder.Write(L"lines.txt", "\xEF\xBB\xBF\xC3\xA4\nb");
    const UTL::GAutoPtr list(new BTL::CAutoStringList);
    list->LoadFromFile(path);
    EXPECT_EQ(list->GetCommaText(), L"\u00EF\u00BB\u00BF\u00C3\u00A4,b");
    list->LoadFromFile(path, TEncoding::UTF8());
    EXPECT_THROW(list->LoadFromFile(folder / L"missing.txt"), EFOpenError);
    EXPECT_EQ(list->GetCommaText(), L"\u00E4,b");
}

TEST(StringLists, LinesCarryIds)
{
    BTL::TStringIdPairList list;
    list.AddStringIdPair(L"none", 0);
    list.AddStringIdPair(L"large", 1LL << 40);
    EXPECT_EQ(list.GetObject(0), nullptr);
    EXPECT_EQ(list.getId(1), 1LL << 40);
    list.setId(0, 5);
    list.setId(1, 6);
    EXPECT_EQ(list.getId(0) + list.getId(1), 11);
    EXPECT_EQ(BTL::GetIdAt(&list, -1), 0);
    EXPECT_THROW(list.getId(-1), EStringListError);
}

TEST(StringMaps, SetIsOrdinal)
{
    BTL::CStringSet set(L"b,a,B,a,\"c d\"");
    EXPECT_EQ(set.getCommaText(), L"B,a,b,\"c d\"");
    EXPECT_FALSE(set.Contains(L"A"));
    EXPECT_TRUE(set.ContainsAll(L"a,B"));
    EXPECT_FALSE(set.ContainsAll(L"a,x"));
    set >> CStringList(L"a,x").get() >> L"B" << BTL::CStringSet(L"e") << set;
    EXPECT_EQ(set.GetDelimitedText(L"|"), L"b|c d|e");
    EXPECT_TRUE((set >> set).IsEmpty());
}

TEST(StringMaps, TextMaps)
{
    BTL::CStrStrMap map(L"k2,k1", L"v,v");
    EXPECT_EQ(map.Get1stKey(L"v"), L"k1");
    EXPECT_EQ(map.GetValue(L"K1"), L"");
    EXPECT_THROW(map.SetValues(L"k2,k3", L"w"), EStringListError);
    const CStringList values(L"old");
    map.GetValues(values);
    EXPECT_EQ(values.GetCommaText(), L"v,w");

    BTL::CStrStrMapEx ordered(L"b,a", L"1,2");
    ordered.Add(L"b", L"3");
    EXPECT_THAT(ordered.GetKeyList(), testing::ElementsAre(L"b", L"a", L"b"));
    EXPECT_EQ(ordered.GetValue(L"b"), L"3");
}

TEST(StringMaps, NumberMaps)
{
    BTL::CStringInt32Map counts;
    counts.IncValue(L"a", 2);
    const BTL::CStringInt32Map copy = counts;
    EXPECT_EQ(counts.IncValue(L"a", 1), 3);
    EXPECT_EQ(copy.ToValue(L"a", -1), 2);
    EXPECT_EQ(copy.ToValue(L"A", -1), -1);

    const char* names[] = {"B", "A", "B"};
    BTL::CStringKeyMap indices(names, 3);
    indices = *&indices;
    UTL::CInt64Vector values(1, 9);
    indices.AddValuesTo(values);
    EXPECT_EQ(values.getCommaText(), L"9,1,2");
}

TEST(StringMaps, IdMapsTextIndexFollowsEveryChange)
{
    BTL::CI64StrMap map;
    map.Add(5, L"x");
    map.Add(3, L"x");
    EXPECT_EQ(map.Find(L"x"), 5);
    map.Add(1, L"x");
    EXPECT_EQ(map.Find(L"x"), 1);
    EXPECT_EQ(BTL::CI64StrMap(map).Find(L"x"), 5);
    map.Delete(L"x");
    EXPECT_EQ(map.Find(L"x"), 5);
    map.Add(5, L"y");
    EXPECT_EQ(map.Find(L"x"), 3);
    map[3] = L"z";
    EXPECT_EQ(map.Find(L"x"), 0);
    EXPECT_EQ(map.GetString(8), L"");

    map.Add(0, L"none");
    BTL::TStringIdPairList list;
    map.GetStringIdPairs(&list);
    map.SetStringIdPairs(&list, 0);
    EXPECT_EQ(map.GetCommaText(), L"z,y");
    EXPECT_EQ(map.Find(L"y"), 5);
}

} // namespace
