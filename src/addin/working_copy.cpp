#include "addin/working_copy.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/system_texts.h"

#include <optional>
#include <tuple>

namespace CVAPP {

namespace {

/// Tells files apart, by whatever path they are reached.
std::optional<std::tuple<DWORD, DWORD, DWORD>> IdentityOf(const UnicodeString& path)
{
    const UniqueHandle file{CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr)};
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.get(), &info))
        return std::nullopt;
    return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
}

void Require(bool succeeded, const UnicodeString& path)
{
    if (!succeeded) {
        const DWORD code = GetLastError();
        throw EInOutError(path + L"\n" + SysErrorMessage(code));
    }
}

} // namespace

void CopyWritable(const UnicodeString& source, const UnicodeString& target)
{
    Require(CopyFileW(source.c_str(), target.c_str(), FALSE) && FileSetAttr(target, faArchive) == 0,
            source + L" \u2192 " + target);
}

void MoveOver(const UnicodeString& source, const UnicodeString& target)
{
    Require(MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING), source + L" \u2192 " + target);
}

UnicodeString MakeWorkingCopy(const UnicodeString& path, const UnicodeString& folder)
{
    const UnicodeString copy = IncludeTrailingPathDelimiter(folder) + ExtractFileName(path);
    if (const auto identity = IdentityOf(copy); identity && identity == IdentityOf(path))
        return copy;
    Require(ForceDirectories(folder), folder);

    // SQLite keeps changes beside the file until it has merged them. Without those of the tester the newest tests would
    // be missing; those of an older copy would damage this one.
    for (const wchar_t* suffix : {L"", L"-wal", L"-shm", L"-journal"}) {
        FileSetAttr(copy + suffix, faArchive);
        Require(!FileExists(copy + suffix) || DeleteFile(copy + suffix), copy + suffix);
    }
    CopyWritable(path, copy);
    for (const wchar_t* suffix : {L"-wal", L"-journal"})
        if (FileExists(path + suffix))
            CopyWritable(path + suffix, copy + suffix);
    return copy;
}

} // namespace CVAPP
