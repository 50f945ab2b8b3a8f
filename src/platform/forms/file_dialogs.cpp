#include "platform/forms/dialog_hook.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/modal_scope.h"
#include "platform/rtl/com_apartment.h"
#include "platform/rtl/numbers.h"

#include <cderr.h>

namespace System {
namespace {

constexpr std::size_t kLongestPath = 32768;

const wchar_t* TextOrNull(const UnicodeString& text)
{
    return text.IsEmpty() ? nullptr : text.c_str();
}

} // namespace

DEFINE_CLASS(TOpenDialog)
{
    PUBLISH_PROPERTY(Title);
    PUBLISH_PROPERTY(FileName);
    PUBLISH_PROPERTY(Filter);
    PUBLISH_PROPERTY(FilterIndex);
    PUBLISH_PROPERTY(DefaultExt);
    PUBLISH_PROPERTY(InitialDir);
}

DEFINE_CLASS(TSaveDialog)
{
    PUBLISH_PROPERTY(OverwritePrompt);
}

bool TOpenDialog::Execute()
{
    const Dialog::Kind kind = IsForSaving() ? Dialog::Kind::SaveFile : Dialog::Kind::OpenFile;
    if (const int answer = OfferToDialogHook({.kind = kind, .caption = fTitle, .fileDialog = this}))
        return answer == mrOk;
    return ShowNativeDialog();
}

bool TOpenDialog::ShowNativeDialog()
{
    std::wstring filter(fFilter.view());
    std::ranges::replace(filter, L'|', L'\0');
    filter.append(2, L'\0');
    std::wstring fileName(fFileName.view().substr(0, kLongestPath - 1));
    fileName.resize(kLongestPath);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = DialogOwnerWindow();
    request.lpstrFilter = fFilter.IsEmpty() ? nullptr : filter.c_str();
    request.nFilterIndex = fFilterIndex;
    request.lpstrFile = fileName.data();
    request.nMaxFile = kLongestPath;
    request.lpstrInitialDir = TextOrNull(fInitialDir);
    request.lpstrTitle = TextOrNull(fTitle);
    request.lpstrDefExt = TextOrNull(fDefaultExt);
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | NativeOptions();

    const ModalScope scope(request.hwndOwner);
    const auto show = IsForSaving() ? GetSaveFileNameW : GetOpenFileNameW;
    bool chosen = show(&request);
    // Windows refuses to open at all with a name that no file could have.
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        fileName.front() = L'\0';
        chosen = show(&request);
    }
    if (!chosen) {
        if (const DWORD error = CommDlgExtendedError())
            throw EOSError(L"The file dialog could not be shown (error " + IntToStr(error) + L")");
        return false;
    }
    fFileName = fileName.c_str();
    fFilterIndex = request.nFilterIndex;
    return true;
}

UnicodeString BrowseForFolder(const UnicodeString& prompt)
{
    struct FolderDialog : TOpenDialog {
        using TOpenDialog::TOpenDialog;

        bool ShowNativeDialog() override
        {
            const UnicodeString title = GetTitle();
            BROWSEINFOW request{};
            request.hwndOwner = DialogOwnerWindow();
            request.lpszTitle = title.c_str();
            request.ulFlags = BIF_RETURNONLYFSDIRS;

            const ComApartment apartment;
            const ModalScope scope(request.hwndOwner);
            const LPITEMIDLIST item = SHBrowseForFolderW(&request);
            wchar_t path[MAX_PATH];
            const bool chosen = item && SHGetPathFromIDListW(item, path);
            CoTaskMemFree(item);
            if (chosen)
                SetFileName(path);
            return chosen;
        }
    } dialog(nullptr);

    dialog.SetTitle(prompt);
    return dialog.Execute() ? dialog.GetFileName() : UnicodeString();
}

} // namespace System
