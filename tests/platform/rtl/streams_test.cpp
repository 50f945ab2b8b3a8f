#include "platform/rtl/streams.h"

#include "platform/rtl/exceptions.h"
#include "support/environment.h"

#include <gmock/gmock.h>

namespace {

TEST(Streams, FileAndMemoryBehaveAlikeAtAndBeyondTheEnd)
{
    const TempFolder folder;
    TFileStream file(folder / L"file", fmCreate);
    TMemoryStream memory;
    for (TStream* stream : std::initializer_list<TStream*>{&file, &memory}) {
        char buffer[8];
        stream->SetPosition(2);
        EXPECT_EQ(stream->Read(buffer, 8), 0);
        stream->WriteBuffer("abcd", 4);
        stream->SetSize(5);
        EXPECT_EQ(stream->GetPosition(), 5);
        EXPECT_THROW(stream->Seek(-6, soEnd), EStreamError);

        TStringStream copy;
        EXPECT_EQ(copy.CopyFrom(stream, 0, 2), 5);
        EXPECT_EQ(copy.GetDataString(), UnicodeString(L"\0\0abc", 5));
        stream->SetPosition(3);
        EXPECT_THROW(stream->ReadBuffer(buffer, 3), EReadError);
    }
}

TEST(Streams, AFileThatCannotBeUsedRaisesWithItsName)
{
    const TempFolder folder;
    EXPECT_THAT([&] { TFileStream(folder / L"absent", fmOpenRead); },
                testing::ThrowsMessage<EFOpenError>(testing::HasSubstr("absent")));
    EXPECT_THROW(TFileStream(folder / L"no\\folder", fmCreate), EFCreateError);

    TFileStream reader(folder.Write(L"file", "x"), fmOpenRead | fmShareDenyWrite);
    EXPECT_NO_THROW(TFileStream(folder / L"file", fmOpenRead | fmShareDenyNone));
    EXPECT_THROW(TFileStream(folder / L"file", fmOpenWrite | fmShareDenyNone), EFOpenError);
    EXPECT_THROW(reader.WriteData(1), EWriteError);
    EXPECT_THROW(TResourceStream(nullptr, L"ABSENT", RT_RCDATA), EResNotFound);
}

} // namespace
