#pragma once

#include "settings/streams/stream_utilities.h"

#include <cstdarg>
#include <ios>
#include <memory>

// Text streams in the shape of the standard ones, directly on a framework stream. Nothing is buffered, so other code
// may use that stream between calls. Numbers have '.' as their decimal separator in every locale.

namespace BTL {

/// Where a stream that is handed over starts.
enum EStreamSync : int {
    ssKeepPosition,
    /// Keeps it too; the adapters to standard streams seek there themselves.
    ssSeekToPosition,
    ssRewind
};

/// The stream, its state and the primitives. Trouble sets a state flag, and no flag is ever cleared; an exception of
/// the framework stream sets "bad" and passes on.
class BTL_API AStream {
public:
    AStream(TStream* stream, EStreamSync sync, bool ownsStream);
    AStream(TStream* stream, bool ownsStream);
    AStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);
    AStream(const AStream&) = delete;
    AStream& operator=(const AStream&) = delete;
    virtual ~AStream();

    /// Deletes the object when this brings the reference count to 0.
    void Release();

    __int64 seekoff(__int64 offset, std::ios_base::seekdir direction);
    __int64 seekpos(__int64 position);
    __int64 SetPosition(__int64 position);
    __int64 GetPosition() const;

    bool good() const { return fState == std::ios_base::goodbit; }
    bool eof() const { return (fState & std::ios_base::eofbit) != 0; }
    std::ios_base::iostate rdstate() const { return fState; }
    /// The number of characters that the last read delivered.
    __int64 gcount() const { return fLastCount; }

    /// White space is every byte up to 32.
    void DoSkipWhiteSpaces();
    /// At the end both give 0 and set "eof"; DoGetChar also sets "fail".
    char DoReadChar();
    char DoGetChar();
    void DoRead(char* buffer, __int64 count);
    /// Stores neither the delimiter nor a terminator, but does store an LF that it stops at.
    void DoReadUntil(char* buffer, __int64 count, char delimiter, bool stopAtLineFeed);
    /// Both store a terminated text of at most `size` - 1 bytes. DoGet leaves its delimiter unread, unless that is 0,
    /// which means up to and including an LF. DoGetLine consumes it.
    void DoGet(char* buffer, __int64 size, char delimiter);
    void DoGetLine(char* buffer, __int64 size, char delimiter);
    void DoReadTillWS(AnsiString& text);
    /// Reads the run of digits, signs, points and exponent letters.
    void DoReadNumStr(AnsiString& text);

    /// 0, with "fail" set, when there is no number. Once any flag is set they consume the number and give 0.
    __int64 ReadInt64();
    unsigned __int64 ReadUInt64();
    long double ReadLDouble();

    void DoWriteChar(char character);
    void DoWrite(const char* buffer, __int64 count);

protected:
    char DoPeekChar();
    TStream* GetStream() const { return fStream; }
    void setstate(std::ios_base::iostate flags) { fState |= flags; }

    int fReferenceCount = 0;

private:
    template <typename Operation>
    auto Guarded(Operation operation);
    /// Says whether a byte that does not belong was consumed, too.
    template <typename Predicate>
    bool ReadRun(AnsiString& text, Predicate belongs);
    template <typename Number, typename Converter>
    Number ReadNumber(Converter convert);
    /// What DoGet and DoGetLine share. Says whether the delimiter was met.
    bool ReadText(char* buffer, __int64 size, char delimiter, bool consumeDelimiter);
    bool AtEnd();
    void Unget();

    std::unique_ptr<TStream> fOwnedStream;
    TStream* fStream;
    std::ios_base::iostate fState = std::ios_base::goodbit;
    __int64 fLastCount = 0;
};

class BTL_API CInStream : public AStream {
public:
    CInStream(TStream* stream, EStreamSync sync, bool ownsStream);
    CInStream(TStream* stream, EStreamSync sync);
    CInStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);
    /// These two read a copy of the bytes.
    CInStream(const char* data, __int64 count);
    explicit CInStream(const AnsiString& text);

    /// The next byte as a signed character; 0 at the end, which only the state tells from a zero byte.
    __int64 get();
    /// The same without consuming it or changing the state.
    __int64 peek();
    CInStream& get(char& character);
    CInStream& get(char* buffer, __int64 size);
    CInStream& get(char* buffer, __int64 size, char delimiter);
    CInStream& getline(char* buffer, __int64 size);
    CInStream& getline(char* buffer, __int64 size, char delimiter);
    CInStream& read(char* buffer, __int64 count);

    CInStream& seekg(__int64 position);
    CInStream& seekg(__int64 offset, std::ios_base::seekdir direction);
    __int64 tellg() const;

    // Each skips white space first. Numbers are narrowed without a check.

    CInStream& operator>>(char& value);
    CInStream& operator>>(bool& value) { return Store(value, ReadInt64()); }
    CInStream& operator>>(short& value) { return Store(value, ReadInt64()); }
    CInStream& operator>>(int& value) { return Store(value, ReadInt64()); }
    CInStream& operator>>(long& value) { return Store(value, ReadInt64()); }
    CInStream& operator>>(__int64& value) { return Store(value, ReadInt64()); }
    CInStream& operator>>(unsigned short& value) { return Store(value, ReadUInt64()); }
    CInStream& operator>>(unsigned int& value) { return Store(value, ReadUInt64()); }
    CInStream& operator>>(unsigned long& value) { return Store(value, ReadUInt64()); }
    CInStream& operator>>(unsigned __int64& value) { return Store(value, ReadUInt64()); }
    CInStream& operator>>(float& value) { return Store(value, ReadLDouble()); }
    CInStream& operator>>(double& value) { return Store(value, ReadLDouble()); }
    CInStream& operator>>(long double& value) { return Store(value, ReadLDouble()); }
    CInStream& operator>>(void*& value);
    CInStream& operator>>(AnsiString& word);
    CInStream& operator>>(UnicodeString& word);

private:
    template <typename Target, typename Number>
    CInStream& Store(Target& target, Number number)
    {
        target = static_cast<Target>(number);
        return *this;
    }
};

/// Writes 8-bit text; wide texts are converted to the system's code page.
class BTL_API COutStream : public AStream {
public:
    /// Writes to memory; str(0) gives the result.
    COutStream();
    COutStream(TStream* stream, EStreamSync sync, bool ownsStream);
    COutStream(TStream* stream, EStreamSync sync);
    COutStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);

    COutStream& put(char character);
    COutStream& write(const char* buffer, __int64 count);
    COutStream& seekp(__int64 position);
    COutStream& seekp(__int64 offset, std::ios_base::seekdir direction);
    __int64 tellp() const;

    COutStream& Write_V(const char* format, va_list arguments);
    COutStream& Write_V(const wchar_t* format, va_list arguments);
    COutStream& Write_VA(const char* format, ...);
    COutStream& Write_VA(const wchar_t* format, ...);

    COutStream& operator<<(char value) { return put(value); }
    COutStream& operator<<(bool value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(short value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(unsigned short value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(int value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(unsigned int value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(long value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(unsigned long value) { return *this << static_cast<__int64>(value); }
    COutStream& operator<<(__int64 value);
    COutStream& operator<<(unsigned __int64 value);
    COutStream& operator<<(float value) { return *this << static_cast<long double>(value); }
    COutStream& operator<<(double value) { return *this << static_cast<long double>(value); }
    COutStream& operator<<(long double value);
    /// The address as a signed decimal number.
    COutStream& operator<<(const void* value);
    COutStream& operator<<(const char* text);
    COutStream& operator<<(const wchar_t* text);
    COutStream& operator<<(const AnsiString& text);
    COutStream& operator<<(const UnicodeString& text);

    /// The stream's text from `position` up to the first byte below 5. The stream's position stays.
    AnsiString str(int position = 0) const;
};

class BTL_API CFileInStream : public CInStream {
public:
    /// Denies others nothing.
    explicit CFileInStream(const UnicodeString& path);
    CFileInStream(const UnicodeString& path, unsigned short mode);
    CFileInStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);

    TFileStream* GetFileStream() const;
};

class BTL_API CFileOutStream : public COutStream {
public:
    /// Creates the file or empties it, and denies others nothing.
    explicit CFileOutStream(const UnicodeString& path);
    CFileOutStream(const UnicodeString& path, unsigned short mode);
    CFileOutStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);

    TFileStream* GetFileStream() const;

    CFileOutStream& WriteLine(const char* text);
    CFileOutStream& WriteLine(const wchar_t* text);
    CFileOutStream& WriteLine(const AnsiString& text);
    CFileOutStream& WriteLine(const UnicodeString& text);
};

} // namespace BTL
