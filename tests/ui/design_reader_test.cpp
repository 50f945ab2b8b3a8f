/*
 * Checks how a stored design is read into a tree of components. A component comes from the root's
 * own method if that makes one; otherwise the hook is asked, and the registry supplies classes of
 * the library. The hooks are static and here refer to locals of a test, so they have to be cleared
 * before it ends.
 */
#include "ui/properties/design_reader.h"

#include "platform/forms/timer.h"
#include "settings/environment/class_registry.h"

#include <gtest/gtest.h>

using PASO::CReader;

namespace {

class TLibraryPart : public TComponent {
    DECLARE_CLASS(TLibraryPart, TComponent)

    using TComponent::TComponent;
};

DEFINE_CLASS(TLibraryPart) {}

class TDesignedParts : public TComponent {
    DECLARE_CLASS(TDesignedParts, TComponent)

    TDesignedParts() : TComponent(nullptr) {}
    void Tick(TObject*) { ++ticks; }
    void CreateComponentByDesigner(TReader*, TMetaClass* cls, TComponent*& component)
    {
        // For other classes the component stays unset, which sends the reader on to the hook.
        if (cls == TTimer::Class())
            component = ownTimer = NewComponent<TTimer>(this);
    }

    TTimer* fTimer = nullptr;
    TTimer* ownTimer = nullptr;
    int ticks = 0;
};

DEFINE_CLASS(TDesignedParts)
{
    // The design refers to members by name, so the reader can fill or call just those that are
    // published here.
    PUBLISH_FIELD(fTimer);
    PUBLISH_METHOD(Tick);
    PUBLISH_METHOD(CreateComponentByDesigner);
}

} // namespace

TEST(DesignReader, AsksTheClassTheHooksAndTheLibrarysRegistry)
{
    std::vector<TMetaClass*> asked;
    std::vector<TObject*> read;
    auto create = [&](TReader*, TMetaClass* cls, TComponent*&) { asked.push_back(cls); };
    auto afterRead = [&](TObject* root) { read.push_back(root); };
    CReader::SetCreateComponentEvent(Bind(create));
    CReader::SetAfterReadEvent(Bind(afterRead));
    CReader reader(TDesignedParts::Class());

    // This has to come before the registration: the design names TLibraryPart, which cannot be
    // found yet.
    TDesignedParts unfinished;
    EXPECT_THROW(reader.ReadComponentRes(&unfinished), EReadError);

    BTL::RegisterComponentClass(TLibraryPart::Class());
    TDesignedParts parts;
    ASSERT_EQ(reader.ReadComponentRes(&parts), &parts);
    EXPECT_EQ(parts.fTimer, parts.ownTimer);
    parts.fTimer->OnTimer(nullptr);
    EXPECT_EQ(parts.ticks, 1);
    EXPECT_EQ(parts.FindComponent(L"Part")->GetTag(), 7);

    CReader::ClearEvents();
    TDesignedParts unobserved;
    reader.ReadComponentRes(&unobserved);
    // One entry is right: the timer came from the root's own method, the failed read did not get
    // as far as asking, and the last one ran without hooks.
    EXPECT_EQ(asked, std::vector{TLibraryPart::Class()});
    EXPECT_EQ(read, std::vector<TObject*>{&parts});
}

TEST(DesignReader, RefusesAMissingDesignAnUnknownHandlerAndAForeignRoot)
{
    TLibraryPart foreign(nullptr);
    EXPECT_THROW(CReader(TLibraryPart::Class()).ReadComponentRes(&foreign), EResNotFound);

    CReader reader(TDesignedParts::Class());
    const TMethodCode* address = nullptr;
    bool error = false;
    // An unknown handler is reported through the flag, not by an exception.
    reader.FindMethod(nullptr, L"Missing", address, error);
    EXPECT_TRUE(error);
    EXPECT_THROW(reader.ReadComponentRes(&foreign), EReadError);
    // The root is refused before any component is made for it.
    EXPECT_EQ(foreign.GetComponentCount(), 0);
}
