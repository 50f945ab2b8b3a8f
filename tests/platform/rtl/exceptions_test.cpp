/*
 * Runs calls that must fail and checks that each message names the offending input, be it a text,
 * an index or a file.
 */
#include "platform/rtl/exceptions.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/variant.h"
#include "support/environment.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

/// A user who sees only the message must learn from it what was wrong.
TEST(Exceptions, BadInputIsNamedInTheMessage)
{
    const TempFolder folder;
    TStringList list;
    list.Add(L"one");
    const UnicodeString text = L"abc";
    // Each entry pairs a failing call with the part of the message that must name its cause. The
    // casts to void only discard a result; the conversion or the index inside them throws.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { StrToInt(L"12a"); }, "'12a'"},
        {[] { StrToFloat(L"1,5 mA"); }, "'1,5 mA'"},
        {[] { StrToDate(L"31.02.2023"); }, "'31.02.2023'"},
        {[] { StrToDateTime(L"tomorrow"); }, "'tomorrow'"},
        {[] { static_cast<void>(static_cast<double>(Variant(L"7 kg"))); }, "'7 kg'"},
        {[&] { list.GetString(3); }, "(3)"},
        {[&] { static_cast<void>(text[4]); }, "index 4"},
        {[&] { list.LoadFromFile(folder / L"gone.txt"); }, "gone.txt"},
    };
    for (const auto& [raise, named] : cases)
        EXPECT_THAT(raise, testing::ThrowsMessage<Exception>(testing::HasSubstr(named)));
}

} // namespace
