#include "platform/forms/controls/combo_box.h"

namespace System {

/// Passes each change on to the window, and keeps the selected item selected.
class TComboBox::Items : public TStrings {
public:
    explicit Items(TComboBox& box) : fBox(box) {}

    int GetCount() const override { return fList.GetCount(); }
    UnicodeString GetString(int index) const override { return fList.GetString(index); }
    TObject* GetObject(int index) const override { return fList.GetObject(index); }
    void SetObject(int index, TObject* object) override { fList.SetObject(index, object); }

    void SetString(int index, const UnicodeString& text) override
    {
        fList.SetString(index, text);
        fBox.Send(CB_DELETESTRING, index);
        fBox.Send(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
        Reselect(fBox.fItemIndex);
    }

    void Insert(int index, const UnicodeString& text) override
    {
        fList.Insert(index, text);
        fBox.Send(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
        if (index <= fBox.fItemIndex)
            Reselect(fBox.fItemIndex + 1);
    }

    void Delete(int index) override
    {
        fList.Delete(index);
        fBox.Send(CB_DELETESTRING, index);
        if (index <= fBox.fItemIndex)
            Reselect(index == fBox.fItemIndex ? -1 : fBox.fItemIndex - 1);
    }

    void Clear() override
    {
        fList.Clear();
        fBox.Send(CB_RESETCONTENT);
        Reselect(-1);
    }

private:
    /// Text that was typed, and is no item, stays.
    void Reselect(int index)
    {
        if (fBox.fItemIndex >= 0)
            fBox.SetItemIndex(index);
        else
            fBox.ShowSelection();
    }

    TComboBox& fBox;
    TStringList fList;
};

DEFINE_CLASS(TComboBox)
{
    PUBLISH_PROPERTY(Style);
    PUBLISH_PROPERTY(Items);
    PUBLISH_PROPERTY(ItemIndex);
    PUBLISH_PROPERTY(Text);
    PUBLISH_PROPERTY(DropDownCount);
    PUBLISH_EVENT(OnChange);
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), fItems(std::make_unique<Items>(*this))
{
    InitSize(145, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

TComboBox::~TComboBox() = default;

void TComboBox::SetItemIndex(int index)
{
    fItemIndex = index >= 0 && index < fItems->GetCount() ? index : -1;
    StoreText(fItemIndex < 0 ? UnicodeString() : fItems->GetString(fItemIndex));
    ShowSelection();
}

void TComboBox::ShowSelection()
{
    Send(CB_SETCURSEL, fItemIndex);
    if (fItemIndex < 0 && fStyle == csDropDown)
        TWinControl::TextChanged(GetText());
}

int TComboBox::FindItem(const UnicodeString& text) const
{
    for (int index = 0; index < fItems->GetCount(); ++index)
        if (fItems->GetString(index) == text)
            return index;
    return -1;
}

void TComboBox::TextChanged(const UnicodeString& text)
{
    fItemIndex = FindItem(text);
    if (fItemIndex < 0 && fStyle == csDropDownList)
        StoreText({});
    ShowSelection();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    if (std::exchange(fStyle, style) == style)
        return;
    SetItemIndex(fItemIndex);
    RecreateWnd();
}

void TComboBox::SetDropDownCount(int count)
{
    fDropDownCount = std::max(count, 1);
    Send(CB_SETMINVISIBLE, fDropDownCount);
}

void TComboBox::Clear()
{
    fItems->Clear();
    SetItemIndex(-1);
}

void TComboBox::DeleteSelected()
{
    if (fItemIndex >= 0)
        fItems->Delete(fItemIndex);
}

void TComboBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_COMBOBOXW;
    params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | (fStyle == csDropDown ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
}

void TComboBox::CreateWnd()
{
    TWinControl::CreateWnd();
    for (const UnicodeString& item : *fItems)
        Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    Send(CB_SETMINVISIBLE, fDropDownCount);
    AdoptWindowHeight();
    ShowSelection();
    Send(CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
}

void TComboBox::FontChanged()
{
    TWinControl::FontChanged();
    AdoptWindowHeight();
}

void TComboBox::AdoptWindowHeight()
{
    if (TRect actual; HandleAllocated() && GetWindowRect(GetHandle(), &actual))
        SetHeight(actual.Height());
}

// Windows selects the whole text whenever the box is resized, also when it does not have the focus.
void TComboBox::BoundsChanged(const TRect& old)
{
    TWinControl::BoundsChanged(old);
    if (!Focused())
        Send(CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
}

void TComboBox::Command(WORD code)
{
    if (code == CBN_SETFOCUS) {
        FocusReceived();
    } else if (code == CBN_EDITCHANGE) {
        StoreText(GetWindowContents());
        fItemIndex = FindItem(GetText());
        Change();
    } else if (code == CBN_SELENDCANCEL) {
        // Windows selects again what the box held before its list dropped down. Wine keeps the item that the pointer
        // last rested on, though the user chose none: after Escape, F4, Alt+Up or Tab.
        ShowSelection();
    } else if (code == CBN_SELCHANGE || code == CBN_SELENDOK || code == CBN_CLOSEUP) {
        // Read again once the list has closed, whichever way, in case the window chose without saying so.
        ChooseSelectedItem();
    }
}

void TComboBox::ChooseSelectedItem()
{
    const auto index = static_cast<int>(Send(CB_GETCURSEL));
    if (index < 0 || std::exchange(fItemIndex, index) == index)
        return;
    StoreText(fItems->GetString(index));
    // Under Wine, an item that the pointer rests on and Enter chooses does not reach the edit field.
    ShowSelection();
    Click();
    Change();
}

bool TComboBox::WantsKey(WORD key) const
{
    return key == VK_RETURN || key == VK_ESCAPE ? Send(CB_GETDROPPEDSTATE) != 0 : TWinControl::WantsKey(key);
}

} // namespace System
