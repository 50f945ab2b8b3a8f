#pragma once

#include "platform/rtl/encoding.h"
#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/unique_handle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace System {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

/// A seekable sequence of bytes. The position may lie beyond the end: reading there gives nothing, writing extends.
class FRAMEWORK_API TStream : public TObject {
public:
    /// Copies up to `count` bytes and returns how many; 0 at the end.
    virtual int Read(void* buffer, int count) = 0;
    /// Returns how many bytes were written.
    virtual int Write(const void* buffer, int count) = 0;
    /// Returns the new position. Raises EStreamError for one before the start.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t GetSize() = 0;
    /// Truncates, or extends with zeros. A position beyond the new end moves to it.
    virtual void SetSize(int64_t size) = 0;

    int64_t GetPosition() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }

    /// All `count` bytes, or EReadError.
    void ReadBuffer(void* buffer, int count);
    /// All `count` bytes, or EWriteError.
    void WriteBuffer(const void* buffer, int count);
    /// The bytes from the position to the end.
    std::vector<unsigned char> ReadToEnd();

    template <typename T>
    requires std::is_arithmetic_v<T>
    void ReadData(T& value) { ReadBuffer(&value, sizeof value); }

    template <typename T>
    requires std::is_arithmetic_v<T>
    void WriteData(T value) { WriteBuffer(&value, sizeof value); }

    /// Copies `count` bytes from the source's position; with a count of 0 or less, the whole source from its start.
    int64_t CopyFrom(TStream* source, int64_t count = 0, int bufferSize = 0x100000);
};

// A file stream's mode is one access value, combined with at most one share value.
inline constexpr uint16_t fmOpenRead = 0x00;
inline constexpr uint16_t fmOpenWrite = 0x01;
inline constexpr uint16_t fmOpenReadWrite = 0x02;
inline constexpr uint16_t fmCreate = 0xFF00;
inline constexpr uint16_t fmShareExclusive = 0x10;
inline constexpr uint16_t fmShareDenyWrite = 0x20;
inline constexpr uint16_t fmShareDenyNone = 0x40;

/// An open file, unbuffered. Without a share value it is opened exclusively.
class FRAMEWORK_API TFileStream : public TStream {
public:
    /// Raises EFCreateError or EFOpenError, naming the file and the reason.
    TFileStream(const UnicodeString& fileName, uint16_t mode);

    /// A fault of the medium raises EReadError, so that it is not taken for the end of the file.
    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t GetSize() override;
    void SetSize(int64_t size) override;

    const UnicodeString& GetFileName() const { return fFileName; }

private:
    UnicodeString fFileName;
    UniqueHandle fFile;
};

/// Reading and seeking over bytes that lie in memory.
class FRAMEWORK_API TCustomMemoryStream : public TStream {
public:
    int Read(void* buffer, int count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t GetSize() override { return static_cast<int64_t>(GetBytes().size()); }

    /// The whole content, valid until the stream is changed.
    virtual std::span<const unsigned char> GetBytes() const = 0;
    void SaveToStream(TStream* target) const;
    void SaveToFile(const UnicodeString& fileName) const;

protected:
    int64_t fPosition = 0;
};

class FRAMEWORK_API TMemoryStream : public TCustomMemoryStream {
public:
    int Write(const void* buffer, int count) override;
    void SetSize(int64_t size) override;
    std::span<const unsigned char> GetBytes() const override { return fBytes; }

    void Clear() { SetSize(0); }
    /// Replaces the content by the whole source; the position is then 0.
    void LoadFromStream(TStream* source);
    void LoadFromFile(const UnicodeString& fileName);

private:
    std::vector<unsigned char> fBytes;
};

/// A memory stream whose bytes are a text, in the system code page unless an encoding is given.
class FRAMEWORK_API TStringStream : public TMemoryStream {
public:
    /// With `ownsEncoding` the stream deletes the encoding, unless that is one of the standard ones.
    explicit TStringStream(const UnicodeString& text = {}, const TEncoding* encoding = nullptr,
                           bool ownsEncoding = false);

    UnicodeString GetDataString() const;
    void WriteString(const UnicodeString& text);
    const TEncoding* GetEncoding() const { return fEncoding; }

private:
    const TEncoding* fEncoding;
    std::unique_ptr<const TEncoding> fOwnedEncoding;
};

/// A module's resource, read-only: changing it raises EWriteError.
class FRAMEWORK_API TResourceStream : public TCustomMemoryStream {
public:
    /// Raises EResNotFound.
    TResourceStream(HINSTANCE module, const UnicodeString& name, const wchar_t* type);

    int Write(const void* buffer, int count) override;
    void SetSize(int64_t size) override;
    std::span<const unsigned char> GetBytes() const override { return fBytes; }

private:
    std::span<const unsigned char> fBytes;
};

} // namespace System
