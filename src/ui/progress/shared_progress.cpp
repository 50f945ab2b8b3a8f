#include "ui/progress/shared_progress.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numbers.h"

#include <span>

namespace BTL {
namespace {

using Record = CSharedProgressInfoData;
static_assert(sizeof(Record) == 3920 && offsetof(Record, StartTime) == 8 && offsetof(Record, Max) == 16 &&
              offsetof(Record, Position) == 24 && offsetof(Record, Caption) == 32 && offsetof(Record, Text1) == 234 &&
              offsetof(Record, Text2) == 436 && offsetof(Record, TextLines) == 638 &&
              offsetof(Record, Message) == 840 && offsetof(Record, CommandLine) == 1866);

/// Does not rely on the terminator, which another process may have overwritten.
UnicodeString ReadField(std::span<const wchar_t> field)
{
    return UnicodeString(std::wstring_view(field.data(), wcsnlen(field.data(), field.size() - 1)));
}

void WriteField(std::span<wchar_t> field, const UnicodeString& text)
{
    wcsncpy(field.data(), text.c_str(), field.size() - 1);
}

} // namespace

void CSharedProgressInfoData::Clear()
{
    *this = {};
}

UnicodeString CSharedProgressInfoData::getCaption() const
{
    return ReadField(Caption);
}

void CSharedProgressInfoData::setCaption(UnicodeString text)
{
    WriteField(Caption, text);
}

UnicodeString CSharedProgressInfoData::getText1() const
{
    return ReadField(Text1);
}

void CSharedProgressInfoData::setText1(UnicodeString text)
{
    WriteField(Text1, text);
}

UnicodeString CSharedProgressInfoData::getText2() const
{
    return ReadField(Text2);
}

void CSharedProgressInfoData::setText2(UnicodeString text)
{
    WriteField(Text2, text);
}

UnicodeString CSharedProgressInfoData::getTextLines() const
{
    return ReadField(TextLines);
}

void CSharedProgressInfoData::setTextLines(UnicodeString text)
{
    WriteField(TextLines, text);
}

UnicodeString CSharedProgressInfoData::getMessage() const
{
    return ReadField(Message);
}

void CSharedProgressInfoData::setMessage(UnicodeString text)
{
    WriteField(Message, text);
}

UnicodeString CSharedProgressInfoData::getCommandLine() const
{
    return ReadField(CommandLine);
}

void CSharedProgressInfoData::setCommandLine(UnicodeString text)
{
    WriteField(CommandLine, text);
}

CSharedProgressInfo::CSharedProgressInfo(const UnicodeString& name)
{
    InitSharedMemory(false, name, GetCurrentProcessId());
}

CSharedProgressInfo::CSharedProgressInfo(const UnicodeString& prefix, unsigned long processId)
    : CSharedProgressInfo(false, prefix, processId)
{}

CSharedProgressInfo::CSharedProgressInfo(bool readOnly, const UnicodeString& prefix, unsigned long processId)
{
    const unsigned long id = processId != 0 ? processId : GetCurrentProcessId();
    InitSharedMemory(readOnly, prefix + IntToStr(id), id);
}

void CSharedProgressInfo::InitSharedMemory(bool readOnly, const UnicodeString& name, unsigned long processId)
{
    fData = nullptr;
    fReadOnly = readOnly;
    fMemory = std::make_unique<WIN::CSharedMemory>(name, static_cast<unsigned>(sizeof(Record)));
    if (readOnly)
        fMemory->Open(WIN::kSharedMemoryRead);
    else
        fMemory->CreateOrOpen();
    fData = static_cast<Record*>(fMemory->GetView());
    if (readOnly || !fData || fMemory->GetExisted())
        return;

    fData->Clear();
    fData->ProcessId = processId;
    fData->StartTime = Now();
    fData->setCommandLine(GetCommandLineW());
}

const CSharedProgressInfoData& CSharedProgressInfo::getData() const
{
    static constexpr Record kNone;
    return fData ? *fData : kNone;
}

CSharedProgressInfoData& CSharedProgressInfo::Writable()
{
    if (fReadOnly || !fData)
        throw EInvalidOperation(L"The shared progress is not open for writing");
    return *fData;
}

std::int64_t CSharedProgressInfo::getMax() const
{
    return getData().Max;
}

void CSharedProgressInfo::setMax(std::int64_t value)
{
    Writable().Max = value;
}

std::int64_t CSharedProgressInfo::getPosition() const
{
    return getData().Position;
}

void CSharedProgressInfo::setPosition(std::int64_t value)
{
    Writable().Position = value;
}

UnicodeString CSharedProgressInfo::getCaption() const
{
    return getData().getCaption();
}

void CSharedProgressInfo::setCaption(UnicodeString text)
{
    Writable().setCaption(text);
}

UnicodeString CSharedProgressInfo::getText1() const
{
    return getData().getText1();
}

void CSharedProgressInfo::setText1(UnicodeString text)
{
    Writable().setText1(text);
}

UnicodeString CSharedProgressInfo::getText2() const
{
    return getData().getText2();
}

void CSharedProgressInfo::setText2(UnicodeString text)
{
    Writable().setText2(text);
}

UnicodeString CSharedProgressInfo::getTextLines() const
{
    return getData().getTextLines();
}

void CSharedProgressInfo::setTextLines(UnicodeString text)
{
    Writable().setTextLines(text);
}

UnicodeString CSharedProgressInfo::getMessage() const
{
    return getData().getMessage();
}

void CSharedProgressInfo::setMessage(UnicodeString text)
{
    Writable().setMessage(text);
}

void CSharedProgressInfo::IncPosition()
{
    ++Writable().Position;
}

void CSharedProgressInfo::SetProgressEndPosition()
{
    Writable().Position = getMax();
}

} // namespace BTL
