#pragma once

#include "platform/forms/controls/win_control.h"

namespace System {

class TPageControl;

/// A page of the page control that is its parent. Only the active page is visible.
class FRAMEWORK_API TTabSheet : public TCustomControl {
    DECLARE_CLASS(TTabSheet, TCustomControl)

    explicit TTabSheet(TComponent* owner);
    TPageControl* GetPageControl() const;
    void SetPageControl(TPageControl* pageControl);
    bool GetTabVisible() const { return fTabVisible; }
    void SetTabVisible(bool visible);
    /// Makes this the active page.
    void ShowControl(TControl* control) override;

protected:
    void TextChanged(const UnicodeString& text) override;

private:
    bool fTabVisible = true;
};

/// The first page that is added becomes the active one. Only the user's change of page raises OnChange.
class FRAMEWORK_API TPageControl : public TWinControl {
    DECLARE_CLASS(TPageControl, TWinControl)

    explicit TPageControl(TComponent* owner);

    int GetPageCount() const { return static_cast<int>(fPages.size()); }
    TTabSheet* GetActivePage() const { return fActivePage; }
    void SetActivePage(TTabSheet* page);
    /// Among all pages; -1 is none.
    int GetActivePageIndex() const;
    /// Among the pages whose tab is visible; -1, like any index outside them, is none.
    int GetTabIndex() const;
    virtual void SetTabIndex(int index);
    void ShowControl(TControl* control) override;

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void FontChanged() override;
    TRect GetLayoutRect() const override;
    void ControlAdded(TControl* control) override;
    void ControlRemoved(TControl* control) override;
    LRESULT Notify(NMHDR& header) override;
    bool DialogKey(WORD key, TShiftState shift) override;
    bool DialogChar(wchar_t character) override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> GetTabs() const;
    void TabsChanged();
    void FillTabs();
    void ChooseTab(int index);

    std::vector<TTabSheet*> fPages;
    TTabSheet* fActivePage = nullptr;
};

} // namespace System
