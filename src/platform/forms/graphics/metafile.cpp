/*
 * Loads, records, plays and saves pictures made of drawing commands, which are held in memory as
 * an enhanced metafile whichever format they came in. LoadFromStream chooses a loader by the
 * header; the loaders walk the chain of records before Windows gets the bytes, and return a handle
 * with a size in pixels. Hold takes ownership of a new handle, while Assign shares an existing
 * one. A TMetafileCanvas takes its area from the metafile when created and passes the recording to
 * Hold when destroyed, so the metafile must outlive it.
 */
#include "platform/forms/graphics/metafile.h"

#include "platform/forms/graphics/device_context.h"
#include "platform/rtl/metaclass.h"

#include <bit>
#include <cstring>
#include <numeric>

namespace System {
namespace {

#pragma pack(push, 2)
// With default packing the struct would be padded from 22 to 24 bytes, so the records after it
// would be read from the wrong offset.
struct PlaceableHeader {
    DWORD key;
    WORD handle;
    SMALL_RECT box;
    WORD unitsPerInch;
    DWORD reserved;
    WORD checksum;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == 22);

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
// Frames are measured in hundredths of a millimetre.
constexpr int kFrameUnitsPerMillimetre = 100;
constexpr int kFrameUnitsPerInch = 2540;

void Require(bool valid)
{
    if (!valid)
        throw EInvalidGraphic(L"The metafile is not valid");
}

/// Bytes that the data lack are 0.
template <typename Record>
Record RecordAt(std::span<const BYTE> data, std::size_t offset = 0)
{
    // Copied rather than cast, as the offset may be unaligned. The zeros for lacking bytes let
    // callers reject short data by their ordinary checks, since a record size of 0 is too small.
    Record record{};
    if (offset < data.size())
        std::memcpy(&record, data.data() + offset, std::min(sizeof record, data.size() - offset));
    return record;
}

WORD Checksum(const PlaceableHeader& header)
{
    // The header is 11 words; the first 10 are combined by exclusive or. The last is the checksum
    // itself and is left out, so its current value does not matter.
    const auto words = std::bit_cast<std::array<WORD, sizeof header / sizeof(WORD)>>(header);
    return std::accumulate(words.begin(), words.end() - 1, WORD{0}, std::bit_xor<WORD>());
}

// Both checks follow the chain of records to the closing one: Windows would draw a cut-off file without complaint.

void CheckEnhancedRecords(std::span<const BYTE> data)
{
    // Each size must cover at least the record's own type and size fields, so every round moves
    // forward; data that run out before EMR_EOF read as size 0 and raise.
    for (EMR record{}; record.iType != EMR_EOF; data = data.subspan(record.nSize)) {
        record = RecordAt<EMR>(data);
        Require(record.nSize >= sizeof record && record.nSize <= data.size());
    }
}

void CheckWindowsRecords(std::span<const BYTE> data)
{
    constexpr DWORD kShortestRecord = 3; // in words
    Require(data.size() >= sizeof(METAHEADER) && RecordAt<METAHEADER>(data).mtSize <= data.size() / sizeof(WORD));
    data = data.subspan(sizeof(METAHEADER));
    for (bool last = false; !last;) {
        // A record starts with its length as a DWORD, counted in 2-byte words, followed by a WORD
        // for its function. The closing record has function 0 and, at its shortest, 3 words: 6
        // bytes.
        const auto words = RecordAt<DWORD>(data);
        Require(words >= kShortestRecord && words <= data.size() / sizeof(WORD));
        last = RecordAt<WORD>(data, sizeof words) == 0;
        data = data.subspan(words * sizeof(WORD));
    }
}

struct Loaded {
    HENHMETAFILE handle;
    SIZE size;
};

Loaded LoadEnhanced(std::span<const BYTE> data)
{
    const auto header = RecordAt<ENHMETAHEADER>(data);
    // The file may be longer than the header says, and what follows is ignored; it may not be
    // shorter.
    Require(header.nBytes <= data.size());
    CheckEnhancedRecords(data.first(header.nBytes));
    // Converts with the device stored in the header, not the current screen. A frame from 0 to
    // 2540 is 25.4 mm; on a device of 1920 pixels and 480 mm that is 101.6, rounded to 102. A
    // reversed frame gives a negative length and raises.
    const auto pixels = [](double from, double to, int devicePixels, int deviceMillimetres) {
        Require(deviceMillimetres > 0);
        const double length = (to - from) / kFrameUnitsPerMillimetre * devicePixels / deviceMillimetres;
        Require(length >= 0 && length < INT32_MAX);
        return static_cast<int>(length + 0.5);
    };
    const RECTL& frame = header.rclFrame;
    const SIZE size{pixels(frame.left, frame.right, header.szlDevice.cx, header.szlMillimeters.cx),
                    pixels(frame.top, frame.bottom, header.szlDevice.cy, header.szlMillimeters.cy)};
    return {SetEnhMetaFileBits(header.nBytes, data.data()), size};
}

Loaded LoadPlaceable(std::span<const BYTE> data)
{
    Require(HasPlaceableMetafileHeader(data));
    const auto header = RecordAt<PlaceableHeader>(data);
    data = data.subspan(sizeof header);
    CheckWindowsRecords(data);
    // A box 1440 wide at 1440 units per inch is one inch: 2540 frame units, or 96 pixels at 96 per
    // inch. Corners may be in either order, and a unit count of 0 is taken as 96.
    const auto sizeIn = [&](int unitsPerInch) {
        const int given = header.unitsPerInch ? header.unitsPerInch : USER_DEFAULT_SCREEN_DPI;
        return SIZE{MulDiv(std::abs(header.box.Right - header.box.Left), unitsPerInch, given),
                    MulDiv(std::abs(header.box.Bottom - header.box.Top), unitsPerInch, given)};
    };
    const SIZE frame = sizeIn(kFrameUnitsPerInch);
    const METAFILEPICT picture{MM_ANISOTROPIC, frame.cx, frame.cy, nullptr};
    return {SetWinMetaFileBits(static_cast<UINT>(data.size()), data.data(), nullptr, &picture),
            sizeIn(ScreenPixelsPerInch())};
}

/// `get` gives the number of bytes for a null buffer, and else fills it.
template <typename Get>
void WriteBits(TStream* stream, Get get)
{
    std::vector<BYTE> bytes(get(0, nullptr));
    Require(!bytes.empty() && get(static_cast<UINT>(bytes.size()), bytes.data()) != 0);
    stream->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void SavePlaceable(TStream* stream, HENHMETAFILE handle, SIZE size)
{
    // The box holds 16-bit numbers, so a larger size would wrap. It is written in pixels together
    // with the screen's resolution, which lets LoadPlaceable find the same size again at that
    // resolution.
    Require(size.cx <= INT16_MAX && size.cy <= INT16_MAX);
    const SMALL_RECT box{0, 0, static_cast<SHORT>(size.cx), static_cast<SHORT>(size.cy)};
    PlaceableHeader header{kPlaceableKey, 0, box, static_cast<WORD>(ScreenPixelsPerInch()), 0, 0};
    // Computed last, over fields that are already final.
    header.checksum = Checksum(header);
    stream->WriteBuffer(&header, sizeof header);

    const UniqueContext screen = MakeMemoryContext();
    WriteBits(stream, [&](UINT count, BYTE* bytes) {
        return GetWinMetaFileBits(handle, count, bytes, MM_ANISOTROPIC, screen.get());
    });
}

} // namespace

bool HasEnhancedMetafileHeader(std::span<const BYTE> data)
{
    const auto header = RecordAt<ENHMETAHEADER>(data);
    return header.iType == EMR_HEADER && header.dSignature == ENHMETA_SIGNATURE;
}

bool HasPlaceableMetafileHeader(std::span<const BYTE> data)
{
    const auto header = RecordAt<PlaceableHeader>(data);
    return data.size() >= sizeof header && header.key == kPlaceableKey && header.checksum == Checksum(header);
}

DEFINE_CLASS(TMetafile) {}

void TMetafile::Assign(const TPersistent* source)
{
    const auto* metafile = dynamic_cast<const TMetafile*>(source);
    // A null source falls through and empties this metafile, leaving fEnhanced alone; an object of
    // another class goes to the base class.
    if (source && !metafile)
        return TGraphic::Assign(source);
    fHandle = metafile ? metafile->fHandle : nullptr;
    fSize = metafile ? metafile->fSize : SIZE{};
    fEnhanced = metafile ? metafile->fEnhanced : fEnhanced;
    Changed();
}

void TMetafile::Hold(HENHMETAFILE handle)
{
    // Copies that share the old handle keep it alive; it is deleted when the last of them lets go.
    // A null handle leaves the metafile empty.
    fHandle.reset();
    if (handle)
        fHandle.reset(handle, [](HENHMETAFILE unused) { DeleteEnhMetaFile(unused); });
    Changed();
}

void TMetafile::Draw(HDC target, const TRect& rect) const
{
    if (fHandle)
        PlayEnhMetaFile(target, fHandle.get(), &rect);
}

void TMetafile::LoadFromStream(TStream* stream)
{
    const std::vector<BYTE> data = stream->ReadToEnd();
    const bool enhanced = HasEnhancedMetafileHeader(data);
    const Loaded loaded = enhanced ? LoadEnhanced(data) : LoadPlaceable(data);
    // Nothing has been stored yet, so a failed load keeps the former picture. The size is then set
    // before Hold, which reports the change.
    Require(loaded.handle != nullptr);
    fEnhanced = enhanced;
    fSize = loaded.size;
    Hold(loaded.handle);
}

void TMetafile::SaveToStream(TStream* stream) const
{
    Require(!IsEmpty());
    if (fEnhanced)
        WriteBits(stream, [&](UINT count, BYTE* bytes) { return GetEnhMetaFileBits(fHandle.get(), count, bytes); });
    else
        SavePlaceable(stream, fHandle.get(), fSize);
}

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile) : fMetafile(metafile)
{
    const UniqueContext screen = MakeMemoryContext();
    // Turns pixels into hundredths of a millimetre: on a screen 1920 pixels and 508 mm wide, 96
    // pixels become 96 * 50800 / 1920 = 2540.
    const auto length = [&](int pixels, int sizeIndex, int resolutionIndex) {
        return MulDiv(pixels, GetDeviceCaps(screen.get(), sizeIndex) * kFrameUnitsPerMillimetre,
                      GetDeviceCaps(screen.get(), resolutionIndex));
    };
    const TRect frame(0, 0, length(metafile->GetWidth(), HORZSIZE, HORZRES),
                      length(metafile->GetHeight(), VERTSIZE, VERTRES));
    SetHandle(CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr));
    Require(HandleAllocated());
}

TMetafileCanvas::~TMetafileCanvas()
{
    // Closing the recording context yields the finished metafile; if that fails, the null handle
    // empties the metafile.
    fMetafile->Hold(CloseEnhMetaFile(GetHandle()));
}

} // namespace System
