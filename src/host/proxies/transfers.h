#pragma once

// The host's scripts and data transfers. This add-in uses none of them, but the host expects their proxies.

#include "host/proxy.h"

#include <istream>

namespace AW {

/// A proxy that only keeps its peer alive.
template <typename HostClass>
class GHandleProxy : public GProxy<HostClass> {
public:
    GHandleProxy(HostHandle handle, bool create) { this->template LinkToHost<HostClass>(create, handle, this); }
};

using CScript = GHandleProxy<Host::Script>;
using CTransfers = GHandleProxy<Host::Transfers>;
using CValues = GHandleProxy<Host::Values>;
using CEvalItems = GHandleProxy<Host::EvalItems>;
using CResults = GHandleProxy<Host::Results>;

/// A standard stream buffer over a transfer buffer of the host, which `link` names.
class AStdStreambuf : public std::streambuf {
public:
    explicit AStdStreambuf(HostHandle link) : fLink(link) {}

    HostHandle GetLink() const { return fLink; }
    void SetLink(HostHandle link);

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

private:
    pos_type Arrive(int position);

    HostHandle fLink;
};

/// Reads at most one byte ahead.
class CStdInStreambuf : public AStdStreambuf {
public:
    using AStdStreambuf::AStdStreambuf;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* destination, std::streamsize count) override;

private:
    int Read(char* destination, std::streamsize count);

    char fByte = 0;
};

class CStdInStream : public std::istream {
public:
    explicit CStdInStream(HostHandle link);

    CStdInStreambuf& GetStreambuf() { return fBuffer; }

private:
    CStdInStreambuf fBuffer;
};

/// Has nothing to read until the host sets the link of its buffer. Its peer is never released.
class CStdTransferInStream : public CStdInStream, public AProxy {
public:
    CStdTransferInStream(HostHandle handle, bool create);
};

} // namespace AW
