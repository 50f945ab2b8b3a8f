#pragma once

#include "foundation/containers/component_collections.h"
#include "platform/forms/controls/page_control.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"

namespace BTL {

class CApplicationIni;
class CFormResizer;

/// The behaviour that the library's forms share. A form owns one; it owns none of the controls and items given to it.
class BTL_API CFormExtension {
public:
    explicit CFormExtension(TCustomForm* extended);
    CFormExtension(const CFormExtension&) = delete;
    CFormExtension& operator=(const CFormExtension&) = delete;
    virtual ~CFormExtension() = default;
    static CFormExtension* Create(TCustomForm* form);
    void Free();

    TCustomForm* getForm() const { return form; }
    virtual void DoOnCreateForm() {}

    // The layout file (CFormIni). An empty name stands for the form's.

    virtual void LoadIni(bool withGrids, UnicodeString name);
    virtual void SaveIni(bool withGrids, UnicodeString name);
    virtual void LoadGrids(UnicodeString name);

    // The caption: "original [info] [1] [2] [3] [database, user]", without the parts that are empty.

    void SetInfoCaption(const UnicodeString& info);
    void ExtendCaption1(const UnicodeString& first);
    void ExtendCaption2(const UnicodeString& first, const UnicodeString& second);
    void ExtendCaption3(const UnicodeString& first, const UnicodeString& second, const UnicodeString& third);
    void SetDbAndUserCaption(const UnicodeString& database, const UnicodeString& user);
    void ClearCaptionExtensions();
    /// Until it is set, the form's caption when it was first needed.
    UnicodeString getOriginalCaption();
    void setOriginalCaption(UnicodeString caption);
    void SetCaptionLine();

    // These set the click handler. The setters accept null.

    void AddCloseControl(TControl* control);
    void AddHelpControl(TControl* control);
    /// An item that has a handler keeps it.
    void AddCloseMenuItem(TMenuItem* item);
    void setCloseControl(TControl* control);
    void setCloseMenuItem(TMenuItem* item);
    void setHelpControl(TControl* control);
    void setHelpMenuItem(TMenuItem* item);
    void setInfoMenuItem(TMenuItem* item);
    /// Of the close items and their parents only this one is left on, with Ctrl+Q.
    void ActivateCloseMenu(TMenuItem* item);

    // These open an address of the application's settings, and are hidden when that is empty.

    void setHomePageMenuItem(TMenuItem* item);
    void setNewsMenuItem(TMenuItem* item);
    void setForumMenuItem(TMenuItem* item);
    void setSupportMenuItem(TMenuItem* item);
    void setExtraURLMenuItem(TMenuItem* item);
    /// Also hidden when it is the home page.
    void setVendorURLMenuItem(TMenuItem* item);

    void DoOnCloseClick(TObject* sender);
    void DoOnHelpClick(TObject* sender);
    void DoOnInfoClick(TObject* /*sender*/) {}
    /// With a help page control, the active page decides the context.
    void ExecHelp(int helpContext);
    /// Enables the help controls when the form has a help context, and ends with ResizeForm().
    void UpdateControls();

    // The wishes of the process, which ResizeForm() applies. 0 is no wish.

    static int GetResizeFactor();
    static void SetResizeFactor(int factor);
    static int GetFontSize();
    static void SetFontSize(int size);
    void ResizeForm();
    /// Records the factor, but scales only the fonts.
    void DoResizeForm(int factor, int size);
    /// For all data grids of the form.
    void DoSetFontSize(int size);
    void InitFormResizer() {}
    CFormResizer* getFormResizer();

    /// These two nest.
    void BeginHideTemp();
    void EndHideTemp();
    virtual void DoBefore_BeginHideTemp() {}
    virtual void DoAfter_EndHideTemp();

    /// Has what was typed into the active control stored, as leaving it would.
    void UpdateDbFieldOfActiveControl();

    TPageControl* helpPageControl = nullptr;
    int helpContextStep = 100;

protected:
    TCustomForm* form;
    CFormResizer* formResizer = nullptr;
    int resizeFactor = 1000;
    int fontSize = 8;
    int initialWidth;
    int initialHeight;

private:
    template <UnicodeString CApplicationIni::*Address>
    void OpenAddress(TObject* sender);
    template <UnicodeString CApplicationIni::*Address>
    void SetLinkItem(TMenuItem*& member, TMenuItem* item);
    void ReenterActiveControl();

    static int smResizeFactor;
    static int smFontSize;

    UnicodeString originalCaption;
    UnicodeString infoCaption;
    UnicodeString captionExtension1;
    UnicodeString captionExtension2;
    UnicodeString captionExtension3;
    UnicodeString dbCaption;
    UnicodeString userCaption;
    int hideCount = 0;

    CControls closeControls;
    CControls helpControls;
    CMenuItems closeMenuItems;
    TControl* closeControl = nullptr;
    TControl* helpControl = nullptr;
    TMenuItem* closeMenuItem = nullptr;
    TMenuItem* helpMenuItem = nullptr;
    TMenuItem* homePageMenuItem = nullptr;
    TMenuItem* newsMenuItem = nullptr;
    TMenuItem* forumMenuItem = nullptr;
    TMenuItem* supportMenuItem = nullptr;
    TMenuItem* extraURLMenuItem = nullptr;
    TMenuItem* vendorURLMenuItem = nullptr;
    TMenuItem* infoMenuItem = nullptr;
    TShortCut closeShortCut = ShortCut('Q', {ssCtrl});
};

} // namespace BTL
