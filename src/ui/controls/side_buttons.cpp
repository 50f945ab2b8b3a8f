#include "ui/controls/side_buttons.h"

#include "platform/forms/controls/edits.h"
#include "platform/rtl/numbers.h"
#include "platform/texts/text_service.h"
#include "ui/controls/bitmap_button.h"

namespace BTL {

namespace {

struct ButtonKind {
    EControlButton kind;
    const wchar_t* caption;
    EIcon icon;
    WORD key;
    const wchar_t* hintKey;
    FPtr_ControlButtonClick AControlButtons::*event;
    void (AControlButtons::*defaultAction)();
};

using Buttons = AControlButtons;

constexpr ButtonKind kKinds[Buttons::kKindCount] = {
    {kCB_Ellipsis, L"...", EIcon::None, VK_F2, L"kIDS_DbCBH_Ellipsis", &Buttons::OnEllipsisClick, nullptr},
    {kCB_Clear, L"", EIcon::Clear, VK_DELETE, L"kIDS_DbCBH_Clear", &Buttons::OnClearClick, &Buttons::DoClearField},
    {kCB_Open, L"", EIcon::Open, VK_F4, L"kIDS_DbCBH_Open", &Buttons::OnOpenClick, nullptr},
    {kCB_Calculate, L"", EIcon::Calculate, 0, nullptr, &Buttons::OnCalculateClick, nullptr},
    {kCB_Options, L"", EIcon::Options, VK_F5, nullptr, &Buttons::OnOptionsClick, nullptr},
    {kCB_Check, L"", EIcon::Check, 0, nullptr, nullptr, nullptr},
    {kCB_Refresh, L"", EIcon::Refresh, 0, L"kIDS_DbCBH_Refresh", &Buttons::OnRefreshClick, &Buttons::DoRefresh},
};

} // namespace

TControl* AControlButtons::getButton(EControlButton kind) const
{
    // A parent that is being freed may free the button before its owner.
    const std::vector<TComponent*>& owned = fOwner->GetComponents();
    const auto found = std::ranges::find(owned, fButtons.at(kind));
    return found == owned.end() ? nullptr : static_cast<TControl*>(*found);
}

std::vector<TControl*> AControlButtons::ExistingButtons() const
{
    std::vector<TControl*> buttons;
    for (const ButtonKind& entry : kKinds) {
        if (TControl* button = getButton(entry.kind))
            buttons.push_back(button);
    }
    return buttons;
}

void AControlButtons::Loaded()
{
    CreateButtons();
    PlaceButtons();
    SetButtonTabOrders();
    UpdateButtons();
}

void AControlButtons::setVisibleButtons(TControlButtons kinds)
{
    fVisibleButtons = kinds;
    CreateButtons();
    PlaceButtons();
}

void AControlButtons::CreateButtons()
{
    for (const ButtonKind& entry : kKinds) {
        TControl* button = getButton(entry.kind);
        if (!fVisibleButtons.Contains(entry.kind)) {
            fButtons[entry.kind] = nullptr;
            delete button;
        } else if (button) {
            button->SetVisible(fOwner->GetVisible());
        } else {
            AddButton(entry.kind);
        }
    }
}

void AControlButtons::AddButton(EControlButton kind)
{
    TControl* button = CreateButton(kind, kKinds[kind].caption, kKinds[kind].icon);
    fButtons[kind] = button;
    button->SetTag(kind);
    button->SetVisible(fOwner->GetVisible());
    button->SetEnabled(fOwner->GetEnabled());
    button->SetParent(fOwner->GetParent());
    button->OnClick = Bind<&AControlButtons::DoButtonClick>(this);
    if (auto* windowed = dynamic_cast<TWinControl*>(button))
        windowed->SetTabStop(fOwner->GetTabStop());
    button->SetName(fOwner->GetName() + L"_B" + IntToStr(kind));
    button->SetHint(fHints[kind]);
    button->SetShowHint(!fHints[kind].IsEmpty());
}

TControl* AControlButtons::CreateButton(EControlButton, const UnicodeString& caption, EIcon icon)
{
    auto* button = NewComponent<TCTL_BitBtn>(fOwner);
    button->setKind2(EBitBtnKind::Icon);
    button->setIcon(icon);
    button->SetSpacing(0);
    button->SetLayout(blGlyphLeft);
    button->SetCaption(caption);
    return button;
}

void AControlButtons::GetLayoutInfo(CLayoutInfo& info)
{
    const int size = Scaled(21);
    info = {.gap = Scaled(1), .topOffset = 0, .spacing = 0, .buttonWidth = size, .buttonHeight = size};
    const auto* edit = dynamic_cast<const TCustomEdit*>(fOwner);
    if (edit && edit->GetBorderStyle() == bsNone) {
        info.gap = Scaled(2);
        info.topOffset = std::min(edit->GetHeight() - size, 0) / 2;
    }
}

void AControlButtons::PlaceButtons()
{
    SetButtonBounds(fOwner->GetLeft(), fOwner->GetTop(), fOwner->GetWidth(), fOwner->GetHeight());
}

void AControlButtons::SetButtonBounds(int left, int top, int width, int)
{
    if (fOwner->IsLoading() || fOwner->IsDestroying())
        return;
    CLayoutInfo layout{};
    GetLayoutInfo(layout);
    int x = left + width + layout.gap;
    for (TControl* button : ExistingButtons()) {
        button->SetParent(fOwner->GetParent());
        button->SetBounds(x, top + layout.topOffset, layout.buttonWidth, layout.buttonHeight);
        button->SetVisible(fOwner->GetVisible());
        x += layout.buttonWidth + layout.spacing;
    }
}

void AControlButtons::SetButtonTabOrders()
{
    if (fOwner->IsLoading() || fOwner->IsDestroying() || fOwner->IsDesigning() || !fOwner->GetTabStop())
        return;
    const TWinControl* previous = fOwner;
    for (TControl* button : ExistingButtons()) {
        if (auto* windowed = dynamic_cast<TWinControl*>(button)) {
            // A button that comes from further up leaves a gap there, which moves its predecessor too.
            const int after = previous->GetTabOrder();
            windowed->SetTabOrder(windowed->GetTabOrder() < after ? after : after + 1);
            previous = windowed;
        }
    }
}

void AControlButtons::UpdateButtons()
{
    for (TControl* button : ExistingButtons()) {
        button->SetVisible(fOwner->GetVisible());
        button->SetEnabled(getEnabled());
    }
}

void AControlButtons::setHint(EControlButton kind, const UnicodeString& text)
{
    fHints.at(kind) = text;
    if (TControl* button = getButton(kind)) {
        button->SetHint(text);
        button->SetShowHint(true);
    }
}

void AControlButtons::SetDefaultDbHints()
{
    if (!g_IDS)
        return;
    g_IDS->SetSect(L"ids_BTL");
    for (const ButtonKind& entry : kKinds) {
        if (entry.hintKey)
            fHints[entry.kind] = g_IDS->ValueS(entry.hintKey);
    }
}

void AControlButtons::KeyDown(WORD& key, TShiftState)
{
    const auto* entry = std::ranges::find(kKinds, key, &ButtonKind::key);
    if (key == 0 || entry == std::end(kKinds) || getReadOnly())
        return;
    if (const TControl* button = getButton(entry->kind); button && button->GetEnabled()) {
        Activate(entry->kind);
        key = 0;
    }
}

void AControlButtons::DoButtonClick(TObject* sender)
{
    const auto* button = dynamic_cast<const TComponent*>(sender);
    if (button && button->GetTag() >= 0 && button->GetTag() < kKindCount && fOwner->GetEnabled())
        Activate(static_cast<EControlButton>(button->GetTag()));
}

void AControlButtons::Activate(EControlButton kind)
{
    bool doDefault = true;
    OnButtonClick(fOwner, kind, doDefault);
    if (!doDefault)
        return;
    const ButtonKind& entry = kKinds[kind];
    if (entry.event && this->*entry.event)
        (this->*entry.event)(fOwner);
    else if (entry.defaultAction)
        (this->*entry.defaultAction)();
}

void AControlButtons::DoClearField()
{
    if (auto* edit = dynamic_cast<TCustomEdit*>(fOwner))
        edit->Clear();
}

bool AControlButtons::getReadOnly()
{
    const auto* edit = dynamic_cast<const TCustomEdit*>(fOwner);
    return edit && edit->GetReadOnly();
}

bool AControlButtons::getEnabled()
{
    return fOwner->GetEnabled();
}

} // namespace BTL
