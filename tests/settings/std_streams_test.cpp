#include "platform/rtl/exceptions.h"
#include "settings/streams/std_stream_adapters.h"
#include "settings/streams/token_readers.h"
#include "support/environment.h"
#include "support/printers.h"

#include <random>
#include <sstream>

using namespace BTL;

namespace {

TEST(StdStreamAdapters, ReadAndSeekLikeAStandardStream)
{
    std::minstd_rand random;
    std::string bytes(900, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    const TempFolder folder;
    CStdInFileStream adapter(folder.Write(L"bytes", bytes));
    std::istringstream model(bytes);

    for (int step = 0; step < 3000; ++step) {
        const int action = random() % 4;
        const int amount = random() % (random() % 2 ? 8 : 400);
        const auto perform = [&](std::istream& stream) {
            std::string read(amount, '\0');
            if (action == 0 && stream.read(read.data(), amount) && amount > 0)
                stream.unget();
            else if (action == 1)
                stream.seekg(-std::min<std::streamoff>(amount, stream.tellg()), std::ios_base::cur);
            else if (action == 2 && amount > 300)
                stream.seekg(-amount, std::ios_base::end);
            const int next = stream.get();
            stream.clear();
            return std::tuple(read, next, std::streamoff(stream.tellg()));
        };
        ASSERT_EQ(perform(adapter), perform(model)) << step;
    }
}

TEST(StdStreamAdapters, PutBackNoFurtherThanTheBufferKeeps)
{
    const TempFolder folder;
    CStdInFileStream stream(folder.Write(L"bytes", std::string(600, 'x')));
    for (int count = 0; count < 257; ++count)
        stream.get();
    for (int count = 0; count < 5; ++count)
        EXPECT_TRUE(stream.unget()) << count;
    EXPECT_FALSE(stream.unget());
    stream.clear();
    EXPECT_EQ(stream.tellg(), 252);
}

TEST(StdStreamAdapters, StartWhereTheyAreTold)
{
    for (const auto& [sync, expected] :
         {std::pair{ssKeepPosition, L"abX1"}, {ssSeekToPosition, L"abX1"}, {ssRewind, L"X1c"}}) {
        TStringStream text(L"abc");
        text.SetPosition(2);
        CStdOutStream(&text, sync).put('X') << 1;
        EXPECT_EQ(text.GetDataString(), expected);
        text.SetPosition(2);
        EXPECT_EQ(CStdInStream(&text, sync).get(), 'X');
    }
}

TEST(StdStreamAdapters, WriteNoEndOfFileAndShowFailures)
{
    struct Buffer : CStdOutStreambuf {
        using CStdOutStreambuf::CStdOutStreambuf;
        using CStdOutStreambuf::overflow;
    };
    TMemoryStream memory;
    EXPECT_NE(Buffer(&memory).overflow(EOF), EOF);
    EXPECT_EQ(memory.GetSize(), 0);

    const TempFolder folder;
    EXPECT_THROW(CStdOutFileStream(folder / L"missing"), EFOpenError);
    EXPECT_TRUE((CStdOutFileStream(folder.Write(L"file", ""), fmOpenRead) << "text").bad());
}

template <typename Reader>
struct TokenReaders : testing::Test {};
using Readers = testing::Types<CFileInStreamEx, CStdFileInStreamEx>;
TYPED_TEST_SUITE(TokenReaders, Readers);

TYPED_TEST(TokenReaders, ReadTokensAndTellWhereTheyAre)
{
    const TempFolder folder;
    CStdFileOutStreamEx(folder / L"töken") << "I:42;#A:B:\nskipped\n5000000000,x;a-b--c\n";
    TypeParam reader(folder / L"töken");
    EXPECT_EQ(reader.ReadTypeChar(), 'I');
    EXPECT_EQ(reader.ReadInteger(';'), 42);
    EXPECT_EQ(reader.getCurrLine(), 0);
    char type = 0;
    EXPECT_TRUE(reader.ReadTypeCharEx(type, '#') && type == 'A');
    EXPECT_TRUE(!reader.ReadTypeCharEx(type, '#') && type == 'B');
    EXPECT_EQ(reader.getCurrLine(), 0);
    reader.SkipWhitespaces();
    reader.SkipLine();
    EXPECT_EQ(reader.getCurrLine(), 2);
    EXPECT_EQ(reader.getSize(), 39);
    EXPECT_EQ(reader.ReadInt64(), 5'000'000'000);
    EXPECT_EQ(reader.ReadIntegerUnget(-1), -1);
    EXPECT_THROW(reader.ReadInteger(';'), EConvertError);
    EXPECT_EQ(reader.getCurrStrLine().SubString(1, 13), "5000000000,x;");
    EXPECT_EQ(reader.ReadUntil("--"), (std::same_as<TypeParam, CFileInStreamEx> ? "a-b" : "a"));
    reader.ReadUntil('!');
    EXPECT_EQ(reader.getCurrLine(), 3);
}

TEST(TokenReader, TheTwoDifferInWordsAndMissingFiles)
{
    const TempFolder folder;
    CFileOutStreamEx(folder / L"words") << "  ab cd";
    EXPECT_EQ(CFileInStreamEx(folder / L"words").ReadString(), "ab");
    CStdFileInStreamEx standard(folder / L"words");
    EXPECT_EQ(standard.ReadString(), "");
    EXPECT_EQ(standard.getPosition(), 1);

    EXPECT_THROW(CFileInStreamEx(folder / L"missing"), EFOpenError);
    CStdFileInStreamEx missing(folder / L"missing");
    EXPECT_TRUE(missing.ReadIntegerDef(7) == 7 && missing.getCurrLine() == 0 && missing.fail());
}

} // namespace
