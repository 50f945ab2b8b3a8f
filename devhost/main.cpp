/*
 * Turns the command line into settings and an optional job, loads one add-in into one host, and
 * then either opens the window or runs a single import or export. The window or the unattended
 * user is set up before InitAddIn, so it is already there when the add-in builds itself, and both
 * go before the host that they refer to. The exit code is 0 for success, 1 for a failed job or a
 * caught exception, and 2 for a command line that makes no sense.
 */
#include "devhost/unattended_user.h"
#include "devhost/window/main_window.h"
#include "platform/rtl/files.h"
#include "platform/rtl/ini_files.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

constexpr char kUsage[] = R"(Usage: devhost [import FILE | export FOLDER] [--data DIR] [--language de|en]

Opens the development host with the add-in loaded, or runs one import or export unattended and prints its messages.

  --data DIR        where host.sqlite3 and the user's settings are kept
  --language de|en  the language of the add-in's texts
)";

constexpr int kUsageError = 2;

struct Arguments {
    DevHost::Settings settings;
    /// Null opens the window.
    bool (DevHost::UnattendedUser::*job)(const UnicodeString& path) = nullptr;
    UnicodeString path;
};

/// Nothing for words that make no sense.
std::optional<Arguments> ParseArguments(std::span<wchar_t*> words)
{
    Arguments arguments;
    // Words are taken in pairs, so a job reads like an option: `import a.db --data D` takes two
    // rounds, in either order.
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::wstring_view name = words[0];
        const std::wstring_view value = words[1];
        if (name == L"--data") {
            arguments.settings.DataFolder = value;
        } else if (name == L"--language" && (value == L"de" || value == L"en")) {
            arguments.settings.Language = value == L"de" ? L"German" : L"en_GB";
        } else if ((name == L"import" || name == L"export") && !arguments.job) {
            // A second job fails the condition above and ends in the refusal below, so `import A
            // export B` gives nothing.
            arguments.job = name == L"import" ? &DevHost::UnattendedUser::Import : &DevHost::UnattendedUser::Export;
            arguments.path = value;
        } else {
            return std::nullopt;
        }
    }
    // A name without its value, such as a lone `--data`, is left over here and refuses the whole
    // line. No words at all are valid and open the window.
    return words.empty() ? std::optional(arguments) : std::nullopt;
}

void Print(const UnicodeString& line)
{
    std::printf("%s\n", UTF8String(line).c_str());
    std::fflush(stdout);
}

/// Makes the sample the file that the import offers, unless the user has imported another that still exists.
void OfferSampleFile(DevHost::Host& host)
{
    constexpr wchar_t kKey[] = L"Last import file path";
    TIniFile settings(host.GetSettings().DataFolder + L"Ini\\AddIn_Quillon.ini");
    // A missing key reads as an empty path, which names no file, so the first start gets the
    // sample too.
    if (!FileExists(settings.ReadString(L"IMPORT", kKey, {})))
        settings.WriteString(L"IMPORT", kKey, DevHost::GetInstallationFolder() + L"Samples\\sample.sqlite3");
}

void RunWindow(DevHost::Host& host)
{
    DevHost::MainWindow* created = nullptr;
    Application->CreateForm(created);
    const std::unique_ptr<DevHost::MainWindow> window(created); // It must go before the host does.
    window->Attach(host);
    window->Show();
    try {
        host.InitAddIn();
    } catch (...) {
        // An add-in that fails to set itself up is reported here, and the window still runs.
        HandleCurrentException(window.get());
    }
    Application->Run();
}

} // namespace

int wmain(int count, wchar_t** words)
{
    // In text mode the runtime would write each \n as \r\n.
    _setmode(_fileno(stdout), _O_BINARY); // A shell script reads it.
    const auto arguments = ParseArguments(std::span(words, count).subspan(1));
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    try {
        DevHost::Host host(arguments->settings);
        host.LoadAddIn();
        if (!arguments->job) {
            OfferSampleFile(host);
            RunWindow(host);
            return 0;
        }
        DevHost::UnattendedUser user(host, Print);
        host.InitAddIn();
        return (user.*arguments->job)(arguments->path) ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
}
