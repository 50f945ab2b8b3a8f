/*
 * Builds the add-in's menu entries in the host and carries out the command behind each one.
 * BuildMenus creates the top-level entries and then has AddSubItems fill the two submenus. Both
 * register the receiver itself together with a command number, on which ExecuteCommand later
 * switches. Import and export check the user's right before they open a form. The manual entries
 * stay in fManualEntries, so that opening a menu can bring them up to date.
 */
#include "addin/command_receiver.h"

#include "addin/dialogs/about_dialog.h"
#include "addin/dialogs/database_path_dialog.h"
#include "addin/dialogs/options_dialog.h"
#include "addin/rights.h"
#include "addin/settings/ini_file.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "exchange/dialogs/import_grid_dialog.h"
#include "exchange/export/export_module.h"
#include "host/form_creator.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menus.h"
#include "platform/rtl/files.h"

namespace CVAPP {

namespace {

void Warn(const UnicodeString& text)
{
    MessageDlg(text, mtWarning, {mbOK});
}

void Import()
{
    if (!UserHasRight(ERight::Import))
        return Warn(UiText(L"IDS_NoImportAuthorisation"));
    const UnicodeString path = AWE::GAuto_FormPtr<TDLG_ReadDBPath>()->Execute();
    // An empty path means that the user cancelled or that the path dialog has already reported a
    // failed copy, so nothing more is said here.
    if (path.IsEmpty())
        return;
    // The path dialog hands back a path without a file unchanged, so the missing file is reported
    // here.
    if (!FileExists(path))
        return Warn(path + UiText(L"IDS_DatabaseNotFund"));
    AWE::GAuto_FormPtr<TDLG_ReadDBGrid> grid;
    grid->SetDbPath(path);
    grid->LoadAndShowImport();
}

void Export()
{
    if (!UserHasRight(ERight::Export))
        return Warn(UiText(L"IDS_NoExportAuthorisation"));
    AWE::GAuto_FormPtr<TDataModule_Export>()->RunExport();
}

} // namespace

void CCmdReceiver::BuildMenus()
{
    const UnicodeString name = AWU::ThisAddIn().GetShortName();
    const UnicodeString options = name + L" - " + UiText(L"IDS_Prefs");
    const auto add = [this](ECommand command, const UnicodeString& caption, int menu, int position) {
        // release() detaches the entry from its smart pointer, which would otherwise destroy it
        // when the lambda returns.
        return AW::CMenuItem::Create(this, command, caption, menu, position).release();
    };
    AW::CMenuItem* const submenus[] = {add(kCmd_MenuOpened, name, 2, 7), add(kCmd_MenuOpened, name, 5, 7)};
    add(kCmd_Import, name + L"\u2026", 5, 3);
    add(kCmd_Export, name + L"\u2026", 5, 4);
    add(kCmd_Options, options, 2, 5);
    add(kCmd_Options, options, 5, 5);
    for (AW::CMenuItem* submenu : submenus)
        AddSubItems(*submenu);
}

void CCmdReceiver::AddSubItems(AW::CMenuItem& submenu)
{
    const AWU::AAddIn& addIn = AWU::ThisAddIn();
    const auto add = [&](ECommand command, const wchar_t* captionKey, const wchar_t* bitmap, bool visible) {
        AW::CMenuItem* entry = submenu.AddNew(this, command, UiText(captionKey)).release();
        if (!visible)
            entry->SetVisible(false);
        if (TMenuItem* item = entry->GetMenuItem())
            addIn.LoadModuleBitmap(*item->GetBitmap(), bitmap);
        return entry;
    };
    // Visibility is settled once, here. Later, ExecuteCommand changes only whether the manual
    // entries are enabled.
    fManualEntries.push_back(add(kCmd_Manual, L"IDS_Manual", L"BMP_MANUAL", FileExists(addIn.GetManualFileName())));
    add(kCmd_Help, L"IDS_Help", L"BMP_HELP", FileExists(addIn.GetHtmlHelpFileName()));
    add(kCmd_About, L"IDS_About", L"BMP_INFO", true);
}

void CCmdReceiver::ExecuteCommand(int command)
{
    AWU::AAddIn& addIn = AWU::ThisAddIn();
    // Lives until the command returns, so it also spans the dialogs that the command opens.
    const AWU::CSaveFailureScope oneMessage;
    switch (command) {
    case kCmd_MenuOpened:
        for (AW::CMenuItem* entry : fManualEntries)
            entry->SetEnabled(FileExists(addIn.GetManualFileName()));
        break;
    case kCmd_About: AWE::GAuto_FormPtr<TINFO_DLG>()->Execute(); break;
    case kCmd_Manual: AWU::ShellStart(L"open", addIn.GetManualFileName()); break;
    case kCmd_Help: addIn.ShowHelp(0); break;
    case kCmd_Import: Import(); break;
    case kCmd_Export: Export(); break;
    case kCmd_Options: AWE::GAuto_FormPtr<TDLG_PREFS>()->Execute(); break;
    }
}

} // namespace CVAPP
