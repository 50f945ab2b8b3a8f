#include "settings/streams/typed_streams.h"

#include "foundation/text/characters.h"
#include "foundation/text/editing.h"
#include "foundation/text/raw_text.h"
#include "settings/streams/byte_scanning.h"

namespace BTL {

using namespace Scanning;
using namespace std::string_view_literals;

namespace {

struct ByteOrderMark {
    EUnicodeFileType type;
    std::string_view bytes;
};

/// The little-endian mark of UTF-32 begins with that of UTF-16, and so must be tried first.
constexpr ByteOrderMark kByteOrderMarks[] = {
    {uftUTF8, "\xEF\xBB\xBF"sv}, {uftUTF32BE, "\0\0\xFE\xFF"sv}, {uftUTF32LE, "\xFF\xFE\0\0"sv},
    {uftUTF16BE, "\xFE\xFF"sv},  {uftUTF16LE, "\xFF\xFE"sv},
};

template <typename Value>
Value ReadValue(TStream* stream)
{
    Value value{};
    stream->ReadData(value);
    return value;
}

__int64 BytesLeft(TStream* stream)
{
    return stream->GetSize() - stream->GetPosition();
}

} // namespace

MStream::MStream(TStream* stream) : fStream(stream) {}

__int64 MStream::CopyFrom(TStream* source, __int64 count)
{
    return fStream->CopyFrom(source, count);
}

void MStream::LoadRest(TStream* source)
{
    if (const __int64 rest = BytesLeft(source); rest > 0)
        CopyFrom(source, rest);
}

__int64 MStream::LoadTill(TStream* source, char delimiter)
{
    return LoadTill(source, DynamicArray<unsigned char>{static_cast<unsigned char>(delimiter)});
}

__int64 MStream::LoadTill(TStream* source, const DynamicArray<unsigned char>& delimiter)
{
    const __int64 start = source->GetPosition();
    ReadThrough(source, std::string(delimiter.begin(), delimiter.end()), [this](char byte) { WriteChar(byte); });
    return source->GetPosition() - start;
}

AnsiString MStream::ReadAll()
{
    return LoadStringFromStream(fStream);
}

void MStream::WriteAll(const AnsiString& bytes)
{
    SaveStringToStream(fStream, bytes);
    fStream->SetSize(bytes.Length());
}

char MStream::ReadChar()
{
    return ReadValue<char>(fStream);
}

unsigned char MStream::ReadUChar()
{
    return ReadValue<unsigned char>(fStream);
}

bool MStream::ReadBool()
{
    return ReadUChar() != 0;
}

int MStream::ReadInteger()
{
    return ReadValue<int>(fStream);
}

double MStream::ReadDouble()
{
    return ReadValue<double>(fStream);
}

AnsiString MStream::ReadString()
{
    return ReadBuffer(ReadInteger());
}

AnsiString MStream::ReadBuffer(int count)
{
    return ReadExactly(fStream, count);
}

DynamicArray<unsigned char> MStream::ReadBytes(__int64 count)
{
    DynamicArray<unsigned char> bytes;
    bytes.SetLength(static_cast<int>(std::clamp<__int64>(std::min(count, BytesLeft(fStream)), 0, INT32_MAX)));
    fStream->ReadBuffer(bytes.data(), bytes.GetLength());
    return bytes;
}

AnsiString MStream::ReadUntil(char delimiter)
{
    return ReadStringUntil(fStream, delimiter);
}

AnsiString MStream::ReadLine()
{
    return ReadLineUntil('\n');
}

AnsiString MStream::ReadLineUntil(char delimiter)
{
    bool endedAtLineFeed = false;
    return ReadLineUntil(delimiter, endedAtLineFeed);
}

AnsiString MStream::ReadLineUntil(char delimiter, bool& endedAtLineFeed)
{
    const Run line = ReadTo(fStream, [delimiter](char byte) { return byte == delimiter || byte == '\n'; });
    endedAtLineFeed = line.stop == '\n';
    return DeleteChars(line.text, '\r');
}

AnsiString MStream::ReadWord(int& wordPos)
{
    return ReadWord(wordPos, UTL::GetWordCharsA(), UTL::GetWordChars2A());
}

AnsiString MStream::ReadWord(int& wordPos, const unsigned char* firstTable, const unsigned char* furtherTable)
{
    wordPos = static_cast<int>(fStream->GetSize());
    if (!SkipTo(fStream, [firstTable](char byte) { return IsMarked(firstTable, byte); }))
        return {};
    Unget(fStream);
    wordPos = static_cast<int>(fStream->GetPosition());
    const unsigned char* const table = furtherTable ? furtherTable : firstTable;
    return ReadTo(fStream, [table](char byte) { return !IsMarked(table, byte); }).text;
}

int MStream::Search(const AnsiString& pattern, int startPos)
{
    return BTL::Search(pattern, fStream, startPos);
}

void MStream::WriteChar(char value)
{
    fStream->WriteData(value);
}

void MStream::WriteUChar(unsigned char value)
{
    fStream->WriteData(value);
}

void MStream::WriteBool(bool value)
{
    WriteUChar(value ? 1 : 0);
}

void MStream::WriteInteger(int value)
{
    fStream->WriteData(value);
}

void MStream::WriteDouble(double value)
{
    fStream->WriteData(value);
}

void MStream::WriteString(const AnsiString& text)
{
    WriteInteger(text.Length());
    WriteBuffer(text);
}

void MStream::WriteBuffer(const AnsiString& bytes)
{
    BTL::WriteString(fStream, bytes);
}

void MStream::WriteBytes(const DynamicArray<unsigned char>& bytes)
{
    fStream->WriteBuffer(bytes.data(), bytes.GetLength());
}

void MStream::WriteLine(const AnsiString& text)
{
    WriteBuffer(text);
    if (!text.view().ends_with("\r\n"))
        WriteEOL();
}

void MStream::WriteEOL()
{
    WriteEndOfLine(fStream);
}

int MStream::Write(const AnsiString& bytes)
{
    return Write(bytes.c_str(), bytes.Length());
}

int MStream::Write(const void* buffer, int count)
{
    return fStream->Write(buffer, count);
}

int Search(const AnsiString& pattern, TStream* stream, int startPos)
{
    if (startPos >= 0)
        stream->SetPosition(startPos);
    if (!pattern.IsEmpty() && !ReadThrough(stream, pattern, [](char) {}))
        return -1;
    return static_cast<int>(stream->GetPosition() - pattern.Length());
}

CStream::CStream(TStream* stream) : MStream(stream) {}

CFileStream::CFileStream(const UnicodeString& path) : CFileStream(path, fmOpenRead | fmShareDenyNone) {}

CFileStream::CFileStream(const UnicodeString& path, unsigned short mode)
    : GBasePascalObject(new TFileStream(path, mode)), MStream(fObject)
{}

CFileStream::CFileStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : GBasePascalObject(CreateFileStream(path, openMode, shareMode).release()), MStream(fObject)
{}

EUnicodeFileType CFileStream::ReadUnicodeFileType()
{
    char buffer[4];
    fObject->SetPosition(0);
    const std::string_view start(buffer, fObject->Read(buffer, sizeof buffer));
    for (const auto& [type, bytes] : kByteOrderMarks) {
        if (start.starts_with(bytes))
            return type;
    }
    return uftNone;
}

void CFileStream::WriteUnicodeFileType(EUnicodeFileType type)
{
    const auto* const mark = std::ranges::find(kByteOrderMarks, type, &ByteOrderMark::type);
    SaveStringToStream(fObject, mark == std::end(kByteOrderMarks) ? ""sv : mark->bytes);
}

CStringStream::CStringStream() : CStringStream({}, nullptr, false) {}

CStringStream::CStringStream(const AnsiString& text) : CStringStream(text, nullptr, false) {}

CStringStream::CStringStream(const UnicodeString& text, const TEncoding* encoding, bool ownsEncoding)
    : GBasePascalObject(new TStringStream(text, encoding, ownsEncoding)), MStream(fObject)
{}

CStringStream::CStringStream(const CStringStream& other)
    : CStringStream(other->GetDataString(), new TEncoding(*other->GetEncoding()), true)
{}

CMemoryStream::CMemoryStream() : GBasePascalObject(new TMemoryStream), MStream(fObject) {}

CMemoryStream::CMemoryStream(const UnicodeString& path) : CMemoryStream()
{
    fObject->LoadFromFile(path);
}

} // namespace BTL
