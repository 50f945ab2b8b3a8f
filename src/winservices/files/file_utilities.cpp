#include "winservices/files/file_utilities.h"

#include "foundation/core/localized_texts.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/files.h"
#include "platform/rtl/text_utils.h"
#include "settings/environment/log.h"
#include "settings/environment/registry.h"
#include "settings/streams/typed_streams.h"
#include "ui/messages/message_boxes.h"
#include "winservices/library_text.h"

#include <shlwapi.h>

namespace BTL {
namespace {

/// Windows takes a name for a device by what stands before its first dot.
bool IsDeviceName(const UnicodeString& name)
{
    const UnicodeString stem = UpperCase(UnicodeString(name.view().substr(0, name.view().find(L'.'))).TrimRight());
    if (stem.Length() == 4 && stem[4] >= L'1' && stem[4] <= L'9')
        return stem.view().starts_with(L"COM") || stem.view().starts_with(L"LPT");
    return stem == L"AUX" || stem == L"CON" || stem == L"NUL" || stem == L"PRN";
}

int ChangeAttributes(const UnicodeString& name, int on, int off)
{
    const int attributes = FileGetAttr(name);
    if (attributes == faInvalid)
        return static_cast<int>(::GetLastError());
    return FileSetAttr(name, (attributes | on) & ~off);
}

} // namespace

bool IsFileNameCharValid(wchar_t character)
{
    return std::wstring_view(L"\\/:*?\"<>|").find(character) == std::wstring_view::npos;
}

bool IsFileNameValid(const UnicodeString& name)
{
    return std::ranges::all_of(name, IsFileNameCharValid) && !IsDeviceName(name);
}

bool IsFileNameValidOrMessageBox(const UnicodeString& name, const UnicodeString& format)
{
    if (IsFileNameValid(name))
        return true;
    MessageBox1_VA(format, MB_ICONERROR, name.c_str());
    return false;
}

UnicodeString GetValidFileName(const UnicodeString& name, char replacement)
{
    UnicodeString valid;
    for (const wchar_t character : name) {
        const bool keep = IsFileNameCharValid(character) && character != L'\n' && character != L'\r';
        valid += keep ? character : static_cast<wchar_t>(replacement);
    }
    return valid;
}

UnicodeString FileNameAddDate(const UnicodeString& name)
{
    return ChangeFileExt(name, FormatDateTime(L"_yyyy-mm-dd_hh-nn-ss", Now()) + ExtractFileExt(name));
}

UnicodeString ExtractFileName(const UnicodeString& name, bool removeExtension)
{
    const UnicodeString fileName = System::ExtractFileName(name);
    return removeExtension ? ChangeFileExt(fileName, {}) : fileName;
}

bool FileReadOnly(const UnicodeString& name)
{
    const int attributes = FileGetAttr(name);
    return attributes != faInvalid && (attributes & faReadOnly);
}

int64_t GetFileSize(const UnicodeString& name)
{
    return CFileStream(name)->GetSize();
}

bool FileExists(const UnicodeString& name)
{
    return System::FileExists(name);
}

bool FileExistsEx(const UnicodeString& name, bool showMessage)
{
    const bool exists = System::FileExists(name);
    if (!exists && showMessage)
        Ci18nRep::MessageBox1_VASect(kLibrarySection, L"kIDS_FileNotFound", MB_ICONERROR, name.c_str());
    return exists;
}

void CheckFileExists(const UnicodeString& name)
{
    if (g_IDS && !System::FileExists(name))
        throw Exception(LibraryText(L"kIDS_CheckFileExists_FileNotFound", name));
}

bool DeleteFileW(const UnicodeString& name)
{
    const int answer = Ci18nRep::MessageBox1_VASect(kLibrarySection, L"kIDS_DeleteFileQuestion",
                                                    MB_YESNO | MB_ICONQUESTION, name.c_str());
    return answer == IDYES && DeleteFile(name);
}

int FileSetAttrOn(const UnicodeString& name, int attributes)
{
    return ChangeAttributes(name, attributes, 0);
}

int FileSetAttrOff(const UnicodeString& name, int attributes)
{
    return ChangeAttributes(name, 0, attributes);
}

bool PathExists(const UnicodeString& path)
{
    if (path.IsEmpty())
        return false;
    const UnicodeString entry = ExcludeTrailingPathDelimiter(path);
    // The root of a drive or share is no entry of any folder, so a search does not find it.
    if (::PathIsRootW((entry + L"\\").c_str()) || ::PathIsUNCServerShareW(entry.c_str()))
        return DirectoryExists(entry + L"\\");
    TSearchRec found;
    return FindFirst(entry, faHidden | faDirectory, found) == ERROR_SUCCESS;
}

bool IsNetPath(const UnicodeString& path)
{
    const int colon = path.Pos(L':');
    if (colon == 2)
        return false;
    if (path.Length() > 4 && TPath::IsExtendedPrefixed(path))
        return colon != 6;
    if (path.Length() > 2 && (path.view().starts_with(L"\\\\") || path.view().starts_with(L"//")))
        return true;
    return colon > 2;
}

bool CreateDirectoryW(const UnicodeString& path)
{
    return ::CreateDirectoryW(path.c_str(), nullptr);
}

bool CreatePath(const UnicodeString& path)
{
    return path.IsEmpty() || ForceDirectories(path);
}

bool CreatePath(const UnicodeString& root, const UnicodeString& rest)
{
    if (!root.IsEmpty() && !DirectoryExists(root) && !CreateDirectoryW(root))
        return false;
    return CreatePath(root + rest);
}

UnicodeString AppRegInstalledPath(const UnicodeString& applicationId)
{
    const UnicodeString key = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + applicationId + L"_is1\\";
    try {
        return CRegistry().ReadStrValue(HKEY_LOCAL_MACHINE, key, L"Inno Setup: App Path") + L"\\";
    } catch (const RegistryError& error) {
        Log(error.GetText() + L" " + error.getErrMsg().TrimRight());
        return {};
    }
}

bool AppIsInstalled(const UnicodeString& applicationId)
{
    return !AppRegInstalledPath(applicationId).IsEmpty();
}

} // namespace BTL
