/*
 * Gives a framework stream the manner of the standard character streams, with state bits, a count
 * of the last read, and chained calls. AStream holds the reading and writing primitives; the input
 * and output classes are thin layers that call them and return themselves. Nothing is buffered
 * here, so the position of the underlying stream is the position of the reader or writer, and
 * looking ahead means reading a byte and seeking back. Numbers are first collected as text and
 * then converted, and formatted output is turned into text that ends in a single write.
 */
#include "settings/streams/character_streams.h"

#include "foundation/text/characters.h"
#include "platform/rtl/numbers.h"
#include "settings/streams/byte_scanning.h"

#include <charconv>

namespace BTL {
namespace {

constexpr auto kEof = std::ios_base::eofbit;
constexpr auto kFail = std::ios_base::failbit;

/// The framework's streams move at most this much in one call.
int AsCount(__int64 count)
{
    // A negative count becomes 0. DoRead and DoWrite compare the bytes moved with the count they
    // were given, so a request for 3000000000 bytes moves at most 2147483647 and sets the fail
    // bit.
    return static_cast<int>(std::clamp<__int64>(count, 0, INT32_MAX));
}

std::unique_ptr<TStream> MemoryWith(const char* data, __int64 count)
{
    auto stream = std::make_unique<TMemoryStream>();
    stream->WriteBuffer(data, AsCount(count));
    return stream;
}

// std::from_chars takes no leading '+', so that is removed first. The whole text must be used up:
// "+5" gives 5, while "12E" and a number that overflows are refused.
bool TryStrToUnsigned(std::string_view text, unsigned __int64& value)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

// An exception from the framework's stream sets the bad bit and still reaches the caller, whereas
// a standard stream by default only sets the bit.
template <typename Operation>
auto AStream::Guarded(Operation operation)
{
    try {
        return operation();
    } catch (...) {
        setstate(std::ios_base::badbit);
        throw;
    }
}

// Collects bytes while `belongs` accepts them. True means that a further byte ended the run and
// has been consumed, so the caller decides whether to give it back. The end-of-file bit is set
// only if there was nothing at all to read: "12" at the end of the stream returns false with the
// bit still clear.
template <typename Predicate>
bool AStream::ReadRun(AnsiString& text, Predicate belongs)
{
    const Scanning::Run run = Guarded([&] { return Scanning::ReadTo(fStream, std::not_fn(belongs)); });
    text = run.text;
    fLastCount = text.Length();
    if (text.IsEmpty() && !run.stop)
        setstate(kEof);
    return run.stop.has_value();
}

template <typename Number, typename Converter>
Number AStream::ReadNumber(Converter convert)
{
    DoSkipWhiteSpaces();
    AnsiString text;
    DoReadNumStr(text);
    Number number{};
    // Conversion is tried only in a good state; otherwise the number stays 0. Text that cannot be
    // converted has been consumed all the same.
    if (text.IsEmpty() || (good() && !convert(text, number))) {
        setstate(kFail);
        number = {};
    }
    // A number that reaches the end of the stream sets the end-of-file bit without the fail bit,
    // so the value counts as read.
    if (AtEnd())
        setstate(kEof);
    return number;
}

AStream::AStream(TStream* stream, EStreamSync sync, bool ownsStream) : AStream(stream, ownsStream)
{
    if (sync == ssRewind)
        fStream->SetPosition(0);
}

// fStream is used in either case; fOwnedStream is filled only when the stream belongs to this
// object.
AStream::AStream(TStream* stream, bool ownsStream) : fOwnedStream(ownsStream ? stream : nullptr), fStream(stream) {}

AStream::AStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : AStream(CreateFileStream(path, openMode, shareMode).release(), true)
{}

AStream::~AStream() = default;

// Deletes the object when the count reaches zero, so it must have been made with new and may not
// be touched after the last Release.
void AStream::Release()
{
    if (--fReferenceCount == 0)
        delete this;
}

__int64 AStream::seekoff(__int64 offset, std::ios_base::seekdir direction)
{
    switch (direction) {
    case std::ios_base::beg: return SetPosition(offset);
    // Offset 0 is a plain question for the position and does not seek.
    case std::ios_base::cur: return offset == 0 ? GetPosition() : SetPosition(GetPosition() + offset);
    // The offset is added to the size, so -10 in a stream of 100 bytes goes to 90.
    case std::ios_base::end: return SetPosition(fStream->GetSize() + offset);
    default: return SetPosition(0);
    }
}

__int64 AStream::seekpos(__int64 position)
{
    return SetPosition(position);
}

// Moves only the underlying stream. The state bits stay as they are, so an end-of-file bit
// survives a seek back to the start.
__int64 AStream::SetPosition(__int64 position)
{
    return fStream->Seek(position, soBeginning);
}

__int64 AStream::GetPosition() const
{
    return fStream->GetPosition();
}

bool AStream::AtEnd()
{
    return Guarded([this] { return Eof(fStream); });
}

void AStream::Unget()
{
    Guarded([this] { Scanning::Unget(fStream); });
}

// SkipTo consumes the first byte that is not blank, hence the step back. At the end there is no
// such byte and no bit is set; the read that follows does that.
void AStream::DoSkipWhiteSpaces()
{
    if (good() && Guarded([this] { return Scanning::SkipTo(fStream, std::not_fn(IsBlankOrControl<char>)); }))
        Unget();
}

// The end of the stream gives '\0' just as a real NUL byte does; fLastCount, 0 or 1, tells them
// apart. Only the end-of-file bit is set here, and DoGetChar adds the fail bit.
char AStream::DoReadChar()
{
    const std::optional<char> byte = Guarded([this] { return Scanning::NextByte(fStream); });
    fLastCount = byte ? 1 : 0;
    if (!byte)
        setstate(kEof);
    return byte.value_or('\0');
}

char AStream::DoPeekChar()
{
    return Guarded([this] { return PeekChar(fStream); });
}

char AStream::DoGetChar()
{
    const char character = DoReadChar();
    if (eof())
        setstate(kFail);
    return character;
}

void AStream::DoRead(char* buffer, __int64 count)
{
    fLastCount = Guarded([&] { return fStream->Read(buffer, AsCount(count)); });
    // Any short read fails, but the end-of-file bit is added only when the stream is really at its
    // end.
    if (fLastCount < count)
        setstate(AtEnd() ? kEof | kFail : kFail);
}

// The delimiter is consumed but not stored, while a line feed that stops the read is stored. From
// "ab;cd" with ';' the buffer gets "ab", the count is 2 and the next read starts at 'c'. No NUL is
// appended, and a delimiter behind a full buffer stays unread.
void AStream::DoReadUntil(char* buffer, __int64 count, char delimiter, bool stopAtLineFeed)
{
    __int64 stored = 0;
    while (good() && stored < count) {
        const char character = DoReadChar();
        if (fLastCount == 0 || character == delimiter)
            break;
        buffer[stored++] = character;
        if (stopAtLineFeed && character == '\n')
            break;
    }
    // DoReadChar has set the count to 0 or 1 in each round, so the total is put in at the end.
    fLastCount = stored;
}

// Reads at most size - 1 bytes, appends a NUL, and says whether the delimiter was met. From
// "ab\ncd" with '\n', consuming gives "ab", a count of 3 and the position at 'c'; not consuming
// gives "ab", a count of 2 and the position at the line feed. An empty line therefore counts 1
// when consumed, but counts 0 and fails when not.
bool AStream::ReadText(char* buffer, __int64 size, char delimiter, bool consumeDelimiter)
{
    __int64 count = 0;
    bool delimited = false;
    // A text that just fills the buffer leaves its delimiter for the next call: "ab\n" with size 3
    // stores "ab" and returns false.
    while (count < size - 1) {
        const char character = DoReadChar();
        if (fLastCount == 0)
            break;
        delimited = character == delimiter;
        if (delimited && !consumeDelimiter) {
            Unget();
            break;
        }
        buffer[count++] = delimited ? '\0' : character;
        if (delimited)
            break;
        // Comes after the delimiter test, so a NUL fails only when it is not itself the delimiter.
        if (character == '\0') {
            setstate(kFail);
            break;
        }
    }
    if (size > 0)
        buffer[count] = '\0';
    fLastCount = count;
    if (count == 0)
        setstate(kFail);
    return delimited;
}

void AStream::DoGet(char* buffer, __int64 size, char delimiter)
{
    // '\0' stands for no delimiter given: the line feed then ends the text and is consumed,
    // whereas an explicit delimiter stays in the stream.
    const bool wholeLine = delimiter == '\0';
    ReadText(buffer, size, wholeLine ? '\n' : delimiter, wholeLine);
}

void AStream::DoGetLine(char* buffer, __int64 size, char delimiter)
{
    // Covers a buffer that filled up exactly at the end of the stream, where no further read was
    // tried that could have set the bit.
    if (!ReadText(buffer, size, delimiter, true) && AtEnd())
        setstate(kEof);
}

void AStream::DoReadTillWS(AnsiString& text)
{
    // A blank that comes first is not given back, so repeated calls move on: " ab" gives an empty
    // text, then "ab".
    if (ReadRun(text, std::not_fn(IsBlankOrControl<char>)) && !text.IsEmpty())
        Unget();
}

void AStream::DoReadNumStr(AnsiString& text)
{
    // Characters are accepted singly, without regard to their order. "12EUR" yields "12E", leaves
    // "UR" in the stream, and then fails to convert to an integer.
    if (ReadRun(text, [](char c) { return IsAsciiDigit(c) || IsSign(c) || c == '.' || AsciiUpper(c) == 'E'; }))
        Unget();
}

__int64 AStream::ReadInt64()
{
    return ReadNumber<__int64>(
        [](const AnsiString& text, __int64& value) { return TryStrToInt64(Widen(text), value); });
}

unsigned __int64 AStream::ReadUInt64()
{
    return ReadNumber<unsigned __int64>([this](const AnsiString& text, unsigned __int64& value) {
        // Strings count from 1, and ReadNumber converts only text that is not empty, so the first
        // character exists. A negative number sets the fail bit but keeps its wrapped value,
        // because true is returned: "-1" gives 18446744073709551615.
        if (text[1] != '-')
            return TryStrToUnsigned(text, value);
        setstate(kFail);
        value = System::StrToInt64Def(Widen(text), 0);
        return true;
    });
}

long double AStream::ReadLDouble()
{
    return ReadNumber<long double>([](const AnsiString& text, long double& value) {
        return TryStrToFloat(Widen(text), value, TFormatSettings::Invariant());
    });
}

void AStream::DoWriteChar(char character)
{
    DoWrite(&character, 1);
}

// A partial write sets the fail bit; an exception sets the bad bit and passes through.
void AStream::DoWrite(const char* buffer, __int64 count)
{
    if (Guarded([&] { return fStream->Write(buffer, AsCount(count)); }) != count)
        setstate(kFail);
}

CInStream::CInStream(TStream* stream, EStreamSync sync, bool ownsStream) : AStream(stream, sync, ownsStream) {}

CInStream::CInStream(TStream* stream, EStreamSync sync) : AStream(stream, sync, false) {}

CInStream::CInStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : AStream(path, openMode, shareMode)
{}

// Filling the memory stream leaves its position behind the data, so the rewind is needed before
// anything can be read.
CInStream::CInStream(const char* data, __int64 count) : AStream(MemoryWith(data, count).release(), ssRewind, true) {}

CInStream::CInStream(const AnsiString& text) : CInStream(text.c_str(), text.Length()) {}

__int64 CInStream::get()
{
    // The end gives 0, not -1, so callers must look at the state to recognize it.
    return DoGetChar();
}

__int64 CInStream::peek()
{
    return DoPeekChar();
}

CInStream& CInStream::get(char& character)
{
    character = DoGetChar();
    return *this;
}

CInStream& CInStream::get(char* buffer, __int64 size)
{
    return get(buffer, size, '\0');
}

CInStream& CInStream::get(char* buffer, __int64 size, char delimiter)
{
    DoGet(buffer, size, delimiter);
    return *this;
}

CInStream& CInStream::getline(char* buffer, __int64 size)
{
    return getline(buffer, size, '\n');
}

CInStream& CInStream::getline(char* buffer, __int64 size, char delimiter)
{
    DoGetLine(buffer, size, delimiter);
    return *this;
}

CInStream& CInStream::read(char* buffer, __int64 count)
{
    DoRead(buffer, count);
    return *this;
}

CInStream& CInStream::seekg(__int64 position)
{
    seekpos(position);
    return *this;
}

CInStream& CInStream::seekg(__int64 offset, std::ios_base::seekdir direction)
{
    seekoff(offset, direction);
    return *this;
}

__int64 CInStream::tellg() const
{
    return GetPosition();
}

CInStream& CInStream::operator>>(char& value)
{
    DoSkipWhiteSpaces();
    return get(value);
}

CInStream& CInStream::operator>>(void*& value)
{
    return Store(value, reinterpret_cast<void*>(static_cast<std::intptr_t>(ReadInt64())));
}

CInStream& CInStream::operator>>(AnsiString& word)
{
    DoSkipWhiteSpaces();
    DoReadTillWS(word);
    return *this;
}

CInStream& CInStream::operator>>(UnicodeString& word)
{
    AnsiString bytes;
    *this >> bytes;
    return Store(word, bytes);
}

COutStream::COutStream() : AStream(new TMemoryStream, true) {}

COutStream::COutStream(TStream* stream, EStreamSync sync, bool ownsStream) : AStream(stream, sync, ownsStream) {}

COutStream::COutStream(TStream* stream, EStreamSync sync) : AStream(stream, sync, false) {}

COutStream::COutStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : AStream(path, openMode, shareMode)
{}

COutStream& COutStream::put(char character)
{
    DoWriteChar(character);
    return *this;
}

COutStream& COutStream::write(const char* buffer, __int64 count)
{
    DoWrite(buffer, count);
    return *this;
}

COutStream& COutStream::seekp(__int64 position)
{
    seekpos(position);
    return *this;
}

COutStream& COutStream::seekp(__int64 offset, std::ios_base::seekdir direction)
{
    seekoff(offset, direction);
    return *this;
}

__int64 COutStream::tellp() const
{
    return GetPosition();
}

COutStream& COutStream::Write_V(const char* format, va_list arguments)
{
    return *this << FormatTextV(format, arguments);
}

COutStream& COutStream::Write_V(const wchar_t* format, va_list arguments)
{
    return *this << FormatTextV(format, arguments);
}

COutStream& COutStream::Write_VA(const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    return Write_V(format, arguments);
}

COutStream& COutStream::Write_VA(const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    return Write_V(format, arguments);
}

COutStream& COutStream::operator<<(__int64 value)
{
    return *this << IntToStr(value);
}

COutStream& COutStream::operator<<(unsigned __int64 value)
{
    return *this << IntToStr(value);
}

// Uses the same invariant settings as ReadLDouble, so the decimal separator does not depend on the
// user's regional settings.
COutStream& COutStream::operator<<(long double value)
{
    return *this << FloatToStr(value, TFormatSettings::Invariant());
}

// Written as a signed decimal number, which is the form that the operator for reading a pointer
// expects.
COutStream& COutStream::operator<<(const void* value)
{
    return *this << reinterpret_cast<std::intptr_t>(value);
}

COutStream& COutStream::operator<<(const char* text)
{
    return *this << AnsiString(text);
}

COutStream& COutStream::operator<<(const wchar_t* text)
{
    return *this << AnsiString(text);
}

// The other text and number operators end here. The length is passed on, so NUL bytes inside the
// text are written too.
COutStream& COutStream::operator<<(const AnsiString& text)
{
    return write(text.c_str(), text.Length());
}

COutStream& COutStream::operator<<(const UnicodeString& text)
{
    // Narrowing to AnsiString loses characters that its code page does not have.
    return *this << AnsiString(text);
}

AnsiString COutStream::str(int position) const
{
    TStream* stream = GetStream();
    if (position < 0 || position >= stream->GetSize())
        return {};
    const __int64 saved = stream->GetPosition();
    stream->SetPosition(position);
    // The text ends before the first byte with a code from 0 to 4, or at the end of the stream.
    // The position is put back afterwards, so writing goes on where it was.
    AnsiString text = Scanning::ReadTo(stream, [](char byte) { return CodeOf(byte) <= 4; }).text;
    stream->SetPosition(saved);
    return text;
}

CFileInStream::CFileInStream(const UnicodeString& path) : CFileInStream(path, fmOpenRead | fmShareDenyNone) {}

CFileInStream::CFileInStream(const UnicodeString& path, unsigned short mode)
    : CInStream(new TFileStream(path, mode), ssRewind, true)
{}

CFileInStream::CFileInStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : CInStream(path, openMode, shareMode)
{}

TFileStream* CFileInStream::GetFileStream() const
{
    // The cast is unchecked, so each constructor has to supply a TFileStream.
    return static_cast<TFileStream*>(GetStream());
}

CFileOutStream::CFileOutStream(const UnicodeString& path) : CFileOutStream(path, fmCreate | fmShareDenyNone) {}

// The position starts at 0 in any mode, so with a mode that keeps the content, writing overwrites
// it from the start unless seekp moves to the end first.
CFileOutStream::CFileOutStream(const UnicodeString& path, unsigned short mode)
    : COutStream(new TFileStream(path, mode), ssRewind, true)
{}

CFileOutStream::CFileOutStream(const UnicodeString& path, EFileOpenMode openMode, EFileShareMode shareMode)
    : COutStream(path, openMode, shareMode)
{}

TFileStream* CFileOutStream::GetFileStream() const
{
    return static_cast<TFileStream*>(GetStream());
}

CFileOutStream& CFileOutStream::WriteLine(const char* text)
{
    return WriteLine(AnsiString(text));
}

CFileOutStream& CFileOutStream::WriteLine(const wchar_t* text)
{
    return WriteLine(AnsiString(text));
}

// Text and line end are joined first and go out in one write. Since getline stops at the line
// feed, such a line reads back with its '\r'.
CFileOutStream& CFileOutStream::WriteLine(const AnsiString& text)
{
    *this << text + "\r\n";
    return *this;
}

CFileOutStream& CFileOutStream::WriteLine(const UnicodeString& text)
{
    return WriteLine(AnsiString(text));
}

} // namespace BTL
