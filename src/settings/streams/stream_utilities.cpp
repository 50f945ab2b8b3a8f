#include "settings/streams/stream_utilities.h"

#include "foundation/text/characters.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/byte_scanning.h"

namespace BTL {

using namespace Scanning;

namespace {

std::uint16_t AccessBits(EFileOpenMode mode)
{
    switch (mode) {
    case fomCreate:
    case fomAppend: return fmCreate;
    case fomWrite: return fmOpenWrite;
    case fomReadWrite: return fmOpenReadWrite;
    default: return fmOpenRead;
    }
}

std::uint16_t ShareBits(EFileShareMode mode)
{
    switch (mode) {
    case fsmDenyNone: return fmShareDenyNone;
    case fsmDenyWrite: return fmShareDenyWrite;
    case fsmExclusive: return fmShareExclusive;
    default: return 0;
    }
}

} // namespace

std::unique_ptr<TFileStream> CreateFileStream(const UnicodeString& path, EFileOpenMode openMode,
                                              EFileShareMode shareMode)
{
    const bool continues = openMode == fomAppend && FileExists(path);
    const std::uint16_t mode = AccessBits(continues ? fomReadWrite : openMode) | ShareBits(shareMode);
    auto stream = std::make_unique<TFileStream>(path, mode);
    if (continues)
        stream->Seek(0, soEnd);
    return stream;
}

bool Eof(TStream* stream)
{
    return stream->GetPosition() >= stream->GetSize();
}

__int64 GetSize(TStream* stream)
{
    return stream->GetSize();
}

__int64 CountLines(TStream* stream, __int64 maxBytes)
{
    stream->SetPosition(0);
    return CountLineFeeds(stream, maxBytes);
}

AnsiString GetCurrStrLine(TStream* stream)
{
    const __int64 position = stream->GetPosition();
    const auto seek = [stream](__int64 target) { stream->SetPosition(target); };
    seek(FindLineStart(stream, position, seek));
    AnsiString line = ReadLine(stream);
    seek(position);
    return line;
}

char ReadChar(TStream* stream)
{
    return NextByte(stream).value_or('\0');
}

char PeekChar(TStream* stream)
{
    const std::optional<char> byte = NextByte(stream);
    if (byte)
        Unget(stream);
    return byte.value_or('\0');
}

void SkipLine(TStream* stream)
{
    SkipUntil(stream, '\n');
}

void SkipUntil(TStream* stream, char delimiter)
{
    ReadUntil(stream, delimiter);
}

void SkipBytes(TStream* stream, __int64 count)
{
    const __int64 position = stream->GetPosition();
    const __int64 target = position + std::min(count, stream->GetSize() - 1 - position);
    stream->SetPosition(std::max<__int64>(target, 0));
}

void SkipWhitespaces(TStream* stream)
{
    if (SkipTo(stream, std::not_fn(IsAsciiSpace<char>)))
        Unget(stream);
}

bool ReadUntil(TStream* stream, char delimiter)
{
    return SkipTo(stream, Is(delimiter)).has_value();
}

AnsiString ReadStringUntil(TStream* stream, char delimiter)
{
    return ReadTo(stream, Is(delimiter)).text;
}

UTF8String ReadUTF8StringUntil(TStream* stream, char delimiter)
{
    return ReadStringUntil(stream, delimiter).view();
}

AnsiString ReadStringUntil2(TStream* stream, char delimiter1, char delimiter2)
{
    return ReadTo(stream, [=](char byte) { return byte == delimiter1 || byte == delimiter2; }).text;
}

AnsiString ReadStringUntil(TStream* stream, const AnsiString& endText)
{
    AnsiString text;
    while (const std::optional<char> byte = NextByte(stream)) {
        text += *byte;
        if (text.view().ends_with(endText.view()))
            return text.SetLength(text.Length() - endText.Length());
    }
    return text;
}

AnsiString ReadNextDelimitedAnsiText(TStream* stream, char delimiter)
{
    return ReadStringUntil(stream, delimiter);
}

UnicodeString ReadNextDelimitedUnicodeText(TStream* stream, wchar_t delimiter)
{
    UnicodeString text;
    while (!Eof(stream)) {
        wchar_t unit = 0;
        stream->ReadData(unit);
        if (unit == delimiter)
            break;
        text += unit;
    }
    return text;
}

AnsiString ReadLine(TStream* stream)
{
    AnsiString line = ReadStringUntil(stream, '\r');
    SkipLine(stream);
    return line;
}

AnsiString ReadBytes(TStream* stream, int count)
{
    AnsiString bytes;
    if (count > 0) {
        bytes.SetLength(count);
        bytes.SetLength(stream->Read(bytes.data(), count)) += '\0';
    }
    return bytes;
}

int ReadInteger(TStream* stream)
{
    return StrToInt(Widen(ReadIntegerText(stream, false)));
}

int ReadIntegerDef(TStream* stream, int defaultValue)
{
    return StrToIntDef(Widen(ReadIntegerText(stream, false)), defaultValue);
}

int ReadIntegerUnget(TStream* stream, int defaultValue)
{
    return StrToIntDef(Widen(ReadIntegerText(stream, true)), defaultValue);
}

__int64 ReadInt64(TStream* stream)
{
    return ReadInt64Def(stream, 0);
}

__int64 ReadInt64Def(TStream* stream, __int64 defaultValue)
{
    return BTL::StrToInt64Def(ReadIntegerText(stream, false), defaultValue);
}

__int64 ReadInt64Unget(TStream* stream, __int64 defaultValue)
{
    return BTL::StrToInt64Def(ReadIntegerText(stream, true), defaultValue);
}

void WriteString(TStream* stream, const AnsiString& text)
{
    stream->WriteBuffer(text.c_str(), text.Length());
}

void WriteAnsiString(TStream* stream, const AnsiString& text)
{
    WriteString(stream, text);
}

void WriteUTF8String(TStream* stream, const UTF8String& text)
{
    stream->WriteBuffer(text.c_str(), text.Length());
}

void WriteEndOfLine(TStream* stream)
{
    WriteString(stream, "\r\n");
}

void SaveStringToStream(TStream* stream, const AnsiString& text)
{
    if (!stream)
        return;
    stream->SetPosition(0);
    WriteString(stream, text);
}

AnsiString LoadStringFromStream(TStream* stream)
{
    if (!stream)
        return {};
    stream->SetPosition(0);
    return ReadExactly(stream, stream->GetSize());
}

void SaveStringToFile(const UnicodeString& path, const AnsiString& text)
{
    TFileStream file(path, fmCreate);
    SaveStringToStream(&file, text);
}

AnsiString LoadStringFromFile(const UnicodeString& path)
{
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    return LoadStringFromStream(&file);
}

} // namespace BTL
