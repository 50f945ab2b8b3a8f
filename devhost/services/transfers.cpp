/*
 * Answers the add-in's calls for transfer links and for reading a stream of bytes that the host
 * holds. The stream functions find the buffer by its link and pass the call on to Read or Seek,
 * which share one position that stays between 0 and the number of bytes.
 */
#include "devhost/services/transfers.h"

#include "devhost/services/services.h"

namespace DevHost {
namespace {

enum Direction { kFromStart, kFromPosition, kFromEnd };

struct TransferStream : Peer {
    bool IsPermanent() const override { return true; }
};

} // namespace

int TransferBuffer::Read(char* destination, int count)
{
    // Near the end this delivers fewer bytes than asked for, and at the end 0. The copy would
    // throw for a position past the end, which Seek never allows.
    const int delivered = static_cast<int>(fBytes.copy(destination, std::max(count, 0), fPosition));
    fPosition += delivered;
    return delivered;
}

int TransferBuffer::Seek(int offset, int direction)
{
    const std::int64_t size = std::ssize(fBytes);
    // The sum is made in 64 bits, so a large offset cannot overflow. With 10 bytes, -4 from the
    // end gives 6, while 1 from the end gives 11, which is refused and leaves the position as it
    // was.
    const std::int64_t target = offset + (direction == kFromEnd ? size : direction == kFromPosition ? fPosition : 0);
    if (target < 0 || target > size)
        return -1;
    fPosition = static_cast<int>(target);
    return fPosition;
}

void ServeTransfers(Host& host)
{
    ServeLinks<Protocol::Script>(host);
    ServeLinks<Protocol::Transfers>(host);
    ServeLinks<Protocol::Values>(host);
    ServeLinks<Protocol::EvalItems>(host);
    ServeLinks<Protocol::Results>(host);
    ServeNewLink<Protocol::TransferInStream, TransferStream>(host);

    // A stream whose link has not been set has no bytes.
    const auto seek = [&host](HostHandle link, int offset, int direction, int) {
        return link == 0 ? -1 : host.GetPeers().Get<TransferBuffer>(link).Seek(offset, direction);
    };
    FunctionTable& functions = host.GetFunctions();
    functions.Serve<Protocol::Streambuf::SeekOff>(seek);
    functions.Serve<Protocol::Streambuf::SeekPos>(
        [seek](HostHandle link, int position, int mode) { return seek(link, position, kFromStart, mode); });
    functions.Serve<Protocol::Streambuf::Read>([&host](HostHandle link, char* destination, int count) {
        return link == 0 ? 0 : host.GetPeers().Get<TransferBuffer>(link).Read(destination, count);
    });
}

} // namespace DevHost
