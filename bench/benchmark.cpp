// benchmark TESTER_FILE EMPTY_FOLDER
// Imports the file twice and exports its devices, through the real DLL and its dialogs. Then measures the floors.
// Prints one line of name and value for each figure.

#include "bench/floors.h"
#include "devhost/database/schema.h"
#include "devhost/database/values.h"
#include "devhost/unattended_user.h"
#include "platform/data/database.h"
#include "platform/rtl/files.h"
#include "platform/rtl/ini_files.h"

#include <cstdio>
#include <psapi.h>

namespace Bench {
namespace {

void Print(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

std::int64_t CountRows(const UnicodeString& file, const std::string& table)
{
    return DevHost::ToInteger(DevHost::Connection(file).SelectValue("SELECT count(*) FROM " + table));
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters;
    Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters), "The memory use is not known.");
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}

/// The process's address space in use, which is what a 32-bit host runs short of first.
double AddressSpaceMegabytes()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    Require(GlobalMemoryStatusEx(&status), "The address space is not known.");
    return static_cast<double>(status.ullTotalVirtual - status.ullAvailVirtual) / 1e6;
}

class Benchmark {
public:
    Benchmark(const UnicodeString& testerFile, const UnicodeString& folder)
        : fTesterFile(ExpandFileName(testerFile)), fFolder(IncludeTrailingPathDelimiter(ExpandFileName(folder)))
    {}

    void MeasureAddIn()
    {
        DevHost::Host host({.DataFolder = fFolder, .Language = L"English"});
        GiveHostSettings();
        host.LoadAddIn();
        DevHost::UnattendedUser user(host, [](const UnicodeString& line) {
            if (!line.view().starts_with(L"info"))
                std::fprintf(stderr, "%s\n", UTF8String(line).c_str());
        });
        host.InitAddIn();
        const DialogHook answer = SetDialogHook([&](Dialog& dialog) {
            if (!Watch(dialog) || !fOnlyOpening)
                answer(dialog);
            else
                dialog.result = mrCancel;
        });

        const auto callsBefore = host.GetFunctions().GetCallCounts();
        Time("import", [&] { return user.Import(fTesterFile); });
        PrintCalls(callsBefore, host.GetFunctions().GetCallCounts());
        Print("grid", fGridSeconds);
        Print("grid_address_megabytes", fGridAddressMegabytes);
        Time("second_import", [&] { return user.Import(fTesterFile); });
        Time("export", [&] { return user.Export(fExportFolder); });
        // The files differ in what they declare alone: indexes, which the working copy's preparation drops, and a
        // column named "rowid", for which it makes the steps' table anew.
        const UnicodeString indexedFile = fFolder + L"indexed.sqlite3", rebuiltFile = fFolder + L"rebuilt.sqlite3";
        CopyChanged(fTesterFile, indexedFile,
                    "CREATE INDEX ResultKey ON tblResults (CustomerNumber, IDNumber, TestNumber);"
                    "CREATE INDEX TestKey ON tblResultsHeader (CustomerNumber, IDNumber, TestNumber)");
        CopyChanged(fTesterFile, rebuiltFile, "ALTER TABLE tblResults ADD COLUMN \"rowid\" INTEGER");
        Print("integrity_check_indexed", IntegrityCheck(indexedFile));
        Print("grid_opened", OpenGrid(user, fTesterFile));
        Print("grid_opened_indexed", OpenGrid(user, indexedFile));
        Print("grid_opened_rebuilt", OpenGrid(user, rebuiltFile));
        Print("peak_megabytes", PeakMegabytes());
    }

    /// A run that leaves work undone would look fast.
    void CheckResults() const
    {
        Require(CountRows(fHostFile, "TestReport") == CountRows(fTesterFile, "tblResultsHeader") &&
                    CountRows(fHostFile, "TestRslt") == CountRows(fTesterFile, "tblResults") &&
                    CountRows(ExportedFile(), "tblIDNumbers") == CountRows(fTesterFile, "tblIDNumbers"),
                "Tests, values or devices are missing.");
    }

    void MeasureFloors() const
    {
        const std::string customers = "SELECT * FROM tblCustomer", devices = "SELECT * FROM tblIDNumbers";
        Print("grid_floor", ReadingFloor(fTesterFile, {customers, devices, fGridQuery}));
        Print("structure_check", StructureCheck(fTesterFile));

        const UnicodeString newHostFile = fFolder + L"floor_host.sqlite3";
        {
            DevHost::Connection database(newHostFile);
            DevHost::CreateSchema(database);
        }
        Print("import_floor", ReadingFloor(fTesterFile, {customers, devices, "SELECT * FROM tblResultsHeader",
                                                         "SELECT * FROM tblResults"}) +
                                  WritingFloor(fHostFile, newHostFile,
                                               {"Customer", "Department", "Manufacturer", "DevKind", "DevType",
                                                "Device", "TestReport", "TestReportItem", "TestRslt"}));

        const UnicodeString newTesterFile = fFolder + L"floor_tester.sqlite3";
        const UnicodeString emptyFile = DevHost::GetInstallationFolder() + L"AddIns\\Quillon\\empty.sqlite3";
        Require(CopyFileW(emptyFile.c_str(), newTesterFile.c_str(), TRUE), "The template cannot be copied.");
        Print("export_floor",
              ReadingFloor(fHostFile, {"SELECT * FROM Customer", "SELECT * FROM Device", "SELECT * FROM DevType",
                                       "SELECT * FROM DevKind", "SELECT * FROM Manufacturer"}) +
                  WritingFloor(ExportedFile(), newTesterFile, {"tblCustomer", "tblIDNumbers"}));
    }

private:
    /// A host keeps its own settings file, at which the import looks for every report, and a look at a missing file
    /// costs about three times that at one that is there. These are the values with which a report is imported as
    /// without the file: unprotected, and without a service provider.
    void GiveHostSettings() const
    {
        TIniFile settings(fFolder + L"Ini\\hk.ini");
        settings.WriteString(L"OPTIONS", L"DefaultReportProtection", L"FALSE");
        settings.WriteString(L"OPTIONS", L"ServiceProviderActive", L"FALSE");
    }

    /// The host calls of the first import by "Class.Method", and the tests of the file. The counts are the same on
    /// every machine.
    void PrintCalls(const std::map<std::string, std::int64_t>& before,
                    const std::map<std::string, std::int64_t>& after) const
    {
        Print("tests", static_cast<double>(CountRows(fTesterFile, "tblResultsHeader")));
        for (const auto& [name, calls] : after) {
            const auto earlier = before.find(name);
            Print(("calls:" + name).c_str(),
                  static_cast<double>(calls - (earlier == before.end() ? 0 : earlier->second)));
        }
    }

    /// The whole command, from the menu to the closing of its last dialog.
    static void Time(const char* name, const std::function<bool()>& command)
    {
        const Stopwatch watch;
        Require(command(), "The add-in has complained.");
        Print(name, watch.Seconds());
    }

    /// The grid, opened through the add-in's command and closed without an import.
    double OpenGrid(DevHost::UnattendedUser& user, const UnicodeString& file)
    {
        fOnlyOpening = true;
        const bool opened = user.Import(file);
        fOnlyOpening = false;
        Require(opened, "The add-in has complained.");
        return fGridSeconds;
    }

    /// True for the grid.
    bool Watch(const Dialog& dialog)
    {
        if (dialog.form && dialog.form->FindComponent(L"fEdit_ImportDB"))
            fGridWatch = {}; // The file is about to be chosen.
        auto* query = dialog.form ? dynamic_cast<TUniQuery*>(dialog.form->FindComponent(L"UniQueryGrid")) : nullptr;
        if (query) {
            Application->ProcessMessages(); // The grid is open once it is painted.
            fGridSeconds = fGridWatch.Seconds();
            fGridAddressMegabytes = AddressSpaceMegabytes(); // The working copy is mapped while the grid is open.
            fGridQuery = UTF8String(query->GetSQL()->GetText()).view();
        }
        return query;
    }

    UnicodeString ExportedFile() const { return fExportFolder + ExtractFileName(ListFiles(fExportFolder, L"*").at(0)); }

    const UnicodeString fTesterFile;
    const UnicodeString fFolder;
    const UnicodeString fHostFile = fFolder + L"host.sqlite3";
    const UnicodeString fExportFolder = fFolder + L"Export\\";
    Stopwatch fGridWatch;
    double fGridSeconds = 0;
    double fGridAddressMegabytes = 0;
    bool fOnlyOpening = false;
    std::string fGridQuery;
};

} // namespace
} // namespace Bench

int wmain(int count, wchar_t** words)
{
    try {
        Bench::Require(count == 3, "Usage: benchmark TESTER_FILE EMPTY_FOLDER");
        Bench::Benchmark benchmark(words[1], words[2]);
        benchmark.MeasureAddIn();
        benchmark.CheckResults();
        benchmark.MeasureFloors();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
