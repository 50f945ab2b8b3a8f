#include "foundation/containers/string_lists.h"
#include "foundation/text/binary_text.h"
#include "foundation/text/command_parameters.h"
#include "foundation/text/composing.h"
#include "foundation/text/delimited_text.h"
#include "foundation/text/editing.h"
#include "foundation/text/quoting.h"
#include "foundation/text/searching.h"
#include "foundation/text/text_builder.h"
#include "foundation/twins.h"
#include "platform/rtl/exceptions.h"

namespace {

using namespace std::string_view_literals;

TEST(Searching, FindsPositions)
{
    ForBothTwins([](auto text) {
        const auto abc = text("abcabc");
        EXPECT_EQ(BTL::CharPos(abc.c_str(), abc[3]), 3);
        EXPECT_EQ(BTL::Pos(abc, 'x'), 0);
        EXPECT_EQ(BTL::Pos(abc, "bc", -1), 2);
        EXPECT_EQ(BTL::Pos(abc, "bc", 3), 5);
        EXPECT_EQ(BTL::Pos(abc, "bc", 7), 0);
        EXPECT_EQ(BTL::PosIC(text("x\xC4z"), "\xE4Z"), 2);
        EXPECT_EQ(BTL::CharRPos(abc, 'a', -1), 4);
        EXPECT_EQ(BTL::CharRPos(abc, 'a', 3), 1);
        EXPECT_EQ(BTL::CharRPos(abc, 'a', 0), 0);
        EXPECT_EQ(BTL::RPos(abc, "bc", 5), 2);
        EXPECT_EQ(BTL::RPos(abc, "", -1), 0);
        EXPECT_EQ(BTL::RIPos(abc, "BC", 99), 5);
        EXPECT_EQ(BTL::CharUpperW(text("\xE4")[1]), text("\xC4")[1]);

        EXPECT_EQ(BTL::Pos_N2(text("&&&x"), '&'), 3);
        EXPECT_EQ(BTL::ShortCutPos(text("Save && &Exit"), '&'), 9);
        EXPECT_EQ(BTL::ShortCutPos(text("Save&"), '&'), 0);
        EXPECT_EQ(BTL::ClearShortCut(text("&Save &&& &Exit&"), '&'), text("Save && Exit"));
    });
    EXPECT_TRUE(BTL::BeginsWith(L"abc", L"bc", 2));
    EXPECT_FALSE(BTL::BeginsWith(L"abc", L"cd", 3));
    EXPECT_FALSE(BTL::BeginsWith(L"abc", L"a", 0));
    EXPECT_EQ(BTL::EndsWith(L"abcabc", L"bc"), 5);
    EXPECT_EQ(BTL::EndsWith(L"abc", L"BC"), 0);
    EXPECT_EQ(BTL::IEndsWith(L"abc", L"BC"), 2);
}

TEST(Searching, CutsAtTheEdgesOfTheText)
{
    const struct {
        int number;
        const char* left;
        const char* withoutLeft;
        const char* right;
        const char* withoutRight;
        const char* from;
        const char* before;
    } cases[] = {
        {-1, "", "abc", "", "abc", "abc", ""},
        {0, "", "abc", "", "abc", "abc", ""},
        {2, "ab", "c", "bc", "a", "bc", "a"},
        {4, "abc", "", "abc", "", "", "abc"},
    };
    ForBothTwins([&](auto text) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.number);
            std::array copies{text("abc"), text("abc"), text("abc")};
            EXPECT_EQ(BTL::LeftSubString(text("abc"), c.number), text(c.left));
            EXPECT_EQ(BTL::RightSubString(text("abc"), c.number), text(c.right));
            EXPECT_EQ(BTL::RightSubStringAt(text("abc"), c.number), text(c.from));
            EXPECT_EQ(BTL::DeleteLeft(copies[0], c.number), text(c.withoutLeft));
            EXPECT_EQ(BTL::DeleteRight(copies[1], c.number), text(c.withoutRight));
            EXPECT_EQ(BTL::DeleteRightAt(copies[2], c.number), text(c.before));
        }

        auto rest = text("a::b");
        EXPECT_EQ(BTL::ConsumeLeftSubString(rest, "::", true), text("a"));
        EXPECT_EQ(BTL::ConsumeLeftSubString(rest, ";", false), text(""));
        EXPECT_EQ(BTL::ConsumeLeftSubString(rest, ";", true), text(":b"));
        EXPECT_TRUE(rest.IsEmpty());
    });
}

TEST(Searching, ReadsWordsAndBrackets)
{
    const struct {
        const char* text;
        int start;
        bool skipBlanks;
        char open;
        char close;
        const char* content;
        int end;
    } cases[] = {
        {"f (a(b)c) x", 2, true, '(', ')', "a(b)c", 10},
        {R"((a\)b\\))", 1, false, '(', ')', R"(a)b\)", 9},
        {"f (a)", 1, true, '(', ')', "", 1},
        {"f 'a' 'b'", 1, false, '\'', '\'', "a", 6},
        {"(abc", 1, true, '(', ')', "", 6},
        {"f  ab c", 2, true, ' ', ' ', "ab", 7},
    };
    ForBothTwins([&](auto text) {
        for (const auto& c : cases) {
            int pos = c.start;
            EXPECT_EQ(BTL::GetSubString(text(c.text), pos, c.skipBlanks, c.open, c.close, '\\'), text(c.content));
            EXPECT_EQ(pos, c.end) << c.text;
        }
        EXPECT_EQ(BTL::DelimSubString2(text("a(b)c(d)"), '(', ')', 4), text("d"));
        EXPECT_EQ(BTL::DelimSubString(text("a|b"), '|', 1), text(""));
        EXPECT_THROW(BTL::DelimSubString(text("a"), '|', 0), ERangeError);
        EXPECT_EQ(BTL::DeleteSubStrings(text("x)a(b(c)d)e(f"), '(', ')'), text("x)a()e(f"));

        int pos = 1;
        const auto sql = text("select :id, :1, :n\xE4me2");
        for (const auto& [word, end] : {std::pair{":id", 11}, {"", 14}, {":n\xE4me2", 22}, {"", 22}}) {
            EXPECT_EQ(BTL::GetWord(sql, pos, ':'), text(word));
            EXPECT_EQ(pos, end);
        }
    });
    EXPECT_EQ(BTL::GetWord(UnicodeString(L":a\u0141"), ':'), L":a");
}

TEST(Editing, RemovesAndReplaces)
{
    ForBothTwins([](auto text) {
        EXPECT_EQ(BTL::ClearBlanks(text("\t a b\tc \n")), text("ab\tc"));
        EXPECT_EQ(BTL::CharReplace(text(",a,,"), ',', '.'), text(".a.."));
        EXPECT_EQ(BTL::ExchangeAll(text("aAa"), "a", "aa"), text("aaAaa"));
        EXPECT_EQ(BTL::ExchangeAll(text("abc"), "", "x"), text("abc"));
        EXPECT_EQ(BTL::Exchange1stSubStr(text("a-b-c"), "-", "+++", 6), text("a+++b-"));
        EXPECT_FALSE(BTL::IsQuotedStr(text("'"), '\''));
        EXPECT_EQ(BTL::ExtractQuotedStr(text("'"), '\''), text(""));
        EXPECT_EQ(BTL::ExtractQuotedStr(text("'a''b'"), '\''), text("a''b"));

        EXPECT_EQ(BTL::TransformToValidIdent(text("1st value%2"), '_'), text("_st_value_2"));
        EXPECT_EQ(BTL::TransformToValidIdent(text("1st value%"), 0), text("stvalue"));
        EXPECT_EQ(BTL::TransformToValidIdent(text("%%"), 0, "Field"), text("Field1"));
        EXPECT_EQ(BTL::TransformToValidIdent(text(""), '_', "Field"), text("Field2"));

        BTL::CStringList lines(L"aa,b,ca");
        BTL::Exchange1stSubStrs(lines, text("a"), "x", 0);
        EXPECT_EQ(lines.GetCommaText(), L"xa,b,cx");
    });
    EXPECT_EQ(BTL::Exchange1stSubStrIC(L"One TWO two", L"two", L"2", 0), L"One 2 two");
    EXPECT_EQ(BTL::ExchangeAll(LR"(a='a"' "a" a)", L"a", L"b", LR"('")"), LR"(b='a"' "a" b)");
    EXPECT_EQ(BTL::DelDelimitedSubStrings(L"a /* x /* '*/' */ z */ '/*' */b", L"/*", L"*/", L"'"), L"a  '/*' */b");
}

TEST(Editing, ExpandsMacros)
{
    const char* const cases[][4] = {
        {"a=SQR(b)+SQR(c)", "SQR(x)", "(%x*%x)", "a=(b*b)+(c*c)"},
        {"F(1, 2) F(3)", "F(a,b)", "%b-%a", "2-1 %b-3"},
        {"F(1) F(2", "F(x)", "F(%x%x)", "F(11) F(2"},
        {"PI*PI", "PI", "3", "3*3"},
    };
    ForBothTwins([&](auto text) {
        for (const auto& [input, head, body, expected] : cases)
            EXPECT_EQ(BTL::ApplyMacro(text(input), head, body), text(expected));
    });
}

TEST(Quoting, EscapesReadBack)
{
    ForBothTwins([](auto text) {
        const auto plain = text("C:\\new\t'\"\r\n");
        EXPECT_EQ(BTL::InsertEscapeSequences(plain), text(R"(C:\\new\t'"\r\n)"));
        EXPECT_EQ(BTL::InsertEscapeSequences2(plain), text(R"(C:\\new\t\'\"\r\n)"));
        EXPECT_EQ(BTL::ApplyEscapeSequences(BTL::InsertEscapeSequences(plain)), plain);
        EXPECT_EQ(BTL::ApplyEscapeSequences2(BTL::InsertEscapeSequences2(plain)), plain);
        EXPECT_EQ(BTL::ApplyEscapeSequences(text(R"(\x\'\)")), text(R"(\x\'\)"));
        EXPECT_EQ(BTL::SQLValueDelim(text("it's")), text("it''s"));
    });
}

TEST(Quoting, SplitsSqlIntoTokens)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"SELECT a.b, 'it''s' FROM [t 1] WHERE x<=1.5e3  ", L"SELECT|a.b|, |'it''s'|FROM|[t 1]|WHERE|x|<=|1.5e3"},
        {L"x<=-1", L"x|<=-|1"},
        {L"\"a b\"='open", L"\"a b\"|=|'open"},
        {L"[open", L"[ope|n"},
        {L"a $", L"a"},
    };
    for (const auto& [sql, expected] : cases) {
        UnicodeString tokens;
        int pos = 1;
        for (UnicodeString token; !(token = BTL::GetNextSqlToken(sql, pos)).IsEmpty(); pos += token.Length())
            BTL::AddString(tokens, token, L"|");
        EXPECT_EQ(tokens, expected);
    }
}

TEST(Quoting, CsvFieldsKeepTheirColumns)
{
    const std::pair<std::vector<UnicodeString>, const wchar_t*> cases[] = {
        {{L"ID", L"ID", L"a;b", L"a\"b"}, LR"("ID";ID;"a;b";"a""b")"},
        {{L"", L"", L"x"}, LR"("";;x)"},
        {{L"a\nb", L"c\r"}, L"\"a\nb\";\"c\r\""},
    };
    for (const auto& [fields, expected] : cases) {
        UnicodeString line;
        for (const UnicodeString& field : fields)
            BTL::AddCSVString(line, field, L';');
        EXPECT_EQ(line, expected);
    }
}

TEST(Composing, FitsAndPads)
{
    ForBothTwins([](auto text) {
        auto line = text("abc \t");
        BTL::TrimEnd(line);
        BTL::ReduceLength(line, -1);
        BTL::ReduceLength(line, 2);
        EXPECT_EQ(BTL::AddString(line, "", ";"), text("ab;"));
        EXPECT_EQ(BTL::ConcatenateStrings(text(R"(C:\dir\sub)"), R"(\file.txt)", 15, "..."),
                  text(R"(C:\...\file.txt)"));
        EXPECT_EQ(BTL::ConcatenateStrings(text("ab"), "cd", 4, "..."), text("abcd"));
        EXPECT_EQ(BTL::FillString(text("a"), 3, '.'), text("a.."));
        EXPECT_EQ(BTL::FillStringLeft(text("abc"), 2, '.'), text("abc"));
        EXPECT_EQ(BTL::InsertNumber(text("Item###"), "###", 5), text("Item005"));
        EXPECT_EQ(BTL::InsertNumber(text("Nr. "), "#", 12), text("Nr. 12"));
    });
    EXPECT_EQ(BTL::ShrinkString(L"abcdef", 4, L"..."), L"abcd...");
    EXPECT_EQ(BTL::ShrinkString(L"abcdef", 6, L"..."), L"abcdef");
    EXPECT_EQ(BTL::StrCatW(L"a", L"", L", "), L"a");
    EXPECT_EQ(BTL::FillNumberLeftW(-7, 1000), L"-0007");
    EXPECT_EQ(BTL::FillNumberLeftW(INT32_MIN, 9), L"-2147483648");
    EXPECT_EQ(BTL::FillNumberLeftA(5, 99), "05");

    BTL::CStringBuilder builder;
    EXPECT_EQ(builder.LastChar(), 0);
    builder << "\xE4" << UnicodeString(L"b") << L'c';
    EXPECT_EQ(builder.ToString(), L"\u00E4bc");
    EXPECT_EQ(builder.LastChar(), L'c');
}

TEST(Composing, FormatsStringResources)
{
    constexpr int kId = 4711;
    EXPECT_EQ(BTL::LoadSPrintf(kId, 3, L"tests"), L"3 tests passed");
    EXPECT_EQ(BTL::LoadSPrintfA(kId, 3, "tests"), "3 tests passed");
    EXPECT_EQ(BTL::LoadSPrintf(kId + 1), L"");
}

TEST(CommandParameters, TellsACommandFromALongerOne)
{
    ForBothTwins([](auto text) {
        EXPECT_EQ(BTL::GetCommandPosition(text("/fx /f2"), "/f"), 0);
        EXPECT_EQ(BTL::GetCommandPosition(text("/file /f"), "/f"), 7);

        auto line = text("/file (a b) /f () /x");
        EXPECT_EQ(BTL::CutCommandParameter(line, "/f", '(', ')', 0), text(""));
        EXPECT_EQ(BTL::GetCommandParameter(line, "/file", '(', ')', 0), text("a b"));
        EXPECT_EQ(BTL::CutCommandParameter(line, "/file", '(', ')', 0), text("a b"));
        EXPECT_TRUE(BTL::CutCommand(line, "/x"));
        EXPECT_FALSE(BTL::CutCommand(line, "/x"));
        EXPECT_EQ(line, text(" /f () "));
    });

    UnicodeString line = L"/f () /x";
    UnicodeString parameter = L"old";
    EXPECT_FALSE(BTL::GetCommandParameter2(parameter, line, L"/g", '(', ')', 0));
    EXPECT_EQ(parameter, L"old");
    EXPECT_TRUE(BTL::CutCommand(line, parameter, L"/f", '(', ')', 0));
    EXPECT_EQ(parameter, L"");
    EXPECT_EQ(line, L" /x");
}

TEST(DelimitedText, JoinsAndSplits)
{
    ForBothTwins([](auto text) {
        BTL::CStringList lines(L"old");
        BTL::SetDelimitedTextEx(lines, text(R"( "a;""b" ;; c d;)"), ';', '"');
        EXPECT_EQ(BTL::GetDelimitedText(lines, text("|")), text(R"(a;"b||c|d)"));
        EXPECT_EQ(BTL::GetDelimitedTextEx(lines, text(";")[1], text("\"")[1]), text(R"("a;""b";;c;d)"));
        EXPECT_EQ(BTL::LinesToCommaText(text("a b\r\nc")), text(R"("a b",c)"));
        EXPECT_EQ(BTL::LinesToCommaText(text("a b\nc")), text("a b\nc"));
    });
    EXPECT_EQ(BTL::CommaTextA(BTL::CStringList(2)), ",");
    EXPECT_EQ(BTL::CommaText(nullptr), L"");
}

TEST(DelimitedText, ReadsVersionNumbers)
{
    using Numbers = std::array<unsigned, 4>;
    const std::tuple<const wchar_t*, bool, Numbers> cases[] = {
        {L"2.10.0.15", true, {2, 10, 0, 15}}, {L" 3.1 ", true, {3, 1, 0, 0}},      {L"", true, {}},
        {L"2.x", false, {2, 0, 0, 0}},        {L"1.2.3.4.5", false, {1, 2, 3, 4}},
    };
    for (const auto& [text, valid, expected] : cases) {
        Numbers n{9, 9, 9, 9};
        EXPECT_EQ(BTL::VersionStrToVersionNos(text, n[0], n[1], n[2], n[3]), valid) << text;
        EXPECT_EQ(n, expected) << text;
    }
}

TEST(BinaryText, EveryByteReadsBackFromEveryForm)
{
    AnsiString bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    EXPECT_EQ(BTL::HexToBinaryData(BTL::BinaryDataToHexW(bytes)), bytes);
    EXPECT_EQ(BTL::StringToBinaryDataA(BTL::BinaryDataToStringA(bytes)), bytes);
    EXPECT_EQ(BTL::StringToBinaryDataW(BTL::BinaryDataToStringW(bytes)), bytes);
    EXPECT_EQ(BTL::UTF8ToBinaryData(BTL::BinaryDataToUTF8(bytes)), bytes);

    EXPECT_EQ(BTL::BinaryDataToHexA("\0\xAB"sv), "00ab");
    EXPECT_EQ(BTL::BinaryDataToStringW("\0A\x80"sv), L"\1!A\x80");
    EXPECT_EQ(BTL::BinaryDataToUTF8("\x80"), "\xC2\x80");
    ForBothTwins([](auto text) {
        char buffer[] = "...";
        EXPECT_EQ(BTL::HexToBinaryData(text("4A4z43"), buffer, 2), 4);
        EXPECT_STREQ(buffer, "J@.");
        EXPECT_EQ(BTL::HexToBinaryData(text("41b"), buffer, 3), 3);
        EXPECT_STREQ(buffer, "A@.");
    });
}

} // namespace
