#include "winservices/errors.h"

#include "platform/forms/application.h"
#include "platform/rtl/numbers.h"
#include "settings/environment/language.h"
#include "settings/environment/paths.h"
#include "settings/ini/win_ini_file.h"
#include "ui/messages/message_boxes.h"

namespace WIN {
namespace {

UnicodeString WithExtra(const UnicodeString& text, const UnicodeString& extra)
{
    return extra.IsEmpty() ? text : text + L"\n" + extra;
}

void Report(unsigned long code, const UnicodeString& position)
{
    if (code == ERROR_SUCCESS)
        return;
    if (Application && Application->GetTerminated()) {
        // An exception would escape into the framework's shutdown.
        BTL::MessageBoxW((position + GetSystemMessage(code)).c_str(), L"LastError", MB_ICONERROR);
        return;
    }
    ::SetLastError(code);
    throw XLastError(position);
}

void ReportAt(unsigned long code, const UnicodeString& file, int line)
{
    Report(code, FormatText(L"File:%s\nLine: %i\n", file, line));
}

} // namespace

XWinError::XWinError(unsigned long code) : XWinError(code, {}, {}) {}

XWinError::XWinError(unsigned long code, const UnicodeString& section) : XWinError(code, section, {}) {}

XWinError::XWinError(unsigned long code, const UnicodeString& section, const UnicodeString& extra)
    : Exception(WithExtra(GetErrorMessage(code, section), extra)), fSection(section), fCode(code)
{}

XWinError::~XWinError() = default;

XLastError::XLastError() : XWinError(::GetLastError()) {}

XLastError::XLastError(const UnicodeString& extra) : XWinError(::GetLastError(), {}, extra) {}

XLastError::~XLastError() = default;

UnicodeString GetSystemMessage(unsigned long code)
{
    wchar_t text[2048];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                          LANG_USER_DEFAULT, text, std::size(text), nullptr);
    return length ? UnicodeString(text, length) : L"The function 'FormatMessage' fails.";
}

UnicodeString GetErrorMessage(unsigned long code)
{
    return GetSystemMessage(code);
}

UnicodeString GetErrorMessage(unsigned long code, const UnicodeString& section)
{
    if (section.IsEmpty())
        return GetSystemMessage(code);
    BTL::CWIN_IniFile texts(BTL::GetProgramIDSPath() + L"WIN_Error_" + BTL::ReadLanguage() + L".ids", section);
    if (!texts.FileExists())
        return L"WIN-Error-IDS File is missing.";
    const UnicodeString text = texts.ReadEscSeqString(IntToStr(code), {});
    return text.IsEmpty() ? FormatText(L"Unexpected error %d in %s.", static_cast<int>(code), section) : text;
}

UnicodeString GetLastError()
{
    return GetSystemMessage(::GetLastError());
}

void ThrowLastError()
{
    Report(::GetLastError(), {});
}

void ThrowLastError(const UnicodeString& file, int line)
{
    ReportAt(::GetLastError(), file, line);
}

void ThrowSystemError(unsigned long code)
{
    throw XWinError(code);
}

void ThrowSystemError(unsigned long code, const UnicodeString& section)
{
    throw XWinError(code, section);
}

} // namespace WIN

namespace BTL {

UnicodeString GetSystemMessage(unsigned long code)
{
    return WIN::GetSystemMessage(code);
}

UnicodeString GetLastError()
{
    return WIN::GetLastError();
}

void ThrowLastError(const char* file, int line)
{
    // Read before the name is converted, which calls Windows.
    const unsigned long code = ::GetLastError();
    WIN::ReportAt(code, file, line);
}

} // namespace BTL
