#pragma once

#include "platform/rtl/strings.h"

#include <vector>

namespace BTL {

/// The texts of a version resource. One that the resource lacks reads like "BUILDER_UNKNOWN". In the texts meant for
/// labels (company, product, comments, copyright and trademarks) every "&" is doubled.
struct CVersionInfo {
    UnicodeString OriginalFilename;
    UnicodeString InternalName;
    UnicodeString Author;
    UnicodeString FileDescription;
    UnicodeString FileVersion;
    UnicodeString FileDate; ///< Without one in the resource, the day on which the file was created: "2024_03_07".
    UnicodeString Builder;
    UnicodeString FurtherText; ///< For the caller's use.
    UnicodeString CompanyName;
    UnicodeString ProductName;
    UnicodeString ProductVersion;
    UnicodeString Comments;
    UnicodeString LegalCopyright;
    UnicodeString LegalTrademarks;
    UnicodeString FileName;
    int Flag = 0; ///< What the caller of GetFileDescriptions handed in.
};

using CFileList = std::vector<CVersionInfo>;

/// False, with `info` untouched, when the file or its resource is missing. Never raises.
BTL_API bool ReadVersionInfo(const UnicodeString& file, CVersionInfo& info);
BTL_API bool ReadVersionInfo(const wchar_t* file, CVersionInfo& info);

// The numbers of the version text, 0 where it has fewer than four. False when there is no such text or it is no
// version. Without a file, these read the running program.
BTL_API bool GetFileVersionNos(const UnicodeString& file, unsigned& major, unsigned& minor, unsigned& release,
                               unsigned& build);
BTL_API bool GetFileVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build);
BTL_API bool GetProductVersionNos(const UnicodeString& file, unsigned& major, unsigned& minor, unsigned& release,
                                  unsigned& build);
BTL_API bool GetProductVersionNos(unsigned& major, unsigned& minor, unsigned& release, unsigned& build);

/// Appends a record for each matching file in the folder's tree that has a version resource.
BTL_API void GetFileDescriptions(const UnicodeString& folder, const UnicodeString& mask, CFileList& list, int flag);
/// The same with a progress dialog during the search.
BTL_API void GetFileDescriptionsProgressed(const UnicodeString& folder, const UnicodeString& mask, CFileList& list,
                                           int flag, const UnicodeString& caption);

} // namespace BTL
