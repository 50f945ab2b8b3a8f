/*
 * Checks reading, writing and positioning on framework streams, standard streams and files by
 * comparing exact bytes, values and positions. Many tests run a chain of calls on one stream,
 * where each call starts at the position that the one before left, so a step that is added,
 * removed or moved changes what later lines must expect. Literals with embedded zeros carry the sv
 * suffix, since a plain literal would end at the first zero.
 */
#include "foundation/twins.h"
#include "platform/rtl/exceptions.h"
#include "settings/streams/character_streams.h"
#include "settings/streams/std_stream_utilities.h"
#include "settings/streams/typed_streams.h"
#include "support/environment.h"

#include <sstream>

namespace {

using namespace std::string_view_literals;

/// A memory stream with these bytes, at position 0.
struct Bytes : BTL::CMemoryStream {
    explicit Bytes(std::string_view content = {})
    {
        WriteAll(content);
        get()->SetPosition(0);
    }
};

/// Runs a generic check on a framework stream and on a standard stream, each with this content.
template <typename Check>
void OnBothKindsOfStream(std::string_view content, Check check)
{
    const Bytes bytes(content);
    TStream* stream = bytes;
    check(stream);
    // Braces are needed: with parentheses this would declare a function that takes a string named
    // content.
    std::istringstream standard{std::string(content)};
    check(standard);
}

TEST(StreamUtilities, OpensFilesByMode)
{
    const TempFolder folder;
    const UnicodeString path = folder / L"file.txt";
    EXPECT_THROW(BTL::CreateFileStream(path, BTL::fomWrite, BTL::fsmDenyNone), EFOpenError);
    // The steps build on each other in one file. Append turns ab into abc, write puts x over the
    // first byte and keeps the rest, giving xbc, and create drops everything before writing y.
    const std::tuple<BTL::EFileOpenMode, const char*, const char*> steps[] = {
        {BTL::fomAppend, "ab", "ab"},
        {BTL::fomAppend, "c", "abc"},
        {BTL::fomWrite, "x", "xbc"},
        {BTL::fomCreate, "y", "y"},
    };
    for (const auto& [mode, text, content] : steps) {
        BTL::WriteString(BTL::CreateFileStream(path, mode, BTL::fsmDenyNone).get(), text);
        EXPECT_EQ(BTL::LoadStringFromFile(path), content);
    }

    const auto reader = BTL::CreateFileStream(path, BTL::fomRead, BTL::fsmDenyWrite);
    EXPECT_THROW(BTL::WriteEndOfLine(reader.get()), EWriteError);
    EXPECT_THROW(BTL::SaveStringToFile(path, "z"), EFCreateError);
    EXPECT_EQ(BTL::LoadStringFromFile(path), "y");
}

TEST(StreamUtilities, ReadsUpToDelimiters)
{
    OnBothKindsOfStream("a;b\0skip\n \t\xC3\xA4;xy"sv, [](auto& stream) {
        EXPECT_EQ(BTL::ReadStringUntil(stream, ';'), "a");
        EXPECT_EQ(BTL::ReadStringUntil(stream, '\0'), "b");
        BTL::SkipLine(stream);
        BTL::SkipWhitespaces(stream);
        EXPECT_EQ(BTL::GetSize(stream), 16);
        EXPECT_EQ(BTL::ReadStringUntil(stream, ';'), "\xC3\xA4");
        EXPECT_EQ(BTL::ReadBytes(stream, 4), "xy\0"sv);
        EXPECT_EQ(BTL::ReadStringUntil(stream, ';'), "");
        // Counting begins at the start although the stream is at its end. The only line feed has
        // offset 8, so -1 finds it, while a limit of 8 covers offsets 0 to 7 and finds none.
        EXPECT_EQ(BTL::CountLines(stream, -1), 1);
        EXPECT_EQ(BTL::CountLines(stream, 8), 0);
    });

    const Bytes bytes("a--->b,c\nd\r\nA\1;\0e"sv);
    // The third dash breaks off a match that began at the first, yet belongs to the one that began
    // at the second. Starting afresh after the mismatch would miss the delimiter.
    EXPECT_EQ(BTL::ReadStringUntil(bytes, "-->"), "a-");
    EXPECT_EQ(BTL::ReadStringUntil2(bytes, ';', ','), "b");
    EXPECT_EQ(BTL::ReadLine(bytes), "c\nd");
    // Read as 16-bit little-endian units, the bytes 41 01 are U+0141 and 3B 00 is the semicolon.
    EXPECT_EQ(BTL::ReadNextDelimitedUnicodeText(bytes, L';'), L"\u0141");
    EXPECT_EQ(BTL::PeekChar(bytes), 'e');
    EXPECT_FALSE(BTL::ReadUntil(bytes, 'x'));
    EXPECT_TRUE(BTL::Eof(bytes));
    bytes->SetPosition(0);
    BTL::SkipBytes(bytes, 100);
    EXPECT_EQ(BTL::ReadChar(bytes), 'e');
}

TEST(StreamUtilities, ReadsIntegers)
{
    OnBothKindsOfStream("x-12-9000000000,- - ", [](auto& stream) {
        // At x, ReadIntegerUnget gives its default and leaves the x; ReadIntegerDef gives its
        // default and uses the x up, so that -12 comes next.
        EXPECT_EQ(BTL::ReadIntegerUnget(stream, 7), 7);
        EXPECT_EQ(BTL::ReadIntegerDef(stream, 8), 8);
        EXPECT_EQ(BTL::ReadIntegerUnget(stream, 7), -12);
        EXPECT_EQ(BTL::ReadInt64Unget(stream, 7), 9'000'000'000);
        EXPECT_THROW(BTL::ReadInteger(stream), EConvertError);
        EXPECT_EQ(BTL::ReadInt64(stream), 0);
        EXPECT_EQ(BTL::ReadInt64Unget(stream, 7), 7);
        EXPECT_EQ(BTL::ReadStringUntil(stream, ';'), "");
    });
}

TEST(StreamUtilities, ShowsTheCurrentLineWithoutMoving)
{
    constexpr auto kContent = "ab\r\ncd\r\nef"sv;
    // The line breaks take offsets 2 and 3, and 6 and 7. Position 3, on the line feed, still
    // belongs to ab. The function for standard streams splits at line feeds only, so it keeps the
    // carriage return.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "ab", "ab\r"}, {3, "ab", "ab\r"}, {4, "cd", "cd\r"}, {5, "cd", "cd\r"}, {10, "ef", "ef"},
    };
    for (const auto& [position, line, standardLine] : cases) {
        const Bytes bytes(kContent);
        bytes->SetPosition(position);
        EXPECT_EQ(BTL::GetCurrStrLine(bytes), line);
        EXPECT_EQ(bytes->GetPosition(), position);

        std::istringstream standard{std::string(kContent)};
        BTL::SkipBytes(standard, position);
        EXPECT_EQ(BTL::GetCurU8StrLine(standard), standardLine);
        EXPECT_EQ(BTL::GetReadPosition(standard), position);
    }
}

TEST(TypedStreams, BinaryLayout)
{
    Bytes stream("to be replaced by something that is shorter than this");
    stream.WriteAll("");
    stream.WriteBool(true);
    stream.WriteInteger(-2);
    stream.WriteDouble(1.0);
    stream.WriteString("abc");
    stream.WriteString("");
    stream.WriteBytes({2, 255});
    // One byte for the bool, four for -2 and eight for 1.0, low byte first, then each string after
    // its four-byte length. WriteBytes adds no length, so 2 and 255 stand alone at the end.
    EXPECT_EQ(stream.ReadAll(), "\1\xFE\xFF\xFF\xFF\0\0\0\0\0\0\xF0\x3F\3\0\0\0abc\0\0\0\0\2\xFF"sv);

    stream->SetPosition(1);
    EXPECT_EQ(stream.ReadInteger(), -2);
    EXPECT_EQ(stream.ReadDouble(), 1.0);
    EXPECT_EQ(stream.ReadString(), "abc");
    EXPECT_EQ(stream.ReadString(), "");
    EXPECT_TRUE(stream.ReadBool());
    EXPECT_EQ(stream.ReadBytes(1LL << 40), TBytes{255});
    EXPECT_THROW(stream.ReadChar(), EReadError);

    for (const auto damaged : {"\xFF\xFF\xFF\xFFxyz"sv, "\xFF\xFF\xFF\x7Fxyz"sv, "\4\0\0\0xyz"sv})
        EXPECT_THROW(Bytes(damaged).ReadString(), EReadError);
}

TEST(TypedStreams, LinesAndWords)
{
    Bytes stream;
    // This text already ends in a line break and gets no second one. It takes 5 bytes, which puts
    // c at offset 5, name2 at 9 and last at 15.
    stream.WriteLine("a\0b\r\n"sv);
    stream.WriteLine("c;  name2 last");
    stream->SetSize(stream->GetSize() - 2);
    stream->SetPosition(0);

    bool atLineFeed = false;
    EXPECT_EQ(stream.ReadLineUntil(';', atLineFeed), "a\0b"sv);
    EXPECT_TRUE(atLineFeed);
    EXPECT_EQ(stream.ReadLineUntil(';', atLineFeed), "c");
    EXPECT_FALSE(atLineFeed);
    for (const auto& [word, offset] : {std::pair{"name2", 9}, {"last", 15}, {"", 19}}) {
        int wordPos = 0;
        EXPECT_EQ(stream.ReadWord(wordPos), word);
        EXPECT_EQ(wordPos, offset);
    }
}

TEST(TypedStreams, SearchesAndCopies)
{
    Bytes source("aaabXYXYZc");
    EXPECT_EQ(source.Search("aab", 0), 1);
    // The match at 1 left the position behind it, at 4; -1 searches from there, and an empty text
    // matches on the spot.
    EXPECT_EQ(source.Search("", -1), 4);

    Bytes target;
    EXPECT_EQ(target.LoadTill(source, TBytes{'X', 'Y', 'Z'}), 5);
    target.LoadRest(source);
    target.LoadRest(source);
    EXPECT_EQ(target.ReadAll(), "XYXYZc");

    source->SetPosition(0);
    EXPECT_EQ(target.LoadTill(source, 'b'), 4);
    EXPECT_EQ(source.Search("cd", -1), -1);
    EXPECT_TRUE(BTL::Eof(source));
    EXPECT_EQ(target.CopyFrom(source, 0), 10);

    const BTL::CStringStream text(L"\u0141", TEncoding::UTF8(), false);
    EXPECT_EQ(BTL::CStringStream(text).ReadAll(), "\xC5\x81");
}

TEST(TypedStreams, ByteOrderMarks)
{
    const TempFolder folder;
    const std::pair<BTL::EUnicodeFileType, std::string_view> marks[] = {
        {BTL::uftNone, ""},
        {BTL::uftUTF8, "\xEF\xBB\xBF"},
        {BTL::uftUTF16BE, "\xFE\xFF"},
        {BTL::uftUTF16LE, "\xFF\xFE"},
        {BTL::uftUTF32BE, "\0\0\xFE\xFF"sv},
        {BTL::uftUTF32LE, "\xFF\xFE\0\0"sv},
    };
    // FF FE with one zero is still the UTF-16 mark, one byte short of the UTF-32 mark FF FE 00 00.
    for (const auto& [type, bytes] : marks) {
        BTL::CFileStream(folder / L"text", fmCreate).WriteUnicodeFileType(type);
        EXPECT_EQ(folder.Read(L"text"), bytes);
        // The zero must not complete a longer mark.
        EXPECT_EQ(BTL::CFileStream(folder.Write(L"text", std::string(bytes) + '\0')).ReadUnicodeFileType(), type);
    }
}

TEST(CharacterStreams, NumbersReadBackInEveryLocale)
{
    InBothLocales([] {
        BTL::COutStream out;
        out << short{-12} << ' ' << -3.25 << ' ' << true << ' ' << UINT64_MAX << ' ' << 0.1f << L" \u00E4";
        out.Write_VA(L"%s", L"b").Write_VA("%d\3hidden", 1);
        // 0.1f shows the float's own value at 15 significant digits. The literal is split because
        // b1 would otherwise be read as part of the hex escape.
        EXPECT_EQ(out.str(0), "-12 -3.25 1 18446744073709551615 0.100000001490116 \xE4"
                              "b1");

        int integer = 0;
        double number = 0;
        bool flag = false;
        unsigned __int64 large = 0;
        float single = 0;
        UnicodeString word;
        BTL::CInStream in(out.str(0));
        in >> integer >> number >> flag >> large >> single >> word;
        EXPECT_EQ(std::tie(integer, number, flag, large, single, word),
                  std::tuple(-12, -3.25, true, UINT64_MAX, 0.1f, UnicodeString(L"\u00E4b1")));
        // Reading the last word up to the end leaves the state good; only the next read, which
        // finds nothing, sets eof and empties the word.
        EXPECT_TRUE(in.good());
        EXPECT_TRUE((in >> word).eof());
        EXPECT_EQ(word, L"");
    });
}

TEST(CharacterStreams, NumberReadersSetTheState)
{
    using Ios = std::ios_base;
    // Each case gives the text, the value, the state and the position afterwards. A failed read
    // replaces the 99 with 0, except that -5 is stored wrapped around, as 4294967291. 1.5 is used
    // up to the space, while x is left unread.
    const std::tuple<const char*, unsigned, Ios::iostate, int> cases[] = {
        {"  42 a", 42, Ios::goodbit, 4}, {"7", 7, Ios::eofbit, 1},      {"x", 0, Ios::failbit, 0},
        {"1.5 ", 0, Ios::failbit, 3},    {"-5 ", -5u, Ios::failbit, 2}, {" ", 0, Ios::eofbit | Ios::failbit, 1},
    };
    for (const auto& [text, expected, state, position] : cases) {
        SCOPED_TRACE(text);
        BTL::CInStream in{AnsiString(text)};
        unsigned value = 99;
        in >> value;
        EXPECT_EQ(value, expected);
        EXPECT_EQ(in.rdstate(), state);
        EXPECT_EQ(in.tellg(), position);
    }
}

TEST(CharacterStreams, ReadsIntoBuffers)
{
    BTL::CInStream in(AnsiString("abcdef\ngh;i\nj\nk;\xFFl"));
    char buffer[10];
    const auto got = [&] { return std::pair<std::string, int>(buffer, in.gcount()); };
    in.getline(buffer, 4);
    EXPECT_THAT(got(), testing::Pair("abc", 3));
    in.getline(buffer, 10);
    EXPECT_THAT(got(), testing::Pair("def", 4));
    in.get(buffer, 10, ';');
    EXPECT_THAT(got(), testing::Pair("gh", 2));
    EXPECT_EQ(in.peek(), ';');
    in.get(buffer, 10);
    EXPECT_THAT(got(), testing::Pair(";i", 3));
    in.DoReadUntil(buffer, 10, ';', false);
    EXPECT_EQ(std::string_view(buffer, in.gcount()), "j\nk");
    // The byte FF comes back as -1, the same value as an end of stream, so only the state tells
    // them apart.
    EXPECT_EQ(in.get(), -1);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(in.read(buffer, 2).rdstate(), std::ios_base::eofbit | std::ios_base::failbit);
    EXPECT_EQ(in.seekg(-2, std::ios_base::end).tellg(), 16);
}

TEST(CharacterStreams, WorkOnFiles)
{
    const TempFolder folder;
    const UnicodeString path = folder.Write(L"text", "a longer, older content");
    BTL::CFileOutStream(path).WriteLine("a").WriteLine(L"\u00E4");
    BTL::CFileOutStream(path, BTL::fomAppend, BTL::fsmDenyNone) << 5;
    EXPECT_EQ(folder.Read(L"text"), "a\r\n\xE4\r\n5");
    EXPECT_EQ(BTL::CFileInStream(path).get(), 'a');

    // Both streams stay open together, hence the share modes. Writing to the first only sets
    // failbit, whereas reading from the second raises and sets badbit.
    BTL::CFileOutStream readOnly(path, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(readOnly.put('x').rdstate(), std::ios_base::failbit);
    BTL::CFileInStream writeOnly(path, fmOpenWrite | fmShareDenyNone);
    EXPECT_THROW(writeOnly.get(), EReadError);
    EXPECT_EQ(writeOnly.rdstate(), std::ios_base::badbit);
}

} // namespace
