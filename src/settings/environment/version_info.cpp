#include "settings/environment/version_info.h"

#include "foundation/text/delimited_text.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text_utils.h"
#include "winservices/files/folder_search.h"

#include <cstring>
#include <optional>

namespace BTL {
namespace {

struct Field {
    UnicodeString CVersionInfo::*member;
    const wchar_t* key;
    const wchar_t* missing;
    bool isLabel = false; ///< A label would take a single "&" for the mark of a hot key.
};

constexpr Field kFields[] = {
    {&CVersionInfo::ProductName, L"ProductName", L"PRODUCTNAME_UNKNOWN", true},
    {&CVersionInfo::OriginalFilename, L"OriginalFilename", L"ORIGINAL_FILENAME_UNKNOWN"},
    {&CVersionInfo::InternalName, L"InternalName", L"INERNAL_NAME_UNKNOWN"},
    {&CVersionInfo::Author, L"Autor", L"AUTHOR_UNKNOWN"},
    {&CVersionInfo::FileVersion, L"FileVersion", L"FILEVERSION_UNKOWN"},
    {&CVersionInfo::Builder, L"Builder", L"BUILDER_UNKNOWN"},
    {&CVersionInfo::FileDescription, L"FileDescription", L"DESCRIPTION_UNKNOWN"},
    {&CVersionInfo::LegalCopyright, L"LegalCopyright", L"COPYRIGHT_UNKNOWN", true},
    {&CVersionInfo::CompanyName, L"CompanyName", L"COMPANYNAME_UNKONWN", true},
    {&CVersionInfo::ProductVersion, L"ProductVersion", L"PRODUCTVERSION_UNKNOWN"},
    {&CVersionInfo::LegalTrademarks, L"LegalTrademarks", L"Not available!", true},
    {&CVersionInfo::Comments, L"Comments", L"COMMENTS_UNKNOWN", true},
};

/// The texts of a version resource in its first language.
class VersionResource {
public:
    VersionResource(const UnicodeString& file, DWORD size) : fBytes(size)
    {
        if (!::GetFileVersionInfoW(file.c_str(), 0, size, fBytes.data()))
            throw EReadError(file);
        void* entry = nullptr;
        UINT length = 0;
        if (::VerQueryValueW(fBytes.data(), L"\\VarFileInfo\\Translation", &entry, &length) &&
            length >= sizeof fTranslation)
            std::memcpy(&fTranslation, entry, sizeof fTranslation);
    }

    std::optional<UnicodeString> Find(const wchar_t* key)
    {
        const UnicodeString path =
            FormatText(L"\\StringFileInfo\\%.4X%.4X\\%s", fTranslation.language, fTranslation.codePage, key);
        void* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueW(fBytes.data(), path.c_str(), &value, &length))
            return std::nullopt;
        const auto* const text = static_cast<const wchar_t*>(value);
        return UnicodeString(text, static_cast<int>(wcsnlen(text, length)));
    }

private:
    std::vector<unsigned char> fBytes;
    /// A resource that names no language is most likely in the tools' default one.
    struct {
        WORD language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
        WORD codePage = kUtf16CodePage;
    } fTranslation;
};

UnicodeString CreationDate(const UnicodeString& file)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    ::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &attributes);
    SYSTEMTIME time{};
    ::FileTimeToSystemTime(&attributes.ftCreationTime, &time);
    return FormatText(L"%4.4d_%2.2d_%2.2d", time.wYear, time.wMonth, time.wDay);
}

void ReadTexts(VersionResource resource, CVersionInfo& info)
{
    for (const Field& field : kFields) {
        const UnicodeString text = resource.Find(field.key).value_or(field.missing);
        info.*field.member = field.isLabel ? StringReplace(text, L"&", L"&&", {rfReplaceAll}) : text;
    }
    const std::optional<UnicodeString> date = resource.Find(L"Dateidatum");
    info.FileDate = date ? *date : CreationDate(info.FileName);
}

void SetFailureTexts(CVersionInfo& info)
{
    for (const Field& field : kFields)
        info.*field.member = {};
    info.FurtherText = {};
    info.FileDate = DateToStr(EncodeDate(1900, 1, 1));
    info.CompanyName = info.LegalCopyright = info.LegalTrademarks = L"TORVANE";
    info.Comments = L"No Versioninfo available!";
}

bool Read(const UnicodeString& file, CVersionInfo& info, int flag)
{
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), nullptr);
    if (size == 0)
        return false;
    try {
        info.Flag = flag;
        info.FileName = file;
        ReadTexts(VersionResource(file, size), info);
        return true;
    } catch (const std::exception&) {
        SetFailureTexts(info);
        return false;
    }
}

bool ReadNumbers(const UnicodeString& file, UnicodeString CVersionInfo::*version, unsigned& major, unsigned& minor,
                 unsigned& release, unsigned& build)
{
    major = minor = release = build = 0;
    CVersionInfo info;
    return ReadVersionInfo(file, info) && VersionStrToVersionNos(info.*version, major, minor, release, build);
}

void AppendDescriptions(const TStrings& files, CFileList& list, int flag)
{
    for (const UnicodeString& file : files) {
        if (CVersionInfo info; Read(file, info, flag))
            list.push_back(std::move(info));
    }
}

} // namespace

bool ReadVersionInfo(const UnicodeString& file, CVersionInfo& info)
{
    return Read(file, info, 0);
}

bool ReadVersionInfo(const wchar_t* file, CVersionInfo& info)
{
    return Read(file, info, 0);
}

bool GetFileVersionNos(const UnicodeString& file, unsigned& major, unsigned& minor, unsigned& release, unsigned& build)
{
    return ReadNumbers(file, &CVersionInfo::FileVersion, major, minor, release, build);
}

bool GetFileVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build)
{
    return GetFileVersionNos(GetModuleName(nullptr), major, minor, release, build);
}

bool GetProductVersionNos(const UnicodeString& file, unsigned& major, unsigned& minor, unsigned& release,
                          unsigned& build)
{
    return ReadNumbers(file, &CVersionInfo::ProductVersion, major, minor, release, build);
}

bool GetProductVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build)
{
    return GetProductVersionNos(GetModuleName(nullptr), major, minor, release, build);
}

void GetFileDescriptions(const UnicodeString& folder, const UnicodeString& mask, CFileList& list, int flag)
{
    TStringList files;
    if (SearchDirForFiles(folder, mask, &files))
        AppendDescriptions(files, list, flag);
}

void GetFileDescriptionsProgressed(const UnicodeString& folder, const UnicodeString& mask, CFileList& list, int flag,
                                   const UnicodeString& caption)
{
    TStringList files;
    if (SearchDirForFilesProgressed(folder, mask, &files,
                                    caption.IsEmpty() ? L"Suche Versionsinformationen ..." : caption))
        AppendDescriptions(files, list, flag);
}

} // namespace BTL
