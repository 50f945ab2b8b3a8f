#include "winservices/shell/shell.h"

#include "foundation/text/characters.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"
#include "winservices/errors.h"
#include "winservices/library_text.h"
#include "winservices/shell/shell_call.h"
#include "winservices/system/text_buffer.h"

namespace WIN {
namespace {

const wchar_t* ShellErrorKey(INT_PTR code)
{
    switch (code) {
    case 0: return L"IDS_ShellExecute_0";
    case ERROR_FILE_NOT_FOUND: return L"IDS_ShellExecute_ERROR_FILE_NOT_FOUND";
    case ERROR_PATH_NOT_FOUND: return L"IDS_ShellExecute_ERROR_PATH_NOT_FOUND";
    case SE_ERR_ACCESSDENIED: return L"IDS_ShellExecute_SE_ERR_ACCESSDENIED";
    case SE_ERR_OOM: return L"IDS_ShellExecute_SE_ERR_OOM";
    case ERROR_BAD_FORMAT: return L"IDS_ShellExecute_ERROR_BAD_FORMAT";
    case SE_ERR_SHARE: return L"IDS_ShellExecute_SE_ERR_SHARE";
    case SE_ERR_ASSOCINCOMPLETE: return L"IDS_ShellExecute_SE_ERR_ASSOCINCOMPLETE";
    case SE_ERR_DDETIMEOUT: return L"IDS_ShellExecute_SE_ERR_DDETIMEOUT";
    case SE_ERR_DDEFAIL: return L"IDS_ShellExecute_SE_ERR_DDEFAIL";
    case SE_ERR_DDEBUSY: return L"IDS_ShellExecute_SE_ERR_DDEBUSY";
    case SE_ERR_NOASSOC: return L"IDS_ShellExecute_SE_ERR_NOASSOC";
    case SE_ERR_DLLNOTFOUND: return L"IDS_ShellExecute_SE_ERR_DLLNOTFOUND";
    default: return L"IDS_ShellExecute_SE_UNKNOWN_ERR";
    }
}

} // namespace

void DragQueryFiles(HDROP drop, TStrings* files)
{
    const ScopeExit release([drop] { ::DragFinish(drop); });
    files->Clear();
    const UINT count = ::DragQueryFileW(drop, UINT_MAX, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        const auto read = [&](wchar_t* buffer, unsigned size) { return ::DragQueryFileW(drop, index, buffer, size); };
        files->Add(ReadBoundedText(read(nullptr, 0) + 1, read));
    }
}

UnicodeString FindExecutableW(const UnicodeString& file)
{
    wchar_t program[4096] = {};
    const auto result = reinterpret_cast<UINT_PTR>(::FindExecutableW(file.c_str(), nullptr, program));
    if (result <= kLastShellError)
        throw XWinError(result);
    return program;
}

int ShellExecuteW(const UnicodeString& operation, const UnicodeString& file, const UnicodeString& parameters,
                  const UnicodeString& directory, int showCommand)
{
    const auto result = reinterpret_cast<INT_PTR>(::ShellExecuteW(MainWindow(), operation.c_str(), file.c_str(),
                                                                  parameters.c_str(), directory.c_str(), showCommand));
    if (result <= kLastShellError)
        throw XWinError(result, L"ShellExecute", file);
    return static_cast<int>(result);
}

int ShellOpen(const UnicodeString& file)
{
    return ShellExecuteW(L"open", file, {}, {}, SW_SHOWDEFAULT);
}

int ShellPrint(const UnicodeString& file)
{
    return ShellExecuteW(L"print", file, {}, {}, SW_SHOWDEFAULT);
}

int ShellExplore(const UnicodeString& folder)
{
    return ShellExplore(folder, {});
}

int ShellExplore(const UnicodeString& folder, const UnicodeString& parameters)
{
    return ShellExecuteW(L"explore", folder, parameters, {}, SW_SHOWDEFAULT);
}

UnicodeString ShellErrorMessage(HINSTANCE result, UnicodeString file)
{
    const auto code = reinterpret_cast<INT_PTR>(result);
    if (code > kLastShellError)
        return {};
    const UnicodeString heading = file.IsEmpty() ? L"ShellExecute" : L"ShellExecute: " + file;
    return heading + L"\n\n" + I18N_Value(BTL::kLibrarySection, ShellErrorKey(code));
}

} // namespace WIN

namespace BTL {
namespace {

void OpenLink(const wchar_t* operation, const UnicodeString& link, int showCommand)
{
    ::ShellExecuteW(WIN::MainWindow(), operation, link.c_str(), nullptr, nullptr, showCommand);
}

} // namespace

UnicodeString PercentEncoded(const UnicodeString& text)
{
    UnicodeString encoded;
    for (const char byte : Narrow(text, kUtf8CodePage)) {
        if (IsAsciiLetter(byte) || IsAsciiDigit(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded += static_cast<wchar_t>(byte);
        else
            encoded += FormatText(L"%%%02X", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void ExecHttp(const UnicodeString& address)
{
    OpenLink(L"open", L"http://" + address, SW_SHOWDEFAULT);
}

void ExecEMailTo(const UnicodeString& address)
{
    OpenLink(L"open", L"mailto:" + address, SW_SHOWDEFAULT);
}

void ExecEMailTo(const UnicodeString& address, const UnicodeString& subject, const UnicodeString& body)
{
    UnicodeString link = L"mailto:" + address;
    if (!subject.IsEmpty())
        link += L"?subject=" + PercentEncoded(subject);
    if (!body.IsEmpty())
        link += (subject.IsEmpty() ? L"?body=" : L"&body=") + PercentEncoded(body);
    OpenLink(nullptr, link, SW_SHOWNORMAL);
}

} // namespace BTL
