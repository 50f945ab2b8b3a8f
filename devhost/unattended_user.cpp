/*
 * Answers the dialogs that come up while a command of the add-in runs. Import and Export store a
 * path and run the command; its dialogs reach Answer through the hook, which gives the path to
 * file dialogs, prints plain messages and lets WorkForm press the buttons of the forms it knows.
 * Warnings, errors and cancelled questions mark the run as failed, which Run returns and clears
 * for the next one.
 */
#include "devhost/unattended_user.h"

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"

namespace DevHost {
namespace {

constexpr int kImportCommand = 204;
constexpr int kExportCommand = 205;

/// The host does not link to the add-in, so it knows its forms and their controls only by name.
template <typename Control>
Control& ControlOf(TCustomForm& form, const wchar_t* name)
{
    auto* control = dynamic_cast<Control*>(form.FindComponent(name));
    if (!control)
        throw HostError(L"The dialog \"" + form.GetCaption() + L"\" has no control " + name + L".");
    return *control;
}

void Press(TCustomForm& form, const wchar_t* button)
{
    ControlOf<TButton>(form, button).Click();
}

bool OffersChoice(const Dialog& message)
{
    // A message without a form of its own tells its buttons by its flags; for one with a form, the
    // buttons are counted.
    if (!message.form)
        return (message.flags & MB_TYPEMASK) != MB_OK;
    const auto isButton = [](const TComponent* component) { return dynamic_cast<const TButton*>(component); };
    return std::ranges::count_if(message.form->GetComponents(), isButton) > 1;
}

// Empty lines are dropped: "A", an empty line and "B" become "A B".
UnicodeString OnOneLine(const UnicodeString& text)
{
    TStringList lines;
    lines.SetText(text);
    UnicodeString joined;
    for (const UnicodeString& line : lines)
        if (!line.IsEmpty())
            joined += L" " + line;
    return joined.Trim();
}

} // namespace

UnattendedUser::UnattendedUser(Host& host, Printer print)
    : fHost(host), fPrint(std::move(print)), fOuterHook(SetDialogHook([this](Dialog& dialog) { Answer(dialog); }))
{}

UnattendedUser::~UnattendedUser()
{
    // Puts back the hook that was there before, so nested users have to end in the reverse order
    // of their making.
    SetDialogHook(std::move(fOuterHook));
}

bool UnattendedUser::Import(const UnicodeString& file)
{
    return Run(kImportCommand, file);
}

bool UnattendedUser::Export(const UnicodeString& folder)
{
    ForceDirectories(ExpandFileName(folder)); // When this fails, the add-in says so.
    return Run(kExportCommand, folder);
}

bool UnattendedUser::Run(int command, const UnicodeString& path)
{
    // Stored before the command runs, as Answer and WorkForm read it while the command is still at
    // work.
    fPath = ExpandFileName(path);
    fHost.RunCommand(command);
    return std::exchange(fSucceeded, true);
}

void UnattendedUser::Answer(Dialog& dialog)
{
    if (dialog.fileDialog) {
        dialog.fileDialog->SetFileName(fPath);
        dialog.result = mrOk;
    } else if (dialog.kind == Dialog::Kind::Message && !OffersChoice(dialog)) {
        Report(dialog.flags & MB_ICONMASK, dialog.text);
        dialog.result = mrOk;
    } else if (dialog.kind != Dialog::Kind::Form || !WorkForm(*dialog.form)) {
        // A message that offers a choice ends here too, without reaching WorkForm. For a form that
        // WorkForm has worked, the result is left to the buttons it pressed.
        Report(MB_ICONWARNING, L"Question cancelled: " + (dialog.text.IsEmpty() ? dialog.caption : dialog.text));
        dialog.result = mrCancel;
    }
}

/// False for a form that asks something else.
bool UnattendedUser::WorkForm(TCustomForm& form)
{
    const UnicodeString name = form.ClassName();
    if (name == L"TDLG_FirstUseInfo") {
        Press(form, L"fBtn_Ok");
    } else if (name == L"TDLG_ReadDBPath") {
        // The path has to be in the edit before the import is started.
        ControlOf<TControl>(form, L"fEdit_ImportDB").SetText(fPath);
        Press(form, L"fBtn_StartImport");
    } else if (name == L"TDLG_ReadDBGrid") {
        Press(form, L"fB_StartImport");
        Press(form, L"fB_Close");
    } else if (name == L"TDLG_TaskKind") {
        ControlOf<TComboBox>(form, L"fCB_TaskKind").SetItemIndex(0);
        Press(form, L"fcxBtn_OK");
    } else {
        return false;
    }
    return true;
}

void UnattendedUser::Report(UINT icon, const UnicodeString& text)
{
    // The icon is compared as a whole, since MB_ICONWARNING (0x30) contains the bit of
    // MB_ICONERROR (0x10). Anything else, even no icon, counts as information.
    const bool isInfo = icon != MB_ICONERROR && icon != MB_ICONWARNING;
    // One failure sticks: later information does not make the run a success again.
    fSucceeded = fSucceeded && isInfo;
    fPrint((isInfo ? L"info: " : icon == MB_ICONERROR ? L"error: " : L"warning: ") + OnOneLine(text));
}

} // namespace DevHost
