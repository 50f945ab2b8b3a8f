/*
 * Moves one event between two owners and uses SetEvent to see whether the handle is still open.
 */
#include "platform/rtl/unique_handle.h"

#include <gtest/gtest.h>

TEST(UniqueHandle, ClosesOnceWhenItsLastOwnerEnds)
{
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    {
        UniqueHandle last;
        {
            UniqueHandle first{event};
            last = std::move(first);
        }
        EXPECT_TRUE(SetEvent(event));
    }
    EXPECT_FALSE(SetEvent(event));
    EXPECT_FALSE(UniqueHandle{INVALID_HANDLE_VALUE});
}
