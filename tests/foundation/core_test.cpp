/*
 * Checks the counted pointer, the text of the assertion exception and the built-in messages.
 * Living nodes and a shared token's use count reveal objects that are freed too early or never.
 */
#include "foundation/core/assertion.h"
#include "foundation/core/auto_object.h"
#include "foundation/core/default_messages.h"
#include "support/environment.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

struct Node : UTL::MAutoObj {
    explicit Node(int& livingNodes) : living(livingNodes) { ++living; }
    ~Node() override { --living; }

    int& living;
    UTL::GAutoPtr<Node> next;
};

TEST(AutoPtr, TheLastHolderDeletes)
{
    int living = 0;
    UTL::GAutoPtr head(new Node(living));
    head->next = new Node(living);
    // The object is assigned to its own holder, so releasing it before it is held anew would
    // delete it.
    head = head.get();
    EXPECT_EQ(living, 2);

    // The only holder of the second node is the first, which this assignment releases.
    head = head->next;
    EXPECT_EQ(living, 1);
    {
        const UTL::GAutoPtr copy = head;
        head = nullptr;
        EXPECT_EQ(living, 1);
    }
    EXPECT_EQ(living, 0);
}

TEST(AutoPtr, TheCountIsNotCopied)
{
    // The token is shared by each living copy. If a copy took over the count of two holders, its
    // single holder would not delete it, and the token's use count would stay above 1.
    struct Counted : UTL::AAutoObj {
        std::shared_ptr<int> token;
    };
    const UTL::GAutoPtr original(new Counted);
    const UTL::GAutoPtr secondHolder = original;
    original->token = std::make_shared<int>();
    {
        const UTL::GAutoPtr copy(new Counted(*original.get()));
        *copy.get() = *original.get();
    }
    EXPECT_EQ(original->token.use_count(), 1);
}

TEST(Assertion, NamesConditionFileAndLine)
{
    // No texts are loaded yet, so the message must work without them and still name condition,
    // file and line.
    EXPECT_EQ(UTL::XAssert("a < b", "f.cpp", 7).Message,
              L"ERROR::g_IDS not initialized ::ids_HK::kXS_Assert\na < b\nf.cpp\nLine 7");

    const LibraryTexts texts;
    const UTL::XAssert failure(L"\u00E4 < \u4E00", "f.cpp", 7);
    // The message passes through narrow text: the umlaut survives, the Chinese character becomes a
    // question mark.
    EXPECT_EQ(failure.Message, L"An internal check failed: \u00E4 < ?\nf.cpp\nLine 7");
    EXPECT_EQ(failure.Message, failure.what());
}

TEST(DefaultMessages, AreInTheWesternCodePage)
{
    // Code page 1252 is named outright, so the result does not depend on the system's setting.
    EXPECT_THAT(UTF8String(Widen(UTL::Ci18n::GetString(UTL::xsIniFileReadOnly), 1252)).c_str(),
                testing::HasSubstr("\n'%s'\nist schreibgeschützt."));
    EXPECT_EQ(UTL::Ci18n::GetString(static_cast<UTL::EXStrings>(2)), nullptr);
}

} // namespace
