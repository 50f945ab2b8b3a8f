#pragma once

#include "settings/streams/character_streams.h"

#include <istream>
#include <memory>
#include <ostream>

// Standard streams on a framework stream, which only the file streams own.
namespace BTL {

class BTL_API AStdStreambuf : public std::streambuf {
public:
    explicit AStdStreambuf(TStream* stream);
    /// Copies take the stream and nothing else.
    AStdStreambuf(const AStdStreambuf& other);
    AStdStreambuf& operator=(const AStdStreambuf& other);
    ~AStdStreambuf() override;

    /// Deletes the object when this brings the reference count to 0.
    void Release();

    /// Returns the new position.
    virtual __int64 SetPosition(__int64 position);
    virtual __int64 GetPosition() const;

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    int fReferenceCount = 0;
    TStream* fStream;
};

/// Unbuffered. A write error of the framework stream passes on.
class BTL_API CStdOutStreambuf : public AStdStreambuf {
public:
    explicit CStdOutStreambuf(TStream* stream);

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
};

/// Reads ahead, so its position is the reader's and not the framework stream's. A read error there ends the input.
/// Only the last four bytes delivered can be put back; the standard buffer refuses any further.
class BTL_API CStdInStreambuf : public AStdStreambuf {
public:
    explicit CStdInStreambuf(TStream* stream);
    CStdInStreambuf(const CStdInStreambuf&) = delete;
    CStdInStreambuf& operator=(const CStdInStreambuf&) = delete;

    __int64 SetPosition(__int64 position) override;
    __int64 GetPosition() const override;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* bytes, std::streamsize count) override;

private:
    static constexpr int kPutBackSize = 4;
    static constexpr int kBufferSize = 256;

    /// Empties the buffer, and keeps the last of the bytes just delivered for putting back.
    void KeepTail(const char* first, const char* last);

    char fBytes[kPutBackSize + kBufferSize];
};

class BTL_API CStdInStream : private CStdInStreambuf, public std::istream {
public:
    CStdInStream(TStream* stream, EStreamSync sync);
    ~CStdInStream() override;

    // The buffer has members of these names, too.
    using std::istream::getloc;
    using std::istream::imbue;
    using std::istream::sync;
};

class BTL_API CStdOutStream : private CStdOutStreambuf, public std::ostream {
public:
    CStdOutStream(TStream* stream, EStreamSync sync);
    ~CStdOutStream() override;

    using std::ostream::getloc;
    using std::ostream::imbue;
};

// These two raise the framework's error when the file cannot be opened.

class BTL_API CStdInFileStream : public CStdInStream {
public:
    explicit CStdInFileStream(const UnicodeString& path, unsigned short mode = fmOpenRead | fmShareDenyNone);
    CStdInFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);
    ~CStdInFileStream() override;

private:
    explicit CStdInFileStream(std::unique_ptr<TFileStream> file);

    std::unique_ptr<TFileStream> fFile;
};

class BTL_API CStdOutFileStream : public CStdOutStream {
public:
    /// Without a mode the file must exist, and is not emptied.
    explicit CStdOutFileStream(const UnicodeString& path, unsigned short mode = fmOpenWrite | fmShareDenyNone);
    CStdOutFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);
    ~CStdOutFileStream() override;

private:
    explicit CStdOutFileStream(std::unique_ptr<TFileStream> file);

    std::unique_ptr<TFileStream> fFile;
};

/// The index of a standard facet as this library sees it. Modules that share one C++ run-time see the same.
BTL_API int Test_CStdLocale_id();

} // namespace BTL
