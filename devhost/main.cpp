#include "devhost/window/main_window.h"

#include <cstdio>

namespace {

constexpr char kUsage[] = R"(Usage: devhost [--data FOLDER] [--language de|en]

Opens the development host with the add-in loaded.

  --data FOLDER     where host.sqlite3 and the user's settings are kept
  --language de|en  the language of the add-in's texts
)";

constexpr int kUsageError = 2;

/// Nothing for arguments that make no sense.
std::optional<DevHost::Settings> ParseArguments(std::span<wchar_t*> arguments)
{
    DevHost::Settings settings;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::wstring_view option = arguments[0];
        const std::wstring_view value = arguments[1];
        if (option == L"--data")
            settings.DataFolder = value;
        else if (option == L"--language" && (value == L"de" || value == L"en"))
            settings.Language = value == L"de" ? L"German" : L"English";
        else
            return std::nullopt;
    }
    return arguments.empty() ? std::optional(settings) : std::nullopt;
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
        HandleCurrentException(window.get());
    }
    Application->Run();
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    const auto settings = ParseArguments(std::span(arguments, count).subspan(1));
    if (!settings) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    try {
        DevHost::Host host(*settings);
        host.LoadAddIn();
        RunWindow(host);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
