/*
 * Checks the containers that hold values or objects: rows and maps of variants, pairs for SQL,
 * integer sets, owned elements and object links. Row builds the test data from comma text. The
 * last tests record destructions and calls instead of contents, to show who owns an element and
 * which links are still subscribed.
 */
#include "foundation/containers/elements.h"
#include "foundation/containers/integer_sets.h"
#include "foundation/containers/numeric_vectors.h"
#include "foundation/containers/variant_maps.h"
#include "foundation/containers/variant_vector.h"
#include "foundation/core/object_links.h"
#include "foundation/variants/typed_variant.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/scoped_locale.h"

using namespace BTL;

namespace {

CVariants Row(const wchar_t* commaText)
{
    CVariants row;
    row.setCommaText(commaText);
    return row;
}

TEST(VariantVector, KeepsItsValuesThroughTextsArraysAndTypedVariants)
{
    // Whether 2.5 is read as a number depends on the locale's decimal sign, so it is fixed for
    // this test.
    const ScopedLocale locale(ScopedLocale::kAmerican);
    CVariants row = Row(L"1,\"a b\",,2.5");
    std::vector<TVarType> types;
    for (const Variant& value : row)
        types.push_back(value.Type());
    EXPECT_EQ(types, (std::vector{varInteger, varUString, varNull, varDouble}));
    EXPECT_EQ(row.getCommaText(), L"1,\"a b\",,2.5");

    UTL::CVariants typed;
    // This value must be gone after GetVariants, which replaces the content and does not append to
    // it.
    typed << 99;
    row.GetVariants(typed);
    EXPECT_TRUE(CVariants(typed) == row);

    CVariants nested;
    nested.push_back(row.getVarArray());
    // The source is an element of the very container that is overwritten, so it must outlast the
    // clearing of the old content.
    nested.AssignArray(nested[0]);
    EXPECT_TRUE(nested == row);
    nested.AssignArray(7);
    EXPECT_TRUE(nested == 7);
    // The array's bounds run from 1 to 3, so its three elements must be taken from its own lower
    // bound and not from 0.
    nested.AssignArray(VarArrayCreate({1, 3}, varInteger));
    EXPECT_EQ(nested.getCommaText(), L"0,0,0");
    EXPECT_THROW(nested.setItem(3, 1), EListError);
}

TEST(VariantVector, IsOrderedByItsElements)
{
    // A row comes after its own beginning: 1 < 1,2 < 1,2,0. Elements are compared as numbers,
    // which puts 10 last.
    const wchar_t* const ascending[] = {L"", L"1", L"1,2", L"1,2,0", L"1,3", L"10"};
    for (const auto& left : ascending) {
        for (const auto& right : ascending) {
            // Both loops hold references into the array, so comparing addresses compares positions
            // in the ascending order.
            EXPECT_EQ(Row(left) < Row(right), &left < &right);
            EXPECT_EQ(Row(left) == Row(right), &left == &right);
        }
    }
    // A single value counts as a row of one element. The empty row is thus below even Null, and
    // 1,9 is below 2 by its first element.
    EXPECT_TRUE(Row(L"") < -5 && Row(L"") < Null() && Row(L"1,9") < 2 && Row(L"a") == Variant(L"a"));
    EXPECT_FALSE(Row(L"") == 0 || Row(L"1,1") == 1 || Row(L"2") < Variant(2));
}

TEST(VariantMaps, AppendAboveAllKeysButNeverAtZero)
{
    // The new key is the highest plus one, but zero is skipped: -1 leads to 1, while -3 leads to
    // -2.
    const std::pair<std::vector<__int64>, __int64> cases[] = {{{}, 1}, {{5, 9}, 10}, {{-1}, 1}, {{-7, -3}, -2}};
    for (const auto& [keys, expected] : cases) {
        CInt64VariantMap map;
        for (const __int64 key : keys)
            map[key] = 0;
        EXPECT_EQ(map.Append(L"new"), expected);
        EXPECT_EQ(map.Find(expected), Variant(L"new"));
        map.Delete(expected);
        EXPECT_EQ(map.FindDef(expected, 4), Variant(4));
    }
    CNativeIntVariantMap full;
    // There is no key above the highest integer, so Append must raise rather than wrap around.
    full[INT32_MAX] = 1;
    EXPECT_THROW(full.Append(2), ERangeError);
    EXPECT_TRUE(full.Find(3).IsEmpty());

    CIntToVarMap values;
    // The repeated 1 gives one key. The second Add has no value and overwrites the 5 under key 2
    // with an empty one.
    values.Add(UTL::CIntVector(L"1,1,2"), 5);
    values.Add(UTL::CIntVector(L"2"));
    EXPECT_TRUE(values.size() == 2 && values[1] == Variant(5) && values[2].IsEmpty());
}

TEST(VariantMaps, FindAndDescribeValuesByText)
{
    CStrVariantMap map;
    map[L"B"] = Null();
    map[L"A"] = 1;
    // The number before the colon is the variant's type: 3 for an integer, 1 for Null.
    EXPECT_EQ(map.getDebugText(), L"[A]='3:1;[B]='1:;");
    TStringList lines;
    map.AddInfoTextTo(&lines);
    EXPECT_EQ(lines.GetText(), L"A = 1\r\nB = \r\n");

    map[L"key"] = L"12";
    map[L"date"] = TDateTime(40000);
    EXPECT_EQ(map.FindInt(L"key", -1), 12);
    EXPECT_EQ(map.FindInt(L"Key", -1), -1);
    // A date is not passed off as its day number, so the default comes back.
    EXPECT_EQ(map.FindInt64(L"date", -1), -1);
    EXPECT_EQ(map.FindPropertyInt(L"A", -1), 1);
}

TEST(NameValuePairs, GiveAWholeSetListOrRaise)
{
    CNameValuePairs pairs;
    pairs.Add(L"Old", 1);
    // Assign drops the pairs added before, so Old is missing from the text.
    pairs.Assign(L"Name", L"O'Neil");
    pairs.Add(L"Age", 42);
    EXPECT_EQ(pairs.GetSqlUpdateAssign(), L"Name='O''Neil',Age=42");

    pairs.Add(L"Flag", true);
    TStringList lines;
    // The boolean cannot be written. The whole text must be made before lines is touched, or half
    // a list would stay behind.
    EXPECT_THROW(pairs.AddSqlUpdateAssignTo(&lines), EConvertError);
    EXPECT_EQ(lines.GetCount(), 0);
}

TEST(IntegerSets, FindGapsAndSaveThemselves)
{
    const int values[] = {5, 1, 2, 3, 3};
    // The set holds 1, 2, 3 and 5. From 1 the first gap is 4, and from 5 it is 6. A start far
    // above gives 6 as well, one past the highest, while -3, below the lowest, is free itself.
    const CIntSet set(values, 5);
    for (const auto& [start, expected] : {std::pair{1, 4}, {4, 4}, {5, 6}, {100, 6}, {-3, -3}})
        EXPECT_EQ(set.NextFreeValue(start), expected) << start;
    EXPECT_EQ(CIntSet().NextFreeValue(7), 7);

    const __int64 large[] = {5'000'000'000, INT64_MAX};
    EXPECT_EQ(CInt64Set(large, 2).NextFreeValue(large[0]), large[0] + 1);
    EXPECT_THROW(CInt64Set(large, 2).NextFreeValue(INT64_MAX), ERangeError);

    const TempFolder folder;
    // The older content is longer than the new, so a file that is not cut would keep its tail.
    set.SaveToFile(folder.Write(L"set.txt", "a longer, older content"));
    EXPECT_EQ(folder.Read(L"set.txt"), "1,2,3,5");

    CIntToStrMap texts;
    texts[2] = L"b";
    texts[1] = L"a";
    EXPECT_EQ(texts.GetDelimitedValues(L";"), L"a;b");
    EXPECT_TRUE(IsEqual(TBytes{1, 2}, TBytes{1, 2}) && !IsEqual(TBytes{1, 2}, TBytes{1, 2, 0}));
}

// Adds its letter to the log when destroyed, so the log shows both how often and in which order
// elements die.
struct Element : AElement {
    Element(std::string& log, char name) : log(log), name(name) {}
    ~Element() override { log += name; }
    std::string& log;
    char name;
};

TEST(Elements, LiveAsLongAsTheirContainerUnlessReplaced)
{
    std::string destroyed;
    // Lives on the stack, so the map must not delete it when another element takes its key. It
    // dies before the log does, after the last check.
    Element replaced(destroyed, 'r');
    {
        CElementVector vector;
        vector.AddElement(new Element(destroyed, 'a'));
        vector.AddElement(nullptr);
        vector.AddElement(new Element(destroyed, 'b'));
        EXPECT_EQ(vector.GetCount(), 3);

        // A key missing in child is looked up through middle in top; an entry of its own then
        // hides the inherited one.
        CElementMap top(nullptr), middle(&top), child(&middle);
        top.AddElement(L"x", &replaced);
        top.AddElement(L"x", new Element(destroyed, 't'));
        EXPECT_EQ(child[L"x"], top[L"x"]);
        EXPECT_EQ(child[L"X"], nullptr);
        child.AddElement(L"x", new Element(destroyed, 'c'));
        EXPECT_NE(child[L"x"], top[L"x"]);
    }
    // The maps go first, in reverse order of declaration, then the vector, which deletes from
    // front to back.
    EXPECT_EQ(destroyed, "ctab");
}

TEST(ObjectLinks, CallTheirPresentSubscribersOnly)
{
    int calls = 0;
    // A notification counts 1 and a change 10, so 11 means that each arrived exactly once.
    const auto notified = [&](ANotifyMessage*) { calls += 1; };
    const auto changed = [&](void* data) { calls += *static_cast<int*>(data); };
    AObjectLink link, silent;
    link.OnNotify = Bind(notified);
    link.OnChanged = Bind(changed);
    const auto callsFrom = [&](CObjectLinks& links) {
        int data = 10;
        links.Notify(nullptr);
        links.Changed(&data);
        return std::exchange(calls, 0);
    };
    {
        CObjectLinks first, second;
        first.Add(&silent);
        link.Subscribe(&first);
        // The link is already subscribed here; adding it again must not double its calls.
        first.Add(&link);
        second.Remove(&link);
        EXPECT_EQ(callsFrom(first), 11);
        // A link has one owner at a time, so this also takes it out of the first list.
        second.Add(&link);
        EXPECT_EQ(callsFrom(first), 0);
        EXPECT_EQ(callsFrom(second), 11);
        second.Enabled = false;
        EXPECT_EQ(callsFrom(second), 0);
        {
            // Ends its subscription when it is destroyed; otherwise the list would call a dead
            // object.
            AObjectLink brief;
            brief.OnNotify = link.OnNotify;
            brief.Subscribe(&first);
        }
        EXPECT_EQ(callsFrom(first), 0);
    }
    EXPECT_EQ(link.GetOwner(), nullptr);
}

} // namespace
