#pragma once

#include "settings/streams/character_streams.h"

#include <fstream>

// Files made of small tokens, such as "I:42;", with the means to say where a bad one stands.
namespace BTL {

/// The readers of stream_utilities.h for a CFileInStream, or of std_stream_utilities.h for a std::fstream, as members.
template <typename Stream>
class GTokenReader : public Stream {
public:
    /// These two take a character and its separator, and return the character.
    BTL_API char ReadTypeChar();
    BTL_API char ReadOpChar();
    /// The same behind an optional marker. Says whether that was there.
    BTL_API bool ReadTypeCharEx(char& type, char marker);

    /// These two raise EConvertError when there is no number; the other readers give their default, or 0.
    BTL_API int ReadInteger();
    BTL_API int ReadInteger(char delimiter);
    BTL_API int ReadIntegerDef(int defaultValue);
    BTL_API int ReadIntegerUnget(int defaultValue);
    BTL_API __int64 ReadInt64();
    BTL_API __int64 ReadInt64(char delimiter);
    BTL_API __int64 ReadInt64Unget(__int64 defaultValue);

    BTL_API AnsiString ReadUntil(char delimiter);
    /// The framework's stream stops at the whole text, the standard one at any of its characters.
    BTL_API AnsiString ReadUntil(const AnsiString& delimiter);
    BTL_API AnsiString ReadBytes(int count);

    BTL_API void SkipLine();
    BTL_API void SkipUntil(char delimiter);
    BTL_API void SkipBytes(int count);
    BTL_API void SkipWhitespaces();

    // These leave the position where it is.
    BTL_API __int64 getSize();
    BTL_API AnsiString getCurrStrLine();
    BTL_API const UnicodeString& getPath() const { return fPath; }

protected:
    explicit GTokenReader(const UnicodeString& path);

private:
    decltype(auto) Source();

    UnicodeString fPath;
};

class BTL_API CFileInStreamEx : public GTokenReader<CFileInStream> {
public:
    /// Raises when the file cannot be opened.
    explicit CFileInStreamEx(const UnicodeString& path);
    ~CFileInStreamEx() override;

    /// The next word, without consuming the white space behind it.
    AnsiString ReadString();
    /// Counts from 0. The position stays.
    __int64 getCurrLine();
};

class BTL_API CStdFileInStreamEx : public GTokenReader<std::fstream> {
public:
    /// A file that cannot be opened only sets the fail state.
    explicit CStdFileInStreamEx(const UnicodeString& path);
    ~CStdFileInStreamEx() override;

    /// Up to the next blank, which is consumed. Nothing is skipped first.
    AnsiString ReadString();
    UTF8String ReadUTF8Until(char delimiter);
    /// Counts from 0. Position and state stay.
    int getCurrLine();
    __int64 getPosition();
};

class BTL_API CFileOutStreamEx : public CFileOutStream {
public:
    explicit CFileOutStreamEx(const UnicodeString& path);
    ~CFileOutStreamEx() override;
};

class BTL_API CStdFileOutStreamEx : public std::fstream {
public:
    /// A file that cannot be created only sets the fail state; a write error raises std::ios_base::failure.
    explicit CStdFileOutStreamEx(const UnicodeString& path);
    ~CStdFileOutStreamEx() override;
};

} // namespace BTL
