#include "settings/streams/token_readers.h"

#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/byte_scanning.h"
#include "settings/streams/std_stream_utilities.h"

namespace BTL {

template <>
GTokenReader<CFileInStream>::GTokenReader(const UnicodeString& path) : CFileInStream(path), fPath(path)
{}

template <>
GTokenReader<std::fstream>::GTokenReader(const UnicodeString& path)
    : std::fstream(path.c_str(), std::ios_base::in | std::ios_base::binary), fPath(path)
{}

template <typename Stream>
decltype(auto) GTokenReader<Stream>::Source()
{
    if constexpr (std::same_as<Stream, CFileInStream>)
        return this->GetStream();
    else
        return static_cast<std::istream&>(*this);
}

template <typename Stream>
char GTokenReader<Stream>::ReadTypeChar()
{
    char type = 0;
    char separator = 0;
    this->get(type).get(separator);
    return type;
}

template <typename Stream>
char GTokenReader<Stream>::ReadOpChar()
{
    return ReadTypeChar();
}

template <typename Stream>
bool GTokenReader<Stream>::ReadTypeCharEx(char& type, char marker)
{
    type = 0;
    this->get(type);
    const bool marked = type == marker;
    if (marked)
        this->get(type);
    this->get();
    return marked;
}

template <typename Stream>
int GTokenReader<Stream>::ReadInteger()
{
    return BTL::ReadInteger(Source());
}

template <typename Stream>
int GTokenReader<Stream>::ReadInteger(char delimiter)
{
    return StrToInt(Widen(ReadUntil(delimiter)));
}

template <typename Stream>
int GTokenReader<Stream>::ReadIntegerDef(int defaultValue)
{
    return BTL::ReadIntegerDef(Source(), defaultValue);
}

template <typename Stream>
int GTokenReader<Stream>::ReadIntegerUnget(int defaultValue)
{
    return BTL::ReadIntegerUnget(Source(), defaultValue);
}

template <typename Stream>
__int64 GTokenReader<Stream>::ReadInt64()
{
    return BTL::ReadInt64(Source());
}

template <typename Stream>
__int64 GTokenReader<Stream>::ReadInt64(char delimiter)
{
    return BTL::StrToInt64Def(ReadUntil(delimiter), 0);
}

template <typename Stream>
__int64 GTokenReader<Stream>::ReadInt64Unget(__int64 defaultValue)
{
    return BTL::ReadInt64Unget(Source(), defaultValue);
}

template <typename Stream>
AnsiString GTokenReader<Stream>::ReadUntil(char delimiter)
{
    return ReadStringUntil(Source(), delimiter);
}

template <typename Stream>
AnsiString GTokenReader<Stream>::ReadUntil(const AnsiString& delimiter)
{
    return ReadStringUntil(Source(), delimiter);
}

template <typename Stream>
AnsiString GTokenReader<Stream>::ReadBytes(int count)
{
    return BTL::ReadBytes(Source(), count);
}

template <typename Stream>
void GTokenReader<Stream>::SkipLine()
{
    BTL::SkipLine(Source());
}

template <typename Stream>
void GTokenReader<Stream>::SkipUntil(char delimiter)
{
    BTL::SkipUntil(Source(), delimiter);
}

template <typename Stream>
void GTokenReader<Stream>::SkipBytes(int count)
{
    BTL::SkipBytes(Source(), count);
}

template <typename Stream>
void GTokenReader<Stream>::SkipWhitespaces()
{
    BTL::SkipWhitespaces(Source());
}

template <typename Stream>
__int64 GTokenReader<Stream>::getSize()
{
    return GetSize(Source());
}

template <typename Stream>
AnsiString GTokenReader<Stream>::getCurrStrLine()
{
    return GetCurrStrLine(Source());
}

template class GTokenReader<CFileInStream>;
template class GTokenReader<std::fstream>;

CFileInStreamEx::CFileInStreamEx(const UnicodeString& path) : GTokenReader(path) {}

CFileInStreamEx::~CFileInStreamEx() = default;

AnsiString CFileInStreamEx::ReadString()
{
    AnsiString word;
    *this >> word;
    return word;
}

__int64 CFileInStreamEx::getCurrLine()
{
    const __int64 position = GetPosition();
    const __int64 line = CountLines(GetStream(), position);
    SetPosition(position);
    return line;
}

CStdFileInStreamEx::CStdFileInStreamEx(const UnicodeString& path) : GTokenReader(path) {}

CStdFileInStreamEx::~CStdFileInStreamEx() = default;

AnsiString CStdFileInStreamEx::ReadString()
{
    return ReadUntil(' ');
}

UTF8String CStdFileInStreamEx::ReadUTF8Until(char delimiter)
{
    return BTL::ReadUTF8Until(*this, delimiter);
}

int CStdFileInStreamEx::getCurrLine()
{
    const Scanning::Bookmark bookmark(*this);
    return CountLines(*this, static_cast<int>(bookmark.GetPosition()));
}

__int64 CStdFileInStreamEx::getPosition()
{
    return GetReadPosition(*this);
}

CFileOutStreamEx::CFileOutStreamEx(const UnicodeString& path) : CFileOutStream(path) {}

CFileOutStreamEx::~CFileOutStreamEx() = default;

CStdFileOutStreamEx::CStdFileOutStreamEx(const UnicodeString& path)
    : std::fstream(path.c_str(), std::ios_base::out | std::ios_base::binary)
{
    exceptions(std::ios_base::badbit);
}

CStdFileOutStreamEx::~CStdFileOutStreamEx() = default;

} // namespace BTL
