#include "platform/forms/controls/radio_buttons.h"

#include "platform/forms/components/list_access.h"
#include "platform/rtl/scope_exit.h"

#include <uxtheme.h>

namespace System {
namespace {

constexpr int kGroupMargin = 8;

} // namespace

DEFINE_CLASS(TRadioButton)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Checked);
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner)
{
    InitSize(113, 17);
    SetTabStop(true);
}

void TRadioButton::SetChecked(bool checked)
{
    if (std::exchange(fChecked, checked) == checked)
        return;
    ApplyToGroup();
    if (checked && !IsLoading())
        Click();
}

void TRadioButton::SetGroupParent(TWinControl* container)
{
    SetReference(fGroupParent, container);
    if (fChecked)
        ApplyToGroup();
}

void TRadioButton::ComponentFreed(TComponent* component)
{
    TWinControl::ComponentFreed(component);
    if (component == fGroupParent)
        fGroupParent = nullptr;
}

void TRadioButton::CollectGroup(const TWinControl* container, std::vector<TRadioButton*>& group) const
{
    for (TControl* child : container->GetControls()) {
        if (auto* button = dynamic_cast<TRadioButton*>(child); button && button->GroupParent() == GroupParent())
            group.push_back(button);
        else if (const auto* inner = dynamic_cast<TWinControl*>(child))
            CollectGroup(inner, group);
    }
}

/// This button is always among them.
std::vector<TRadioButton*> TRadioButton::Group()
{
    if (!GroupParent() || !GroupParent()->ContainsControl(this))
        return {this};
    std::vector<TRadioButton*> group;
    CollectGroup(GroupParent(), group);
    return group;
}

void TRadioButton::ApplyToGroup()
{
    for (TRadioButton* button : Group()) {
        button->fChecked = fChecked && button == this;
        button->SetTabStop(button->fChecked || !fChecked);
        button->Send(BM_SETCHECK, button->fChecked);
    }
}

void TRadioButton::Choose()
{
    SetChecked(true);
    if (CanFocus())
        SetFocus();
}

void TRadioButton::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_BUTTONW;
    params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd()
{
    TWinControl::CreateWnd();
    // A themed button ignores the colour of its text.
    if (IsCustomPaletteActive())
        SetWindowTheme(GetHandle(), L"", L"");
    Send(BM_SETCHECK, fChecked);
}

void TRadioButton::Command(WORD code)
{
    if (code == BN_CLICKED)
        SetChecked(true);
}

void TRadioButton::KeyDown(WORD& key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    if (!WantsKey(key) || !shift.Empty())
        return;
    std::vector<TRadioButton*> group = Group();
    if (std::exchange(key, 0) < VK_RIGHT)
        std::ranges::reverse(group);
    std::ranges::rotate(group, group.begin() + IndexIn(group, this) + 1);
    if (const auto next = std::ranges::find_if(group, &TRadioButton::CanFocus); next != group.end())
        (*next)->Choose();
}

bool TRadioButton::DialogChar(wchar_t character)
{
    if (!IsAccel(character, GetText()))
        return false;
    Choose();
    return true;
}

DEFINE_CLASS(TRadioGroup)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Columns);
    PUBLISH_PROPERTY(Items);
    PUBLISH_PROPERTY(ItemIndex);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomControl(owner)
{
    InitSize(185, 105);
    fItems.SetOnChange([this] { ItemsChanged(); });
}

// Freeing a button lays out the others, which is too late once the list is being destroyed.
TRadioGroup::~TRadioGroup()
{
    MarkDestroying();
}

int TRadioGroup::GetItemIndex() const
{
    const auto checked = std::ranges::find_if(fButtons, &TRadioButton::GetChecked);
    return checked == fButtons.end() ? -1 : static_cast<int>(checked - fButtons.begin());
}

void TRadioGroup::SetItemIndex(int index)
{
    for (int each = 0; const auto& button : fButtons)
        button->SetChecked(each++ == index);
}

void TRadioGroup::SetColumns(int columns)
{
    fColumns = std::max(columns, 1);
    Realign();
}

void TRadioGroup::ItemsChanged()
{
    DisableAlign();
    const ScopeExit align([this] { EnableAlign(); });
    fButtons.resize(std::min<std::size_t>(fButtons.size(), fItems.GetCount()));
    while (std::ssize(fButtons) < fItems.GetCount()) {
        TRadioButton* button = fButtons.emplace_back(MakeComponent<TRadioButton>(this)).get();
        button->OnClick = Bind<&TRadioGroup::ButtonClick>(this);
        button->SetTabStop(GetItemIndex() < 0);
        button->SetParent(this);
    }
    for (int index = 0; const auto& button : fButtons)
        button->SetCaption(fItems.GetString(index++));
}

void TRadioGroup::ButtonClick(TObject*)
{
    if (!IsLoading())
        Click();
}

void TRadioGroup::ArrangeControls(TControl*)
{
    const int rows = std::max((fItems.GetCount() + fColumns - 1) / fColumns, 1);
    const int top = GetCanvas()->GetFontMetrics().tmHeight + 1;
    const int width = (GetWidth() - 2 * Scaled(kGroupMargin)) / fColumns;
    const int height = (GetHeight() - top - Scaled(4)) / rows;
    for (int index = 0; const auto& button : fButtons) {
        PlaceControl(button.get(),
                     Bounds(Scaled(kGroupMargin) + index / rows * width, top + index % rows * height, width, height));
        ++index;
    }
}

void TRadioGroup::Paint()
{
    TCanvas* canvas = GetCanvas();
    const SIZE caption = canvas->MeasureText(GetCaption(), 0, DT_SINGLELINE);
    canvas->Frame3D(TRect(0, caption.cy / 2, GetWidth(), GetHeight()), clBtnShadow, clBtnShadow);
    const TRect text = Bounds(Scaled(kGroupMargin), 0, caption.cx, caption.cy);
    if (caption.cx > 0)
        canvas->FillRect(text.Shrunk(-2));
    canvas->DrawText(GetCaption(), text, DT_SINGLELINE);
}

} // namespace System
