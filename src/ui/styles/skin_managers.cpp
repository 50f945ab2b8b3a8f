/*
 * Manages two skin names. CSkinManager keeps its name in one shared controller, whereas
 * CPrimarySkinManager keeps it here and passes it on to a set of subscribed look-and-feel objects.
 * One listener, made with the first subscription and dropped with the last, takes objects out of
 * the set when they are destroyed, so that SetSkin() does not reach a dead one.
 */
#include "ui/styles/skin_managers.h"

#include "ui/forms/shared_component.h"

namespace VclStyles {

namespace {

int IndexOfSkin(const TStrings* list, const UnicodeString& name)
{
    // An empty name stands for no skin and is not looked up.
    return name.IsEmpty() ? -1 : list->IndexOf(name);
}

} // namespace

TdxSkinController* CSkinManager::SkinController = nullptr;

TdxSkinController* CSkinManager::GetSkinController()
{
    static BTL::GSharedComponent<TdxSkinController> controller(SkinController);
    return controller.Get();
}

void CSkinManager::InitVclStyleAdapter()
{
    SetSkin(kStylePainterName);
}

int CSkinManager::GetSkinNames(TStrings* list)
{
    list->Clear();
    for (const wchar_t* name : GetSkinPainterNames())
        list->Add(name);
    list->Add(kStylePainterName);
    return GetSkinIndex(list);
}

int CSkinManager::GetSkinIndex(TStrings* list)
{
    return IndexOfSkin(list, GetSkinName());
}

bool CSkinManager::Exists(const UnicodeString& name)
{
    return HasPainter(name);
}

UnicodeString CSkinManager::GetSkinName()
{
    return GetSkinController()->GetSkinName();
}

void CSkinManager::SetSkin(const UnicodeString& name)
{
    GetSkinController()->SetSkinName(name);
    GetSkinController()->SetNativeStyle(name.IsEmpty());
}

void CSkinManager::SuppressDevExSkin(TcxLookAndFeel* lookAndFeel)
{
    lookAndFeel->SetSkinName({});
}

// The listener stands last, because its destructor reads the set.
UnicodeString CPrimarySkinManager::SkinName;
CPrimarySkinManager::CLookAndFeelSet CPrimarySkinManager::ChangeListener;
std::unique_ptr<CPrimarySkinManager::TLookAndFeelListener> CPrimarySkinManager::LookAndFeelListener;

CPrimarySkinManager::TLookAndFeelListener::~TLookAndFeelListener()
{
    // When the last unsubscription leads here, the set is already empty; otherwise this signs off
    // from the objects still subscribed.
    for (TcxLookAndFeel* lookAndFeel : ChangeListener)
        lookAndFeel->RemoveChangeListener(this);
}

void CPrimarySkinManager::TLookAndFeelListener::LookAndFeelDestroying(TcxLookAndFeel* sender)
{
    // If the sender was the last subscriber, this call deletes the listener itself, so no member
    // may be used after it.
    UnsubscribeLookAndFeel(sender);
}

int CPrimarySkinManager::GetSkinNames(TStrings* list)
{
    CSkinManager::GetSkinNames(list);
    // The names are those of CSkinManager, but the index has to be that of the primary skin.
    return GetSkinIndex(list);
}

int CPrimarySkinManager::GetSkinIndex(TStrings* list)
{
    return IndexOfSkin(list, SkinName);
}

UnicodeString CPrimarySkinManager::GetSkinName()
{
    return SkinName;
}

void CPrimarySkinManager::SetSkin(const UnicodeString& name)
{
    if (name == SkinName)
        return;
    // Kept for later subscribers too, which get it in SubscribeLookAndFeel().
    SkinName = name;
    for (TcxLookAndFeel* lookAndFeel : ChangeListener)
        lookAndFeel->SetSkinName(name);
}

void CPrimarySkinManager::SubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel)
{
    if (!lookAndFeel || !lookAndFeel->GetOwner() || lookAndFeel->GetOwner()->IsDesigning())
        return;
    lookAndFeel->BeginUpdate();
    lookAndFeel->SetSkinName(SkinName);
    // Native style goes off even while the name is empty, unlike in CSkinManager::SetSkin().
    lookAndFeel->SetNativeStyle(false);
    lookAndFeel->EndUpdate();

    ChangeListener.insert(lookAndFeel);
    if (!LookAndFeelListener)
        LookAndFeelListener = std::make_unique<TLookAndFeelListener>();
    lookAndFeel->AddChangeListener(LookAndFeelListener.get());
}

void CPrimarySkinManager::UnsubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel)
{
    // An object outside the set is left alone; for one inside it the listener exists.
    if (ChangeListener.erase(lookAndFeel) != 0)
        lookAndFeel->RemoveChangeListener(LookAndFeelListener.get());
    if (ChangeListener.empty())
        LookAndFeelListener.reset();
}

} // namespace VclStyles
