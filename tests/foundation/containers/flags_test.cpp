/*
 * Checks that flags stay consistent when they are resized, combined, read from text and compared.
 */
#include "foundation/containers/flags.h"

#include "support/printers.h"

#include <gmock/gmock.h>

using UTL::CFlags;

namespace {

CFlags Flags(const wchar_t* commaText)
{
    CFlags flags;
    flags.setCommaText(commaText);
    return flags;
}

} // namespace

TEST(Flags, BitsBeyondTheCountStayClear)
{
    CFlags flags(16, true);
    EXPECT_EQ(CFlags(flags, 4), CFlags(4, true));
    // Growing again must not bring back the flags that were cut off.
    flags.setCount(3);
    flags.setCount(9);
    EXPECT_EQ(flags.getCommaText(), L"1,1,1,0,0,0,0,0,0");
    EXPECT_EQ((~flags).getCommaText(), L"0,0,0,1,1,1,1,1,1");
    EXPECT_TRUE((flags | CFlags(16, true)).AreAllFlagsTrue());
    EXPECT_TRUE(CFlags(-1, true).AreAllFlagsFalse());
    EXPECT_FALSE(CFlags(0, true).AreAllFlagsTrue());
}

TEST(Flags, CombineCompareAndReportChanges)
{
    EXPECT_EQ((CFlags(9, true) & Flags(L"1,0")).getCommaText(), L"1,0,0,0,0,0,0,0,1");
    // The blank separates like a comma, giving 2, x, nothing and -1: numbers other than zero are
    // true.
    CFlags flags = Flags(L"2 x,,-1");
    EXPECT_EQ(flags.getCommaText(), L"1,0,0,1");
    EXPECT_FALSE(flags.SetFlag(3, true));
    flags.ClearFlags(Flags(L"1,1"));
    EXPECT_FALSE(flags.Assign(Flags(L"0,0,0,1")));
    // Flag 0 weighs least, so 1,0 is below 0,1; a smaller count comes first whatever its flags.
    EXPECT_LT(Flags(L"1,0"), Flags(L"0,1"));
    EXPECT_LT(Flags(L"1,1"), Flags(L"0,0,0"));
}
