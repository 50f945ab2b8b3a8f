#include "host/proxies/transfers.h"

#include <climits>

namespace AW {

void AStdStreambuf::SetLink(HostHandle link)
{
    fLink = link;
    setg(nullptr, nullptr, nullptr);
}

AStdStreambuf::pos_type AStdStreambuf::seekoff(off_type offset, std::ios_base::seekdir direction,
                                               std::ios_base::openmode mode)
{
    // The host is ahead of the reader by what was fetched but not read.
    if (direction == std::ios_base::cur)
        offset -= egptr() - gptr();
    return Arrive(CallHost<Host::Streambuf::SeekOff>(fLink, static_cast<int>(offset), direction, mode));
}

AStdStreambuf::pos_type AStdStreambuf::seekpos(pos_type position, std::ios_base::openmode mode)
{
    return Arrive(CallHost<Host::Streambuf::SeekPos>(fLink, static_cast<int>(off_type(position)), mode));
}

AStdStreambuf::pos_type AStdStreambuf::Arrive(int position)
{
    if (position >= 0)
        setg(nullptr, nullptr, nullptr);
    return position;
}

CStdInStreambuf::int_type CStdInStreambuf::underflow()
{
    if (gptr() == egptr())
        setg(&fByte, &fByte, &fByte + Read(&fByte, 1));
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::streamsize CStdInStreambuf::xsgetn(char* destination, std::streamsize count)
{
    std::streamsize delivered = 0;
    if (count > 0 && gptr() != egptr())
        destination[delivered++] = *gptr();
    if (count > 0)
        setg(nullptr, nullptr, nullptr);
    return count > delivered ? delivered + Read(destination + delivered, count - delivered) : delivered;
}

int CStdInStreambuf::Read(char* destination, std::streamsize count)
{
    const int wanted = static_cast<int>(std::min<std::streamsize>(count, INT_MAX));
    return std::clamp(CallHost<Host::Streambuf::Read>(GetLink(), destination, wanted), 0, wanted);
}

CStdInStream::CStdInStream(HostHandle link) : std::istream(nullptr), fBuffer(link)
{
    rdbuf(&fBuffer);
}

CStdTransferInStream::CStdTransferInStream(HostHandle handle, bool create) : CStdInStream(0)
{
    LinkToHost<Host::TransferInStream>(create, handle, this);
}

} // namespace AW
