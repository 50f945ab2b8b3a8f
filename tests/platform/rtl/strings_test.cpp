#include "platform/rtl/strings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_builder.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>

using namespace std::literals;

namespace {

TEST(Strings, EveryChangeLeavesCopiesAlone)
{
    const std::pair<void (*)(UnicodeString&), std::wstring_view> cases[] = {
        {[](UnicodeString& s) { s[2] = L'x'; }, L"axcd"},
        {[](UnicodeString& s) { s.data()[0] = L'x'; }, L"xbcd"},
        {[](UnicodeString& s) { s += L'e'; }, L"abcde"},
        {[](UnicodeString& s) { s = std::move(s) + L"e"; }, L"abcde"},
        {[](UnicodeString& s) { s.SetLength(2); }, L"ab"},
        {[](UnicodeString& s) { s.SetLength(5); }, L"abcd\0"sv},
        {[](UnicodeString& s) { s.Delete(2, INT32_MAX); }, L"a"},
        {[](UnicodeString& s) { s.Delete(2, 2).Delete(0, 1).Delete(3, 1); }, L"ad"},
        {[](UnicodeString& s) { s.Insert(L"x", 3).Insert(L"<", -1).Insert(L">", 99); }, L"<abxcd>"},
        {[](UnicodeString& s) { s.Insert(s, 2); }, L"aabcdbcd"},
        {[](UnicodeString& s) { s = s.view().substr(1); }, L"bcd"},
        {[](UnicodeString& s) { s.Append(s).Append(s.view().substr(1)); }, L"abcdabcdbcdabcd"},
    };
    const UnicodeString original = L"abcd";
    for (const auto& [change, expected] : cases) {
        UnicodeString copy = original;
        EXPECT_EQ(copy.c_str(), original.c_str());
        change(copy);
        EXPECT_EQ(copy, expected);
        EXPECT_EQ(copy.c_str()[copy.Length()], 0);
        EXPECT_EQ(original, L"abcd");
    }
}

TEST(Strings, PositionsCountFromOne)
{
    const UnicodeString text = L"a.b.c";
    EXPECT_EQ(text[1], L'a');
    EXPECT_THROW(text[0], ERangeError);
    EXPECT_THROW(text[6], ERangeError);
    EXPECT_THROW(UnicodeString()[1], ERangeError);
    EXPECT_EQ(text.Pos(L".b"), 2);
    EXPECT_EQ(text.Pos(L'.', 3), 4);
    EXPECT_EQ(text.Pos(L""), 0);
    EXPECT_EQ(text.LastDelimiter(L"a."), 4);
    EXPECT_EQ(text.SubString(3, 99), L"b.c");
    EXPECT_EQ(text.SubString(0, 2), L"a.");
    EXPECT_EQ(text.SubString(6, 1), L"");
    EXPECT_EQ(text.SubString(2, -1), L"");
    EXPECT_EQ(UnicodeString().SubString(0, 1), L"");
}

TEST(Strings, ConvertBetweenCodePages)
{
    const UnicodeString text = L"ü€\0\U0001F50C"sv;
    const UTF8String utf8(text);
    EXPECT_EQ(utf8, "\xC3\xBC\xE2\x82\xAC\0\xF0\x9F\x94\x8C"sv);
    EXPECT_EQ(UnicodeString(utf8), text);
    EXPECT_EQ(AnsiString(L"ü€中"), "\xFC\x80?");
    EXPECT_EQ(UTF8String(AnsiString("\xFC")), "\xC3\xBC");
    EXPECT_EQ(UnicodeString("\xFC"), L"ü");
    EXPECT_EQ(Widen("a\xFF", kUtf8CodePage), L"a\uFFFD");
    EXPECT_EQ(UnicodeString(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(AnsiString(" \t\xE4\r\n").Trim().UpperCase(), "\xC4");
}

TEST(Strings, CompareAndHashByContent)
{
    EXPECT_LT(UnicodeString(L"Z"), L"a");
    EXPECT_LT(AnsiString("z"), AnsiString("\xE4"));
    EXPECT_NE(UnicodeString(L"a\0b"sv), L"a");
    EXPECT_TRUE(std::unordered_set<UnicodeString>{L"ab"}.contains(L"a" + UnicodeString(L"b")));
}

TMemoryManagerEx gPlainManager;
std::atomic<int> gAllocations;
std::atomic<int> gFrees;

TEST(Strings, GrowInFewBlocksOfTheMemoryManagerAndAreSharedByThreads)
{
    GetMemoryManager(gPlainManager);
    const ScopeExit restore([] { SetMemoryManager(gPlainManager); });
    TMemoryManagerEx counting = gPlainManager;
    counting.GetMem = [](std::size_t size) { return ++gAllocations, gPlainManager.GetMem(size); };
    counting.FreeMem = [](void* block) { return ++gFrees, gPlainManager.FreeMem(block); };
    SetMemoryManager(counting);
    {
        UnicodeString text;
        for (int i = 0; i < 100'000; ++i)
            text += L'x';
        const auto copyOften = [&text] {
            for (int i = 0; i < 200'000; ++i)
                const UnicodeString copy = text;
        };
        const std::jthread first(copyOften), second(copyOften);
    }
    EXPECT_GT(gAllocations, 0);
    EXPECT_LT(gAllocations, 40);
    EXPECT_EQ(gFrees, gAllocations);
    EXPECT_THROW(UnicodeString().SetLength(INT32_MAX), std::bad_alloc);
}

TEST(Strings, BuilderKeepsEarlierResults)
{
    TStringBuilder builder(16);
    const UnicodeString first = builder.Append(L"ab").ToString();
    EXPECT_EQ(builder.Append(L'c').ToString(), L"abc");
    EXPECT_EQ(builder.GetChar(builder.GetLength() - 1), L'c');
    EXPECT_EQ(first, L"ab");
}

TEST(Exceptions, TellTheirCurrentMessageInUtf8)
{
    EReadError error(L"first");
    error.Message = L"Prüfung";
    EXPECT_STREQ(static_cast<const std::exception&>(error).what(), "Pr\xC3\xBC"
                                                                   "fung");
}

} // namespace
