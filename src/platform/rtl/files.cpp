#include "platform/rtl/files.h"

#include "platform/rtl/system_texts.h"

namespace System {

namespace {

int FolderPartLength(const UnicodeString& path)
{
    return path.LastDelimiter(L"\\/:");
}

bool EndsWithDelimiter(std::wstring_view path)
{
    return path.ends_with(L'\\') || path.ends_with(L'/');
}

/// The attributes of what a link leads to; of the entry itself when it is no link.
int TargetAttributes(const UnicodeString& path)
{
    const int attributes = FileGetAttr(path);
    if (attributes == faInvalid || !(attributes & faSymLink))
        return attributes;
    const UniqueHandle target{CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    return target || GetLastError() == ERROR_ACCESS_DENIED ? attributes : faInvalid;
}

/// Goes on from the entry in `data` to the first one that the search admits.
int TakeMatch(TSearchRec& entry, WIN32_FIND_DATAW& data)
{
    while (data.dwFileAttributes & entry.excludedAttributes)
        if (!FindNextFileW(entry.search.get(), &data))
            return static_cast<int>(GetLastError());
    entry.Name = data.cFileName;
    entry.Attr = static_cast<int>(data.dwFileAttributes);
    entry.Size = int64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
    return 0;
}

} // namespace

UnicodeString ExtractFilePath(const UnicodeString& path)
{
    return path.SubString(1, FolderPartLength(path));
}

UnicodeString ExtractFileDir(const UnicodeString& path)
{
    const UnicodeString folder = ExtractFilePath(path);
    const UnicodeString bare = ExcludeTrailingPathDelimiter(folder);
    const bool isRoot = FolderPartLength(bare) == bare.Length();
    return isRoot ? folder : bare;
}

UnicodeString ExtractFileName(const UnicodeString& path)
{
    return path.SubString(FolderPartLength(path) + 1);
}

UnicodeString ExtractFileDrive(const UnicodeString& path)
{
    if (path.Pos(L':') == 2)
        return path.SubString(1, 2);
    if (!path.view().starts_with(LR"(\\)"))
        return {};
    const int behindShare = path.Pos(L'\\', path.Pos(L'\\', 3) + 1);
    return behindShare > 2 ? path.SubString(1, behindShare - 1) : path;
}

UnicodeString ExtractFileExt(const UnicodeString& path)
{
    const int dot = path.LastDelimiter(L".");
    return dot > FolderPartLength(path) ? path.SubString(dot) : UnicodeString();
}

UnicodeString ChangeFileExt(const UnicodeString& path, const UnicodeString& extension)
{
    return path.SubString(1, path.Length() - ExtractFileExt(path).Length()) + extension;
}

UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path)
{
    return EndsWithDelimiter(path) ? path : path + L"\\";
}

UnicodeString ExcludeTrailingPathDelimiter(const UnicodeString& path)
{
    return EndsWithDelimiter(path) ? path.SubString(1, path.Length() - 1) : path;
}

UnicodeString ExpandFileName(const UnicodeString& path)
{
    return ReadGrowing(
        [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

bool TPath::IsExtendedPrefixed(const UnicodeString& path)
{
    return path.view().starts_with(LR"(\\?\)");
}

bool FileExists(const UnicodeString& path)
{
    const int attributes = TargetAttributes(path);
    return attributes != faInvalid && !(attributes & faDirectory);
}

bool DirectoryExists(const UnicodeString& path)
{
    const int attributes = TargetAttributes(path);
    return attributes != faInvalid && (attributes & faDirectory);
}

bool ForceDirectories(const UnicodeString& path)
{
    if (DirectoryExists(path))
        return true;
    const UnicodeString parent = ExtractFilePath(ExcludeTrailingPathDelimiter(path));
    if (!parent.IsEmpty() && parent != path && !ForceDirectories(parent))
        return false;
    // Another process may have made it in the meantime.
    return CreateDirectoryW(path.c_str(), nullptr) || (GetLastError() == ERROR_ALREADY_EXISTS && DirectoryExists(path));
}

bool RemoveDir(const UnicodeString& path)
{
    return RemoveDirectoryW(path.c_str());
}

bool DeleteFile(const UnicodeString& path)
{
    return DeleteFileW(path.c_str());
}

int FileGetAttr(const UnicodeString& path)
{
    return static_cast<int>(GetFileAttributesW(path.c_str()));
}

int FileSetAttr(const UnicodeString& path, int attributes)
{
    return SetFileAttributesW(path.c_str(), attributes) ? 0 : static_cast<int>(GetLastError());
}

int FindFirst(const UnicodeString& pattern, int attributes, TSearchRec& entry)
{
    FindClose(entry);
    WIN32_FIND_DATAW data;
    entry.excludedAttributes = ~attributes & (faHidden | faSysFile | faDirectory);
    entry.search.reset(FindFirstFileW(pattern.c_str(), &data));
    return entry.search ? TakeMatch(entry, data) : static_cast<int>(GetLastError());
}

int FindNext(TSearchRec& entry)
{
    if (!entry.search)
        return ERROR_NO_MORE_FILES;
    WIN32_FIND_DATAW data;
    return FindNextFileW(entry.search.get(), &data) ? TakeMatch(entry, data) : static_cast<int>(GetLastError());
}

void FindClose(TSearchRec& entry)
{
    entry.search.reset();
}

std::vector<UnicodeString> ListFiles(const UnicodeString& folder, const UnicodeString& mask)
{
    const UnicodeString path = IncludeTrailingPathDelimiter(ExpandFileName(folder));
    std::vector<UnicodeString> files;
    TSearchRec entry;
    for (int error = FindFirst(path + mask, 0, entry); error == 0; error = FindNext(entry))
        files.push_back(path + entry.Name);
    return files;
}

UnicodeString GetModuleName(HMODULE module)
{
    return ReadGrowing([&](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(module, buffer, size); });
}

} // namespace System
