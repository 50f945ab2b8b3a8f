#pragma once

#include "platform/rtl/strings.h"
#include "platform/rtl/win32.h"

#include <memory>

// Writes new ZIP archives from files. It knows no ZIP64, so it refuses what would need that.
namespace AWU {

enum ZipResultCode : std::uint32_t {
    kZip_Ok = 0,
    kZip_NoFile = 0x200, ///< The source cannot be opened or read. The archive stays usable.
    kZip_WriteFailed = 0x400,
    kZip_BadArgument = 0x10000,  ///< No archive, an empty name, or a name or size beyond the format.
    kZip_FailedBefore = 0x40000, ///< An earlier write failed.
    kZip_SeekFailed = 0x2000000,
};

class TZip;
struct ZipDeleter {
    void operator()(TZip* zip) const;
};
/// Dropped without CloseZipArchive, it leaves a file that is no archive.
using CZipHandle = std::unique_ptr<TZip, ZipDeleter>;

/// Replaces a file of that name. Null when it cannot be created.
CZipHandle OpenZipArchive(const UnicodeString& path);
/// Backslashes in the name become slashes.
ZipResultCode AddFileToZip(const CZipHandle& archive, const UnicodeString& name, const UnicodeString& sourcePath);
/// Writes the directory, without which the archive cannot be read, and closes the file in any case.
ZipResultCode CloseZipArchive(CZipHandle archive);

/// Whether the name is that of a compressed file, which is stored as it is.
bool HasArchiveSuffix(const UnicodeString& name);
/// The date in the high half, the time in the low one; in UTC, as the file time is.
std::uint32_t FileTimeToDosDateTime(const FILETIME& time);
std::uint32_t FileTimeToUnixTime(const FILETIME& time);

} // namespace AWU
