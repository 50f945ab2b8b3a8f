/*
 * Checks that text survives the way to bytes and back, that an encoding is recognised by the mark
 * at the start of a buffer, and how copies of the byte array share their storage.
 */
#include "platform/rtl/encoding.h"

#include "platform/rtl/exceptions.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Encoding, WritesReadsAndRecognisesEachForm)
{
    // The euro sign tells the forms apart: one byte by default, three in UTF-8, and two in UTF-16,
    // whose order depends on the form.
    const struct {
        TEncoding* encoding;
        TBytes mark, bytes;
    } cases[] = {
        {TEncoding::Default(), {}, {0x41, 0x80}},
        {TEncoding::UTF8(), {0xEF, 0xBB, 0xBF}, {0x41, 0xE2, 0x82, 0xAC}},
        {TEncoding::Unicode(), {0xFF, 0xFE}, {0x41, 0, 0xAC, 0x20}},
        {TEncoding::BigEndianUnicode(), {0xFE, 0xFF}, {0, 0x41, 0x20, 0xAC}},
    };
    for (const auto& [encoding, mark, bytes] : cases) {
        EXPECT_EQ(encoding->GetBytes(L"A€"), bytes);
        EXPECT_EQ(encoding->GetString(bytes), L"A€");
        EXPECT_EQ(encoding->GetString({}), L"");
        EXPECT_EQ(encoding->GetPreamble(), mark);
        const TEncoding* found = nullptr;
        // The default encoding has no mark, so an empty buffer must yield it with length 0.
        EXPECT_EQ(TEncoding::GetBufferEncoding(mark, found), mark.GetLength());
        EXPECT_EQ(found, encoding);
    }
}

TEST(Encoding, BadInput)
{
    const TEncoding* given = TEncoding::UTF8();
    // An encoding chosen beforehand wins over the mark: the result is 0 bytes to skip, and the
    // choice stays.
    EXPECT_EQ(TEncoding::GetBufferEncoding(TBytes{0xFF, 0xFE, 0x41}, given), 0);
    EXPECT_EQ(given, TEncoding::UTF8());
    // The odd byte at the end is half a character and is dropped.
    EXPECT_EQ(TEncoding::Unicode()->GetString(TBytes{0x41, 0, 0x42}), L"A");
    EXPECT_THROW(TEncoding(12345).GetBytes(L"A"), EEncodingError);
}

TEST(DynamicArray, CopiesShareUntilTheLengthIsSet)
{
    const TBytes original{1, 2};
    TBytes copy = original;
    // The copy still shares its storage, so the original changes to 7 as well. SetLength then
    // separates the two: the 8 stays in the copy, and the new element is 0.
    copy[0] = 7;
    copy.SetLength(3);
    copy[1] = 8;
    EXPECT_EQ(original, (TBytes{7, 2}));
    EXPECT_EQ(copy, (TBytes{7, 8, 0}));
    EXPECT_THROW(copy[3], ERangeError);
    EXPECT_THROW(copy.SetLength(-1), ERangeError);
}

} // namespace
