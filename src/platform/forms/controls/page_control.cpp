#include "platform/forms/controls/page_control.h"

#include "platform/forms/components/list_access.h"
#include "platform/forms/form.h"

namespace System {
namespace {

constexpr int kPageMargin = 4;

int TabHeight(const TFont* font)
{
    TCanvas canvas;
    canvas.SetFont(font);
    return canvas.GetFontMetrics().tmHeight + Scaled(5);
}

TTabSheet* PageAt(const std::vector<TTabSheet*>& pages, int index)
{
    return index >= 0 && index < std::ssize(pages) ? pages[index] : nullptr;
}

} // namespace

DEFINE_CLASS(TTabSheet)
{
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(TabVisible);
}

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner)
{
    SetAlign(alClient);
    SetColor(clWindow);
    SetVisible(false);
}

TPageControl* TTabSheet::GetPageControl() const
{
    return dynamic_cast<TPageControl*>(GetParent());
}

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    SetParent(pageControl);
}

void TTabSheet::SetTabVisible(bool visible)
{
    if (std::exchange(fTabVisible, visible) != visible && GetPageControl())
        GetPageControl()->TabsChanged();
}

void TTabSheet::ShowControl(TControl*)
{
    if (TPageControl* pageControl = GetPageControl())
        pageControl->SetActivePage(this);
}

void TTabSheet::TextChanged(const UnicodeString& text)
{
    TCustomControl::TextChanged(text);
    if (TPageControl* pageControl = GetPageControl())
        pageControl->FillTabs();
}

DEFINE_CLASS(TPageControl)
{
    PUBLISH_PROPERTY(ActivePage);
    PUBLISH_EVENT(OnChange);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner)
{
    InitSize(289, 193);
    SetTabStop(true);
}

std::vector<TTabSheet*> TPageControl::GetTabs() const
{
    std::vector<TTabSheet*> tabs;
    std::ranges::copy_if(fPages, std::back_inserter(tabs), &TTabSheet::GetTabVisible);
    return tabs;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && page->GetParent() != this)
        throw EInvalidOperation(L"The page belongs to another page control");
    TTabSheet* old = std::exchange(fActivePage, page);
    if (page)
        page->SetVisible(true);
    if (old && old != page) {
        if (TCustomForm* form = GetParentForm(); form && old->ContainsControl(form->GetActiveControl()) && CanFocus())
            form->SetActiveControl(this);
        old->SetVisible(false);
    }
    Send(TCM_SETCURSEL, GetTabIndex());
}

int TPageControl::GetActivePageIndex() const
{
    return IndexIn(fPages, fActivePage);
}

int TPageControl::GetTabIndex() const
{
    return IndexIn(GetTabs(), fActivePage);
}

void TPageControl::SetTabIndex(int index)
{
    SetActivePage(PageAt(GetTabs(), index));
}

void TPageControl::ShowControl(TControl* control)
{
    if (auto* page = dynamic_cast<TTabSheet*>(control))
        SetActivePage(page);
}

void TPageControl::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_TABCONTROLW;
}

void TPageControl::CreateWnd()
{
    TWinControl::CreateWnd();
    FillTabs();
}

void TPageControl::FontChanged()
{
    TWinControl::FontChanged();
    FillTabs();
    Realign();
}

// The tabs get their height from us, so that the pages have the same size with and without a window.
TRect TPageControl::GetLayoutRect() const
{
    TRect rect = GetClientRect().Shrunk(kPageMargin);
    if (!GetTabs().empty())
        rect.top += TabHeight(GetFont()) + 2;
    return rect;
}

void TPageControl::FillTabs()
{
    if (!HandleAllocated())
        return;
    Send(TCM_DELETEALLITEMS);
    Send(TCM_SETITEMSIZE, 0, MAKELPARAM(0, TabHeight(GetFont())));
    for (int index = 0; const TTabSheet* page : GetTabs()) {
        UnicodeString caption = page->GetCaption();
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(caption.c_str());
        Send(TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&item));
    }
    Send(TCM_SETCURSEL, GetTabIndex());
}

void TPageControl::TabsChanged()
{
    if (GetTabIndex() < 0)
        SetActivePage(PageAt(GetTabs(), 0));
    FillTabs();
    Realign();
}

void TPageControl::ControlAdded(TControl* control)
{
    if (auto* page = dynamic_cast<TTabSheet*>(control)) {
        fPages.push_back(page);
        page->SetVisible(false);
        TabsChanged();
    }
}

void TPageControl::ControlRemoved(TControl* control)
{
    const auto isControl = [control](const void* page) { return page == control; };
    if (isControl(fActivePage))
        fActivePage = nullptr;
    if (std::erase_if(fPages, isControl) > 0)
        TabsChanged();
}

void TPageControl::ChooseTab(int index)
{
    const TTabSheet* old = fActivePage;
    SetTabIndex(index);
    if (fActivePage != old)
        OnChange(this);
}

LRESULT TPageControl::Notify(NMHDR& header)
{
    if (header.code == static_cast<UINT>(TCN_SELCHANGE))
        ChooseTab(static_cast<int>(Send(TCM_GETCURSEL)));
    return 0;
}

bool TPageControl::DialogKey(WORD key, TShiftState shift)
{
    if (TWinControl::DialogKey(key, shift))
        return true;
    const auto count = static_cast<int>(GetTabs().size());
    if (key != VK_TAB || !shift.Contains(ssCtrl) || count == 0)
        return false;
    ChooseTab((GetTabIndex() + (shift.Contains(ssShift) ? count - 1 : 1)) % count);
    return true;
}

bool TPageControl::DialogChar(wchar_t character)
{
    if (TWinControl::DialogChar(character))
        return true;
    for (int index = 0; const TTabSheet* page : GetTabs()) {
        if (IsAccel(character, page->GetCaption())) {
            ChooseTab(index);
            return true;
        }
        ++index;
    }
    return false;
}

} // namespace System
