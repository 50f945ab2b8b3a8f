/*
 * Opens the application's help in one of two ways, chosen by the extension of its help file. Both
 * public functions end in OpenHelp, which hands an HTML file to OpenPage and leaves other formats
 * to the Application object. Without an Application object nothing happens.
 */
#include "ui/forms/help.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"
#include "winservices/shell/shell.h"

namespace BTL {
namespace {

void OpenPage(const UnicodeString& file, int context)
{
    const UnicodeString query = context != 0 ? L"?contextid=" + IntToStr(context) : UnicodeString();
    const UnicodeString url = L"file:///" + StringReplace(file, L"\\", L"/", {rfReplaceAll}) + query;
    WIN::ShellExecuteW(L"open", WIN::FindExecutableW(file), StringReplace(url, L" ", L"%20", {rfReplaceAll}), {},
                       SW_SHOWNORMAL);
}

void OpenHelp(int context)
{
    if (!Application)
        return;
    const UnicodeString extension = UpperCase(ExtractFileExt(Application->GetHelpFile()));
    if (extension == L".HTML")
        return OpenPage(Application->GetHelpFile(), context);

    // The program's handler is for the newer formats.
    const bool classic = extension == L".HLP";
    // Puts the handler back when the function is left, also by an exception.
    const ScopedValue restored(Application->OnHelp, Application->OnHelp);
    if (classic)
        Application->OnHelp = nullptr;
    if (classic && context == 0)
        Application->HelpCommand(HELP_FINDER, 0);
    else
        Application->HelpContext(context);
}

} // namespace

void ExecHelp(TWinControl* control, int helpContext)
{
    OpenHelp(helpContext == 0 && control ? control->GetHelpContext() : helpContext);
}

void ExecHelpFinder()
{
    OpenHelp(0);
}

} // namespace BTL
