/*
 * Declares an about box whose texts can be replaced through virtual setters, while its components
 * and event handlers stay private. FillTexts calls the setters with empty texts during
 * construction, so a caller who wants other texts sets them afterwards and before Execute. Between
 * events the form keeps just the finished mail link and whether its sound is playing.
 */
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"

/// The about box. The support functions hide behind gestures: "y" or Ctrl and the right button for the add-in's files,
/// Shift and the right button for the support mode.
class TINFO_DLG : public TForm {
    DECLARE_CLASS(TINFO_DLG, TForm)

    using TForm::TForm;
    void AfterConstruction() override;

    // Changes the form's height relative to its present one, so it is meant to run once for a
    // form, as AfterConstruction does.
    virtual void FillTexts();
    // For an empty text, each of these takes its standard one.
    virtual void SetCaptionText(const UnicodeString& text);
    virtual void SetAddInForText(const UnicodeString& text);
    virtual void SetWebHint(const UnicodeString& text);
    virtual void SetMailHint(const UnicodeString& text);
    // Rebuilds the whole mail link, so the last call before MailAddInRequest decides the subject.
    virtual void SetMailSubject(const UnicodeString& text);
    virtual void Execute() { ShowModal(); }

    static UnicodeString DefaultCaption();
    static UnicodeString DefaultMailSubject();
    // Has to run before the support menu is shown, because the click handler takes the current
    // mode from the check mark set here.
    void UpdateSupportMenu();
    void MailAddInRequest();

private:
    void FormKeyPress(TObject* sender, wchar_t& key);
    void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormHide(TObject* sender);
    void fImg_OverImageClick(TObject* sender);
    void fImg_WWW_COMPANYClick(TObject* sender);
    void fImg_Email_COMPANYMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fImg_Icon_COMPANYMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fImg_Icon_COMPANYMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void fMenuItem_IniFile1Click(TObject* sender);
    void fMenuItem_LogFile1Click(TObject* sender);
    void fMenuItem_DatFile1Click(TObject* sender);
    void fMenuItem_Supportmode1Click(TObject* sender);
    void fMenuItem_Supportfile1Click(TObject* sender);
    void fMenuItem_MailAddInRequestClick(TObject* sender);

    // The components have to be in place when AfterConstruction runs, since FillTexts and
    // ChooseColors use them directly.
    TPanel* fPnl_Top = nullptr;
    TLabel* fLbl_Top = nullptr;
    TLabel* fLbl_AddInFor = nullptr;
    TLabel* fLbl_TesterName = nullptr;
    TLabel* fLbl_Manufacturer = nullptr;
    TLabel* fLbl_Version = nullptr;
    TLabel* fLbl_KernelVersion = nullptr;
    TLabel* fLbl_CopyRight = nullptr;
    TImage* fImg_Icon_Application = nullptr;
    TImage* fImg_Icon_COMPANY = nullptr;
    TImage* fImg_Icon_Developer_Initials = nullptr;
    TImage* fImg_TestDev = nullptr;
    TImage* fImg_OverImage = nullptr;
    TImage* fImg_WWW_COMPANY = nullptr;
    TImage* fImg_Email_COMPANY = nullptr;
    TPopupMenu* fPopMenu_Menu1 = nullptr;
    TPopupMenu* fPopMenu_Menu2 = nullptr;
    TPopupMenu* fPopMenu_Menu3 = nullptr;
    TMenuItem* fMenuItem_Supportmode1 = nullptr;
    TMenuItem* fMenuItem_Supportfile1 = nullptr;

    void FillProductTexts();
    void FillIcons();
    void FillPictures();
    void ChooseColors();

    UnicodeString fMailLink;
    // True from the successful start of the looping sound until the form is hidden.
    bool fSoundPlaying = false;
};
