#pragma once

#include "devhost/protocol/peers.h"

namespace DevHost {

/// Bytes for the add-in to read as a stream. The peer's handle is the stream's link.
class TransferBuffer : public Peer {
public:
    explicit TransferBuffer(std::string bytes) : fBytes(std::move(bytes)) {}

    bool IsPermanent() const override { return true; }

    int Read(char* destination, int count);
    /// The new position, or -1 for one outside the bytes.
    int Seek(int offset, int direction);

private:
    std::string fBytes;
    int fPosition = 0;
};

} // namespace DevHost
