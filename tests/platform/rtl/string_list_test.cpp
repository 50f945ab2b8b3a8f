#include "platform/rtl/string_list.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/streams.h"
#include "support/environment.h"

#include <gmock/gmock.h>

namespace {

using Lines = std::vector<UnicodeString>;

Lines LinesOf(const TStrings& list)
{
    Lines lines;
    for (const UnicodeString& line : list)
        lines.push_back(line);
    return lines;
}

TEST(StringList, ReadsCommaTextAndWritesItSoThatItReadsBack)
{
    const std::pair<const wchar_t*, Lines> cases[] = {
        {L"", {}},
        {L"\"\"", {L""}},
        {L"a, b c", {L"a", L"b", L"c"}},
        {L",a,,", {L"", L"a", L"", L""}},
        {L"\"a, \"\"b\"\"\",\"x\ny\"", {L"a, \"b\"", L"x\ny"}},
        {L"\"open", {L"open"}},
    };
    for (const auto& [text, lines] : cases) {
        TStringList list;
        list.SetCommaText(text);
        EXPECT_EQ(LinesOf(list), lines) << text;
        list.SetCommaText(list.GetCommaText());
        EXPECT_EQ(LinesOf(list), lines) << text;
    }
}

TEST(StringList, SplitsTextAtEveryKindOfLineEnd)
{
    TStringList list;
    list.SetText(L"a=1\r\n\nb\rC=x=y\n");
    EXPECT_EQ(list.GetText(), L"a=1\r\n\r\nb\r\nC=x=y\r\n");
    EXPECT_EQ(list.GetValue(L"c"), L"x=y");
    EXPECT_EQ(list.IndexOfName(L"b"), -1);
    EXPECT_THAT([&] { list.GetString(4); }, testing::ThrowsMessage<EStringListError>(testing::HasSubstr("4")));
}

TEST(StringList, ASortedListFollowsItsRuleForDuplicates)
{
    TStringList list;
    list.SetCommaText(L"z,Ä,b");
    list.SetSorted(true);
    EXPECT_EQ(list.Add(L"B"), 1);
    EXPECT_EQ(list.GetCommaText(), L"Ä,b,z");
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add(L"Z"), EStringListError);
    EXPECT_THROW(list.Insert(0, L"y"), EStringListError);
    list.SetDuplicates(dupAccept);
    list.Add(L"z");
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.IndexOf(L"Z"), 2);
}

TEST(StringList, AnOwningListDeletesEachObjectOnce)
{
    struct Counted : TObject {
        explicit Counted(int& count) : alive(++count) {}
        ~Counted() override { --alive; }
        int& alive;
    };
    int alive = 0;
    {
        TStringList list(true);
        for (const auto* text : {L"a", L"b", L"c"})
            list.AddObject(text, new Counted(alive));
        list.SetObject(0, list.GetObject(0));
        list.SetObject(1, new Counted(alive));
        list.Delete(2);
        list.Assign(&list);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(StringList, AFileIsReadInTheEncodingThatItsMarkNames)
{
    const TempFolder folder;
    TStringList list;
    for (const TEncoding* encoding : {TEncoding::Default(), TEncoding::UTF8(), TEncoding::Unicode()}) {
        list.SetText(L"Gerät\n€");
        list.SaveToFile(folder / L"list", encoding);
        list.LoadFromFile(folder / L"list");
        EXPECT_EQ(LinesOf(list), (Lines{L"Gerät", L"€"}));
    }
}

} // namespace
