#include "settings/streams/std_stream_adapters.h"

#include "platform/rtl/exceptions.h"

#include <cstring>
#include <locale>

namespace BTL {
namespace {

/// As much of a count as the framework takes in one call.
int Portion(std::streamsize count)
{
    return static_cast<int>(std::clamp<std::streamsize>(count, 0, INT32_MAX));
}

/// Rewinds the stream unless it is to stay, and returns where the standard stream has to seek, or 0.
__int64 Synchronize(TStream* stream, EStreamSync sync)
{
    const __int64 position = stream->GetPosition();
    if (position != 0 && sync != ssKeepPosition)
        stream->SetPosition(0);
    return sync == ssSeekToPosition ? position : 0;
}

} // namespace

AStdStreambuf::AStdStreambuf(TStream* stream) : fStream(stream) {}

AStdStreambuf::AStdStreambuf(const AStdStreambuf& other) : AStdStreambuf(other.fStream) {}

AStdStreambuf& AStdStreambuf::operator=(const AStdStreambuf& other)
{
    fStream = other.fStream;
    return *this;
}

AStdStreambuf::~AStdStreambuf() = default;

void AStdStreambuf::Release()
{
    if (--fReferenceCount == 0)
        delete this;
}

__int64 AStdStreambuf::SetPosition(__int64 position)
{
    return fStream->Seek(position, soBeginning);
}

__int64 AStdStreambuf::GetPosition() const
{
    return fStream->GetPosition();
}

AStdStreambuf::pos_type AStdStreambuf::seekoff(off_type offset, std::ios_base::seekdir direction,
                                               std::ios_base::openmode)
{
    switch (direction) {
    case std::ios_base::beg: return SetPosition(offset);
    case std::ios_base::cur: return offset == 0 ? GetPosition() : SetPosition(GetPosition() + offset);
    case std::ios_base::end: return SetPosition(fStream->GetSize() + offset);
    default: return 0;
    }
}

AStdStreambuf::pos_type AStdStreambuf::seekpos(pos_type position, std::ios_base::openmode)
{
    return SetPosition(position);
}

CStdOutStreambuf::CStdOutStreambuf(TStream* stream) : AStdStreambuf(stream) {}

CStdOutStreambuf::int_type CStdOutStreambuf::overflow(int_type character)
{
    if (character != traits_type::eof())
        fStream->WriteData(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

std::streamsize CStdOutStreambuf::xsputn(const char* bytes, std::streamsize count)
{
    fStream->WriteBuffer(bytes, Portion(count));
    return Portion(count);
}

CStdInStreambuf::CStdInStreambuf(TStream* stream) : AStdStreambuf(stream) {}

__int64 CStdInStreambuf::SetPosition(__int64 position)
{
    const __int64 distance = position - GetPosition();
    if (distance >= eback() - gptr() && distance <= egptr() - gptr()) {
        gbump(static_cast<int>(distance));
        return position;
    }
    const __int64 reached = AStdStreambuf::SetPosition(position);
    setg(nullptr, nullptr, nullptr);
    return reached;
}

__int64 CStdInStreambuf::GetPosition() const
{
    return fStream->GetPosition() - (egptr() - gptr());
}

CStdInStreambuf::int_type CStdInStreambuf::underflow()
{
    if (gptr() == egptr()) {
        const auto count =
            static_cast<int>(std::clamp<__int64>(fStream->GetSize() - fStream->GetPosition(), 0, kBufferSize));
        if (count == 0)
            return traits_type::eof();
        KeepTail(eback(), gptr());
        try {
            fStream->ReadBuffer(gptr(), count);
        } catch (const EReadError&) {
            setg(nullptr, nullptr, nullptr); // The stream may have moved on from the kept bytes.
            return traits_type::eof();
        }
        setg(eback(), gptr(), gptr() + count);
    }
    return traits_type::to_int_type(*gptr());
}

std::streamsize CStdInStreambuf::xsgetn(char* bytes, std::streamsize count)
{
    const int buffered = Portion(std::min<std::streamsize>(count, egptr() - gptr()));
    std::copy_n(gptr(), buffered, bytes);
    gbump(buffered);
    const int direct = buffered < count ? fStream->Read(bytes + buffered, Portion(count - buffered)) : 0;
    // The buffer no longer holds what lies before the position.
    if (direct > 0)
        KeepTail(bytes, bytes + buffered + direct);
    return std::streamsize{buffered} + direct;
}

void CStdInStreambuf::KeepTail(const char* first, const char* last)
{
    char* const buffer = fBytes + kPutBackSize;
    const std::ptrdiff_t kept = std::min<std::ptrdiff_t>(last - first, kPutBackSize);
    if (kept > 0)
        std::memmove(buffer - kept, last - kept, kept);
    setg(buffer - kept, buffer, buffer);
}

CStdInStream::CStdInStream(TStream* stream, EStreamSync sync) : CStdInStreambuf(stream), std::istream(this)
{
    if (const __int64 position = Synchronize(stream, sync))
        seekg(position);
}

CStdInStream::~CStdInStream() = default;

CStdOutStream::CStdOutStream(TStream* stream, EStreamSync sync) : CStdOutStreambuf(stream), std::ostream(this)
{
    if (const __int64 position = Synchronize(stream, sync))
        seekp(position);
}

CStdOutStream::~CStdOutStream() = default;

CStdInFileStream::CStdInFileStream(const UnicodeString& path, unsigned short mode)
    : CStdInFileStream(std::make_unique<TFileStream>(path, mode))
{}

CStdInFileStream::CStdInFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : CStdInFileStream(CreateFileStream(path, openMode, shareMode))
{}

CStdInFileStream::CStdInFileStream(std::unique_ptr<TFileStream> file)
    : CStdInStream(file.get(), ssSeekToPosition), fFile(std::move(file))
{}

CStdInFileStream::~CStdInFileStream() = default;

CStdOutFileStream::CStdOutFileStream(const UnicodeString& path, unsigned short mode)
    : CStdOutFileStream(std::make_unique<TFileStream>(path, mode))
{}

CStdOutFileStream::CStdOutFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : CStdOutFileStream(CreateFileStream(path, openMode, shareMode))
{}

CStdOutFileStream::CStdOutFileStream(std::unique_ptr<TFileStream> file)
    : CStdOutStream(file.get(), ssSeekToPosition), fFile(std::move(file))
{}

CStdOutFileStream::~CStdOutFileStream() = default;

int Test_CStdLocale_id()
{
    return static_cast<int>(std::numpunct<char>::id._M_id());
}

} // namespace BTL
