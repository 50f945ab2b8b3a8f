/*
 * Checks the component collections against one small tree: which components each of them gathers,
 * how maps find them by name or path, and how controls and menu items are changed or freed as a
 * group. Names turns a collection into one line of text, so an expectation covers content and
 * order together.
 */
#include "foundation/containers/component_collections.h"

#include "foundation/text/composing.h"
#include "platform/forms/controls.h"
#include "platform/forms/menus.h"
#include "platform/rtl/metaclass.h"
#include "support/printers.h"

using namespace BTL;

namespace {

// A null entry is written as "-", so that its place in the collection can be checked too.
template <typename Range>
UnicodeString Names(const Range& components)
{
    UnicodeString names;
    for (const TComponent* component : components)
        AddString(names, component ? component->GetName() : L"-", L" ");
    return names;
}

template <typename T>
T* Make(TComponent* owner, const wchar_t* name)
{
    T* component = NewComponent<T>(owner);
    component->SetName(name);
    return component;
}

// Root owns Panel, Module and Button; Panel owns Inner and Module owns Hidden. The members are
// made in the order of their declaration, which the expected texts repeat, so moving a line
// changes the results.
struct ComponentCollections : testing::Test {
    TComponent top{nullptr};
    TComponent* root = Make<TComponent>(&top, L"Root");
    TPanel* panel = Make<TPanel>(root, L"Panel");
    TButton* inner = Make<TButton>(panel, L"Inner");
    TComponent* module = Make<TComponent>(root, L"Module");
    TButton* hidden = Make<TButton>(module, L"Hidden");
    TButton* button = Make<TButton>(root, L"Button");
};

TEST_F(ComponentCollections, EachDescendsByItsOwnRule)
{
    // Without a class the list holds the direct components. With one it also searches beneath
    // components of other classes, as Inner and Hidden show, while the set finds just the direct
    // Button.
    EXPECT_EQ(Names(CComponentList(root)), L"Panel Module Button");
    EXPECT_EQ(Names(CComponentList(root, TButton::Class())), L"Inner Hidden Button");
    EXPECT_EQ(Names(CComponentSet(root, TButton::Class())), L"Button");
    EXPECT_EQ(Names(CComponents(root, true)), L"Root Panel Inner Module Hidden Button");
    EXPECT_EQ(Names(CComponents(nullptr, true)), L"");

    TComponentList list;
    list.Add(module);
    EXPECT_EQ(Names(CComponentList(&list, TButton::Class())), L"Hidden");
    EXPECT_TRUE(CComponentSet(&list).Contains(module));

    // The class does not filter here, since a button is in the result. Inner beneath the panel is
    // included; Hidden beneath Module, which is no panel, is not.
    CComponents components(root, TPanel::Class());
    components.AddComponents(module, TPanel::Class());
    EXPECT_EQ(Names(components), L"Panel Inner Module Button");
    // Source and target are the same object, so the result must not be cleared before it has been
    // read.
    components.GetComponents(components, TButton::Class());
    EXPECT_EQ(Names(components), L"Inner Button");
    components.SynchronizeWithOwner();
    EXPECT_EQ(Names(components), L"Panel Inner Module Hidden Button");
}

TEST_F(ComponentCollections, MapsFindByNameOrPath)
{
    Make<TComponent>(root, L"");
    TComponent* lastUnnamed = Make<TComponent>(root, L"");
    const CComponentMap paths(root, true);
    EXPECT_EQ(paths.Find(L"Root"), root);
    EXPECT_EQ(paths.Find(L"Root.Panel.Inner"), inner);
    EXPECT_EQ(paths.Find(L"root"), nullptr);
    // Of two components with the same key, the one added later is found.
    EXPECT_EQ(paths.Find(L""), lastUnnamed);

    CComponentMap buttons(false);
    buttons.AddComponents(root, TButton::Class());
    EXPECT_EQ(buttons.size(), 3u);
    // The name of the given component decides, not its identity: this new one has another class
    // and owner.
    EXPECT_EQ(buttons.Find(Make<TComponent>(&top, L"Hidden")), hidden);
}

TEST_F(ComponentCollections, ControlsAreWorkedTogetherAndFreedOnce)
{
    CControls all;
    // The null keeps its place, so the tags run 0, 1, 2 and the button gets 2.
    all.Add(hidden).Add(nullptr).Add(button);
    all.SetParents(panel);
    all.setEnabled(false);
    all.Hide();
    all.AssignIndexToControlTags();
    EXPECT_FALSE(button->GetEnabled() || button->GetVisible());
    EXPECT_EQ(button->GetTag(), 2);
    EXPECT_EQ(all.FindFirstByName(L"Button"), button);
    EXPECT_EQ(all.FirstIndexOfByName(L"button"), -1);

    CControls doomed;
    doomed.AddParentsOf(all);
    doomed.AddChildrenOf(panel, TButton::Class());
    doomed.Add(inner);
    EXPECT_EQ(Names(doomed), L"Panel - Panel Button Inner");
    // Panel is listed twice and also owns Inner, which comes after it. Deleting entry by entry
    // would free both a second time.
    doomed.DeleteControls();
    EXPECT_TRUE(doomed.empty());
    EXPECT_EQ(Names(CComponentList(root)), L"Module");
}

TEST_F(ComponentCollections, MenuItemsAreChangedTogether)
{
    auto* parent = NewComponent<TMenuItem>(root);
    auto* child = NewComponent<TMenuItem>(root);
    auto* orphan = NewComponent<TMenuItem>(root);
    parent->Add(child);
    child->SetShortCut(static_cast<TShortCut>(VK_F1));
    int clicks = 0;
    const auto count = [&clicks](TObject*) { ++clicks; };

    CMenuItems items;
    items.Add(child).Add(orphan);
    items.SetOnClickForAll(Bind(count));
    items.ClearShortCutForAll();
    // The orphan has no parent and must be passed over. The child keeps its own visible state
    // although its parent is hidden.
    items.HideAndDisableParentForAll();
    orphan->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(child->GetShortCut(), scNone);
    EXPECT_TRUE(!parent->GetVisible() && !parent->GetEnabled() && child->GetVisible());
    items.HideAndDisableForAll();
    EXPECT_FALSE(child->GetVisible() || orphan->GetEnabled());
}

class THolder : public TComponent {
    DECLARE_CLASS(THolder, TComponent)
    using TComponent::TComponent;
    THolder* fNext = nullptr;
};

DEFINE_CLASS(THolder)
{
    PUBLISH_FIELD(fNext);
}

TEST(FindFieldClass, PrefersTheFieldsClassesToTheRegisteredOnes)
{
    // The name is compared without regard to case. THolder is known through its published field
    // alone, so a search that starts at TComponent does not find it, whereas TButton comes from
    // the registered classes.
    EXPECT_EQ(FindFieldClass(THolder::Class(), L"tholder"), THolder::Class());
    EXPECT_EQ(FindFieldClass(THolder::Class(), L"TButton"), TButton::Class());
    EXPECT_EQ(FindFieldClass(TComponent::Class(), L"THolder"), nullptr);
}

} // namespace
