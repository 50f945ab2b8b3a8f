#include "platform/rtl/streams.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/system_texts.h"

#include <algorithm>
#include <climits>

namespace System {

namespace {

/// Reads and writes count in ints, so no more than that is held in memory.
int MemorySize(int64_t size)
{
    if (size < 0 || size > INT_MAX)
        throw EStreamError(FormatText(L"A stream in memory cannot hold %lld bytes", size));
    return static_cast<int>(size);
}

DWORD AccessOf(uint16_t mode)
{
    if ((mode & fmCreate) == fmCreate || (mode & fmOpenReadWrite))
        return GENERIC_READ | GENERIC_WRITE;
    return mode & fmOpenWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingOf(uint16_t mode)
{
    switch (mode & 0xF0) {
    case fmShareDenyWrite: return FILE_SHARE_READ;
    case fmShareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default: return 0;
    }
}

template <typename Error>
[[noreturn]] void ThrowFileError(const wchar_t* action, const UnicodeString& fileName)
{
    const DWORD code = GetLastError();
    throw Error(FormatText(L"Cannot %s file \"%s\". %s", action, fileName, SysErrorMessage(code)));
}

} // namespace

void TStream::ReadBuffer(void* buffer, int count)
{
    if (const int read = count ? Read(buffer, count) : 0; read != count)
        throw EReadError(FormatText(L"Stream read error: %d of %d bytes", read, count));
}

void TStream::WriteBuffer(const void* buffer, int count)
{
    if (const int written = count ? Write(buffer, count) : 0; written != count)
        throw EWriteError(FormatText(L"Stream write error: %d of %d bytes", written, count));
}

std::vector<unsigned char> TStream::ReadToEnd()
{
    const int count = MemorySize(std::max<int64_t>(GetSize() - GetPosition(), 0));
    std::vector<unsigned char> bytes(count);
    ReadBuffer(bytes.data(), count);
    return bytes;
}

int64_t TStream::CopyFrom(TStream* source, int64_t count, int bufferSize)
{
    if (count <= 0) {
        source->SetPosition(0);
        count = source->GetSize();
    }
    std::vector<unsigned char> buffer(std::min<int64_t>(count, std::max(bufferSize, 1)));
    for (int64_t left = count; left > 0; left -= std::ssize(buffer)) {
        const int chunk = static_cast<int>(std::min<int64_t>(left, std::ssize(buffer)));
        source->ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.data(), chunk);
    }
    return count;
}

TFileStream::TFileStream(const UnicodeString& fileName, uint16_t mode) : fFileName(fileName)
{
    const bool create = (mode & fmCreate) == fmCreate;
    fFile.reset(CreateFileW(fileName.c_str(), AccessOf(mode), SharingOf(mode), nullptr,
                            create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fFile && create)
        ThrowFileError<EFCreateError>(L"create", fileName);
    if (!fFile)
        ThrowFileError<EFOpenError>(L"open", fileName);
}

int TFileStream::Read(void* buffer, int count)
{
    DWORD read = 0;
    if (count > 0 && !ReadFile(fFile.get(), buffer, count, &read, nullptr))
        ThrowFileError<EReadError>(L"read", fFileName);
    return static_cast<int>(read);
}

int TFileStream::Write(const void* buffer, int count)
{
    DWORD written = 0;
    return count > 0 && WriteFile(fFile.get(), buffer, count, &written, nullptr) ? static_cast<int>(written) : 0;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    static_assert(soBeginning == FILE_BEGIN && soCurrent == FILE_CURRENT && soEnd == FILE_END);
    LARGE_INTEGER position;
    if (!SetFilePointerEx(fFile.get(), {.QuadPart = offset}, &position, origin))
        ThrowFileError<EStreamError>(L"seek in", fFileName);
    return position.QuadPart;
}

int64_t TFileStream::GetSize()
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(fFile.get(), &size))
        ThrowFileError<EStreamError>(L"measure", fFileName);
    return size.QuadPart;
}

void TFileStream::SetSize(int64_t size)
{
    const int64_t position = GetPosition();
    SetPosition(size);
    if (!SetEndOfFile(fFile.get()))
        ThrowFileError<EWriteError>(L"resize", fFileName);
    SetPosition(std::min(position, size));
}

int TCustomMemoryStream::Read(void* buffer, int count)
{
    const auto bytes = GetBytes();
    count = static_cast<int>(std::min<int64_t>(count, std::max<int64_t>(std::ssize(bytes) - fPosition, 0)));
    if (count <= 0)
        return 0;
    std::copy_n(bytes.data() + fPosition, count, static_cast<unsigned char*>(buffer));
    fPosition += count;
    return count;
}

int64_t TCustomMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? fPosition : GetSize();
    if (offset < -base || offset > INT64_MAX - INT_MAX - base)
        throw EStreamError(FormatText(L"Cannot seek by %lld bytes from position %lld", offset, base));
    return fPosition = base + offset;
}

void TCustomMemoryStream::SaveToStream(TStream* target) const
{
    const auto bytes = GetBytes();
    target->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void TCustomMemoryStream::SaveToFile(const UnicodeString& fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file);
}

int TMemoryStream::Write(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    const int64_t end = fPosition + count;
    if (end > GetSize())
        SetSize(end);
    std::copy_n(static_cast<const unsigned char*>(buffer), count, fBytes.data() + fPosition);
    fPosition = end;
    return count;
}

void TMemoryStream::SetSize(int64_t size)
{
    fBytes.resize(MemorySize(size));
    fPosition = std::min(fPosition, size);
}

void TMemoryStream::LoadFromStream(TStream* source)
{
    source->SetPosition(0);
    fBytes = source->ReadToEnd();
    fPosition = 0;
}

void TMemoryStream::LoadFromFile(const UnicodeString& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&file);
}

TStringStream::TStringStream(const UnicodeString& text, const TEncoding* encoding, bool ownsEncoding)
    : fEncoding(encoding ? encoding : TEncoding::Default()),
      fOwnedEncoding(ownsEncoding && !TEncoding::IsStandardEncoding(encoding) ? encoding : nullptr)
{
    WriteString(text);
    fPosition = 0;
}

UnicodeString TStringStream::GetDataString() const
{
    return fEncoding->GetString(GetBytes());
}

void TStringStream::WriteString(const UnicodeString& text)
{
    const TBytes bytes = fEncoding->GetBytes(text);
    WriteBuffer(bytes.data(), bytes.GetLength());
}

TResourceStream::TResourceStream(HINSTANCE module, const UnicodeString& name, const wchar_t* type)
{
    const HRSRC resource = FindResourceW(module, name.c_str(), type);
    const HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
    if (!data)
        throw EResNotFound(FormatText(L"Resource \"%s\" not found", name));
    fBytes = {static_cast<const unsigned char*>(LockResource(data)), SizeofResource(module, resource)};
}

int TResourceStream::Write(const void*, int)
{
    throw EWriteError(L"A resource cannot be written to");
}

void TResourceStream::SetSize(int64_t)
{
    throw EWriteError(L"A resource cannot be resized");
}

} // namespace System
