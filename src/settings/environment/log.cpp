#include "settings/environment/log.h"

#include "platform/rtl/unique_handle.h"
#include "settings/environment/paths.h"

#include <optional>

namespace BTL {
namespace {

/// Without a value until SetLogFile is called.
constinit std::optional<UnicodeString> gLogFile;

} // namespace

void SetLogFile(const UnicodeString& path)
{
    gLogFile = path;
}

void Log(const UnicodeString& text)
{
    try {
        const UnicodeString path = gLogFile ? *gLogFile : GetBinPath() + L"Log.txt";
        if (path.IsEmpty())
            return;
        const UniqueHandle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        const AnsiString line = Narrow(text) + "\r\n";
        DWORD written = 0;
        if (file)
            ::WriteFile(file.get(), line.c_str(), line.Length(), &written, nullptr);
    } catch (const std::exception&) {
        // The callers are dealing with a failure already, and have nowhere to report another.
    }
}

} // namespace BTL
