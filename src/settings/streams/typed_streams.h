#pragma once

#include "foundation/core/pascal_object.h"
#include "platform/rtl/dynamic_array.h"
#include "settings/streams/stream_utilities.h"

namespace BTL {

/// The byte-order mark at the start of a text file.
enum EUnicodeFileType : int { uftNone, uftUTF8, uftUTF16BE, uftUTF16LE, uftUTF32BE, uftUTF32LE };

/// Typed reads and writes at the position of a stream that it does not own. Values are little-endian, and a string has
/// a 4-byte length before it. A value that is cut short raises the framework's read or write error.
class BTL_API MStream {
public:
    explicit MStream(TStream* stream);

    /// A count of 0 or less copies the whole source from its start. Returns the number of bytes copied.
    __int64 CopyFrom(TStream* source, __int64 count);
    void LoadRest(TStream* source);
    /// Copies up to and including the delimiter, or to the source's end, and returns the number of bytes.
    __int64 LoadTill(TStream* source, char delimiter);
    __int64 LoadTill(TStream* source, const DynamicArray<unsigned char>& delimiter);

    /// The whole content, wherever the position is.
    AnsiString ReadAll();
    /// Replaces the whole content.
    void WriteAll(const AnsiString& bytes);

    char ReadChar();
    unsigned char ReadUChar();
    bool ReadBool();
    int ReadInteger();
    double ReadDouble();
    AnsiString ReadString();
    /// Exactly `count` bytes.
    AnsiString ReadBuffer(int count);
    /// `count` bytes, or as many as are left.
    DynamicArray<unsigned char> ReadBytes(__int64 count);

    AnsiString ReadUntil(char delimiter);
    /// Lines end at an LF or at the delimiter, which is consumed. Every CR is dropped.
    AnsiString ReadLine();
    AnsiString ReadLineUntil(char delimiter);
    AnsiString ReadLineUntil(char delimiter, bool& endedAtLineFeed);
    /// The next word, whose offset goes to `wordPos` (the size when there is none). The byte behind it is consumed.
    AnsiString ReadWord(int& wordPos);
    /// The tables have 256 entries. A null `furtherTable` means the first.
    AnsiString ReadWord(int& wordPos, const unsigned char* firstTable, const unsigned char* furtherTable);
    int Search(const AnsiString& pattern, int startPos);

    void WriteChar(char value);
    void WriteUChar(unsigned char value);
    void WriteBool(bool value);
    void WriteInteger(int value);
    void WriteDouble(double value);
    void WriteString(const AnsiString& text);
    void WriteBuffer(const AnsiString& bytes);
    void WriteBytes(const DynamicArray<unsigned char>& bytes);
    /// Adds CR LF unless the text ends with it.
    void WriteLine(const AnsiString& text);
    void WriteEOL();
    /// These two return the number of bytes written instead of raising.
    int Write(const AnsiString& bytes);
    int Write(const void* buffer, int count);

private:
    TStream* fStream;
};

/// Searches from `startPos`, or from the position if that is negative. Returns the offset of the match and stops behind
/// it, or returns -1 and stops at the end.
BTL_API int Search(const AnsiString& pattern, TStream* stream, int startPos);

/// On a borrowed stream.
class BTL_API CStream : public MStream {
public:
    explicit CStream(TStream* stream);
};

/// On a file of its own. `stream->` and `stream.get()` reach the framework's stream.
class BTL_API CFileStream : public GBasePascalObject<TFileStream>, public MStream {
public:
    /// Opens for reading, and denies others nothing.
    explicit CFileStream(const UnicodeString& path);
    CFileStream(const UnicodeString& path, unsigned short mode);
    CFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode);

    /// Leaves the position behind the first four bytes, not behind the mark.
    EUnicodeFileType ReadUnicodeFileType();
    /// Overwrites the start of the file.
    void WriteUnicodeFileType(EUnicodeFileType type);
};

/// On an encoded text of its own; the position starts at 0.
class BTL_API CStringStream : public GBasePascalObject<TStringStream>, public MStream {
public:
    CStringStream();
    explicit CStringStream(const AnsiString& text);
    CStringStream(const UnicodeString& text, const TEncoding* encoding, bool ownsEncoding);
    /// Holds the other's text, in the same encoding.
    CStringStream(const CStringStream& other);
};

class BTL_API CMemoryStream : public GBasePascalObject<TMemoryStream>, public MStream {
public:
    CMemoryStream();
    /// Loads the whole file.
    explicit CMemoryStream(const UnicodeString& path);
};

} // namespace BTL
