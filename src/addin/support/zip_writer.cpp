#include "addin/support/zip_writer.h"

#include "platform/rtl/files.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <optional>
#include <vector>

namespace AWU {

namespace {

using std::uint16_t, std::uint32_t, std::uint64_t;

constexpr int kLongestName = 259;
constexpr uint64_t kSizeLimit = 0xFFFFFFFF; // This size, like the count below, announces ZIP64.
constexpr size_t kEntryLimit = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kBestCompressionFlag = 0x0002;
constexpr uint16_t kUnfinishedFlag = 0x0008;
constexpr uint16_t kTimeStampField = 0x5455;
constexpr char kAllThreeTimes = 0x07;

using Buffer = std::array<Bytef, 16384>;

/// The bytes of a record: numbers as wide as their type, little-endian as this machine holds them.
struct Record {
    template <std::integral Number>
    Record& operator<<(Number number)
    {
        return *this << std::string_view(reinterpret_cast<const char*>(&number), sizeof number);
    }
    Record& operator<<(std::string_view text)
    {
        bytes += text;
        return *this;
    }

    std::string bytes;
};

struct TZipEntry {
    UTF8String name;
    uint16_t flags = kUnfinishedFlag;
    uint16_t method = kDeflated;
    uint32_t dosTime = 0;
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
    uint64_t size = 0;
    uint32_t attributes = 0;
    uint32_t modified = 0;
    uint32_t accessed = 0;
    uint32_t created = 0;
    uint32_t offset = 0;
};

/// What the local and the central header share.
Record& operator<<(Record& record, const TZipEntry& entry)
{
    return record << uint16_t{20} << entry.flags << entry.method << entry.dosTime << entry.crc
                  << static_cast<uint32_t>(entry.compressedSize) << static_cast<uint32_t>(entry.size)
                  << static_cast<uint16_t>(entry.name.Length());
}

std::string LocalHeader(const TZipEntry& entry)
{
    Record header;
    header << uint32_t{0x04034B50} << entry << uint16_t{17} << entry.name.view();
    header << kTimeStampField << uint16_t{13} << kAllThreeTimes << entry.modified << entry.accessed << entry.created;
    return header.bytes;
}

std::string CentralHeader(const TZipEntry& entry)
{
    constexpr uint16_t kNone = 0; // Comment length, disk number and internal attributes.
    Record header;
    header << uint32_t{0x02014B50} << uint16_t{0x0B17} << entry << uint16_t{9} << kNone << kNone << kNone;
    header << entry.attributes << entry.offset << entry.name.view();
    header << kTimeStampField << uint16_t{5} << kAllThreeTimes << entry.modified;
    return header.bytes;
}

/// The MS-DOS attributes in the low byte, a POSIX mode in the high half.
uint32_t ExternalAttributes(DWORD attributes, const UnicodeString& path)
{
    DWORD binaryType;
    const uint32_t mode = (attributes & faDirectory ? 0x4000 : 0x8000) | 0x100 | (attributes & faReadOnly ? 0 : 0x80) |
                          (GetBinaryTypeW(path.c_str(), &binaryType) ? 0x40 : 0);
    return mode << 16 | (attributes & (faReadOnly | faHidden | faSysFile | faDirectory | faArchive));
}

bool GetSourceFileInfo(HANDLE source, const UnicodeString& path, TZipEntry& entry)
{
    BY_HANDLE_FILE_INFORMATION file;
    if (!GetFileInformationByHandle(source, &file))
        return false;
    entry.size = uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
    entry.attributes = ExternalAttributes(file.dwFileAttributes, path);
    entry.dosTime = FileTimeToDosDateTime(file.ftLastWriteTime);
    entry.modified = FileTimeToUnixTime(file.ftLastWriteTime);
    entry.accessed = FileTimeToUnixTime(file.ftLastAccessTime);
    entry.created = FileTimeToUnixTime(file.ftCreationTime);
    return true;
}

/// The next piece of the source, counted into the entry; nothing when reading fails.
std::optional<DWORD> ReadSource(HANDLE source, Buffer& buffer, TZipEntry& entry)
{
    DWORD count;
    if (!ReadFile(source, buffer.data(), buffer.size(), &count, nullptr))
        return std::nullopt;
    entry.crc = crc32(entry.crc, buffer.data(), count);
    entry.size += count;
    return count;
}

} // namespace

class TZip {
public:
    explicit TZip(UniqueHandle output) : fOutput(std::move(output)) {}

    ZipResultCode AddEntry(const UnicodeString& name, const UnicodeString& sourcePath);
    ZipResultCode WriteCentralDirectory();

private:
    ZipResultCode WriteEntry(HANDLE source, TZipEntry& entry);
    ZipResultCode StoreEntry(HANDLE source, TZipEntry& entry);
    ZipResultCode DeflateEntry(HANDLE source, TZipEntry& entry);
    bool Write(const void* bytes, size_t count);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    bool Seek(uint64_t position);

    UniqueHandle fOutput;
    uint64_t fPosition = 0;
    bool fFailed = false;
    std::vector<TZipEntry> fEntries;
};

ZipResultCode TZip::AddEntry(const UnicodeString& name, const UnicodeString& sourcePath)
{
    if (fFailed)
        return kZip_FailedBefore;
    TZipEntry entry{.name = UTF8String(StringReplace(name, L"\\", L"/", {rfReplaceAll})),
                    .method = HasArchiveSuffix(name) ? kStored : kDeflated,
                    .offset = static_cast<uint32_t>(fPosition)};
    if (name.IsEmpty() || entry.name.Length() > kLongestName || fEntries.size() + 1 >= kEntryLimit)
        return kZip_BadArgument;

    const UniqueHandle source{
        CreateFileW(sourcePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    if (!source || !GetSourceFileInfo(source.get(), sourcePath, entry))
        return kZip_NoFile;
    if (fPosition + entry.size >= kSizeLimit)
        return kZip_BadArgument;

    const ZipResultCode result = WriteEntry(source.get(), entry);
    if (result == kZip_Ok)
        fEntries.push_back(entry);
    return result;
}

ZipResultCode TZip::WriteEntry(HANDLE source, TZipEntry& entry)
{
    if (!Write(LocalHeader(entry)))
        return kZip_WriteFailed;
    const uint64_t start = fPosition;
    entry.size = 0; // What is read counts, should the source have changed.
    if (const auto result = entry.method == kStored ? StoreEntry(source, entry) : DeflateEntry(source, entry))
        return result;

    const uint64_t end = fPosition;
    entry.compressedSize = end - start;
    entry.flags = entry.method == kStored ? 0 : kBestCompressionFlag;
    if (entry.size >= kSizeLimit)
        return kZip_BadArgument;
    if (!Seek(entry.offset))
        return kZip_SeekFailed;
    const bool rewritten = Write(LocalHeader(entry));
    return !Seek(end) ? kZip_SeekFailed : rewritten ? kZip_Ok : kZip_WriteFailed;
}

ZipResultCode TZip::StoreEntry(HANDLE source, TZipEntry& entry)
{
    Buffer buffer;
    while (const auto count = ReadSource(source, buffer, entry)) {
        if (*count == 0)
            return kZip_Ok;
        if (!Write(buffer.data(), *count))
            return kZip_WriteFailed;
    }
    return kZip_NoFile;
}

ZipResultCode TZip::DeflateEntry(HANDLE source, TZipEntry& entry)
{
    constexpr int kLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return kZip_WriteFailed;
    const ScopeExit end([&] { deflateEnd(&stream); });

    Buffer input, output;
    while (const auto count = ReadSource(source, input, entry)) {
        stream.next_in = input.data();
        stream.avail_in = *count;
        do {
            stream.next_out = output.data();
            stream.avail_out = output.size();
            if (deflate(&stream, *count == 0 ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR ||
                !Write(output.data(), output.size() - stream.avail_out))
                return kZip_WriteFailed;
        } while (stream.avail_out == 0);
        if (*count == 0)
            return kZip_Ok;
    }
    return kZip_NoFile;
}

ZipResultCode TZip::WriteCentralDirectory()
{
    Record directory;
    for (const TZipEntry& entry : fEntries)
        directory << CentralHeader(entry);
    const auto count = static_cast<uint16_t>(fEntries.size());
    const auto size = static_cast<uint32_t>(directory.bytes.size());
    directory << uint32_t{0x06054B50} << uint16_t{0} << uint16_t{0} << count << count << size
              << static_cast<uint32_t>(fPosition) << uint16_t{0};
    return Write(directory.bytes) ? kZip_Ok : kZip_WriteFailed;
}

bool TZip::Write(const void* bytes, size_t count)
{
    DWORD written = 0;
    const bool complete = fPosition + count < kSizeLimit &&
                          WriteFile(fOutput.get(), bytes, static_cast<DWORD>(count), &written, nullptr) &&
                          written == count;
    fPosition += written;
    fFailed |= !complete;
    return complete;
}

bool TZip::Seek(uint64_t position)
{
    const bool moved =
        SetFilePointerEx(fOutput.get(), {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN);
    if (moved)
        fPosition = position;
    fFailed |= !moved;
    return moved;
}

void ZipDeleter::operator()(TZip* zip) const
{
    delete zip;
}

CZipHandle OpenZipArchive(const UnicodeString& path)
{
    UniqueHandle file{
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    return CZipHandle(file ? new TZip(std::move(file)) : nullptr);
}

ZipResultCode AddFileToZip(const CZipHandle& archive, const UnicodeString& name, const UnicodeString& sourcePath)
{
    return archive ? archive->AddEntry(name, sourcePath) : kZip_BadArgument;
}

ZipResultCode CloseZipArchive(CZipHandle archive)
{
    const CZipHandle closing = std::move(archive);
    return closing ? closing->WriteCentralDirectory() : kZip_BadArgument;
}

bool HasArchiveSuffix(const UnicodeString& name)
{
    constexpr std::wstring_view kSuffixes[] = {L".Z", L".zip", L".zoo", L".arc", L".lzh", L".arj", L".gz", L".tgz"};
    return std::ranges::any_of(kSuffixes, [&](auto suffix) { return SameText(ExtractFileExt(name), suffix); });
}

uint32_t FileTimeToDosDateTime(const FILETIME& time)
{
    SYSTEMTIME parts{};
    FileTimeToSystemTime(&time, &parts);
    const uint32_t date = ((parts.wYear - 1980) & 0x7F) << 9 | parts.wMonth << 5 | parts.wDay;
    return date << 16 | parts.wHour << 11 | parts.wMinute << 5 | parts.wSecond / 2;
}

uint32_t FileTimeToUnixTime(const FILETIME& time)
{
    return static_cast<uint32_t>((std::bit_cast<std::int64_t>(time) - 116'444'736'000'000'000) / 10'000'000);
}

} // namespace AWU
