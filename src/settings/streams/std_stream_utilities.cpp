#include "settings/streams/std_stream_utilities.h"

#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/byte_scanning.h"

namespace BTL {

using namespace Scanning;

__int64 GetReadPosition(std::istream& stream)
{
    return stream.tellg();
}

__int64 GetSize(std::istream& stream)
{
    const Bookmark bookmark(stream);
    return stream.seekg(0, std::ios_base::end).tellg();
}

int CountLines(std::istream& stream, int maxChars)
{
    stream.clear();
    stream.seekg(0);
    return static_cast<int>(CountLineFeeds(stream, maxChars));
}

AnsiString GetCurrStrLine(std::istream& stream)
{
    constexpr int kMaxLength = 10'239;
    const Bookmark bookmark(stream);
    const auto seek = [&bookmark](__int64 target) { bookmark.Seek(target); };
    seek(FindLineStart(stream, bookmark.GetPosition(), seek));
    return ReadTo(stream, [length = 0](char byte) mutable { return byte == '\n' || ++length > kMaxLength; }).text;
}

UTF8String GetCurU8StrLine(std::istream& stream)
{
    return GetCurrStrLine(stream).view();
}

void SkipLine(std::istream& stream)
{
    SkipUntil(stream, '\n');
}

bool SkipUntil(std::istream& stream, char delimiter)
{
    return SkipTo(stream, Is(delimiter)).has_value();
}

void SkipBytes(std::istream& stream, __int64 count)
{
    stream.seekg(count, std::ios_base::cur);
}

void SkipWhitespaces(std::istream& stream)
{
    stream >> std::ws;
}

AnsiString ReadStringUntil(std::istream& stream, char delimiter)
{
    return ReadTo(stream, Is(delimiter)).text;
}

UTF8String ReadUTF8Until(std::istream& stream, char delimiter)
{
    return ReadStringUntil(stream, delimiter).view();
}

AnsiString ReadStringUntil(std::istream& stream, const AnsiString& delimiters)
{
    return ReadTo(stream, [&delimiters](char byte) { return delimiters.Pos(byte) > 0; }).text;
}

UTF8String ReadUTF8Until(std::istream& stream, const AnsiString& delimiters)
{
    return ReadStringUntil(stream, delimiters).view();
}

RawByteString ReadBytes(std::istream& stream, int count)
{
    RawByteString bytes;
    if (count > 0) {
        bytes.SetLength(count);
        bytes.SetLength(static_cast<int>(stream.read(bytes.data(), count).gcount())) += '\0';
    }
    return bytes;
}

int ReadInteger(std::istream& stream)
{
    return StrToInt(Widen(ReadIntegerText(stream, false)));
}

int ReadIntegerDef(std::istream& stream, int defaultValue)
{
    return StrToIntDef(Widen(ReadIntegerText(stream, false)), defaultValue);
}

int ReadIntegerUnget(std::istream& stream, int defaultValue)
{
    return StrToIntDef(Widen(ReadIntegerText(stream, true)), defaultValue);
}

__int64 ReadInt64(std::istream& stream)
{
    return ReadInt64Def(stream, 0);
}

__int64 ReadInt64Def(std::istream& stream, __int64 defaultValue)
{
    return BTL::StrToInt64Def(ReadIntegerText(stream, false), defaultValue);
}

__int64 ReadInt64Unget(std::istream& stream, __int64 defaultValue)
{
    return BTL::StrToInt64Def(ReadIntegerText(stream, true), defaultValue);
}

} // namespace BTL
