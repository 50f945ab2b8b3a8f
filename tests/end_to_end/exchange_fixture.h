#pragma once

#include "devhost/host.h"
#include "platform/forms/controls.h"
#include "platform/rtl/files.h"
#include "platform/rtl/ini_files.h"
#include "support/controls.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"
#include "support/rows.h"

#include <gmock/gmock.h>

MATCHER_P(Says, part, testing::PrintToString(part))
{
    return arg.Pos(part) > 0;
}

/// The next dialog is one of the add-in's forms, whose classes the DLL does not export.
inline void ExpectAddInForm(const UnicodeString& className, std::function<void(TCustomForm&)> handler)
{
    ExpectDialog([=](Dialog& dialog) {
        ASSERT_TRUE(dialog.form && dialog.form->ClassName() == className)
            << "Another dialog appeared: " << UTF8String(dialog.caption + L" " + dialog.text).c_str();
        handler(*dialog.form);
    });
}

/// The built DLL in a development host with a new database, and an empty tester file. Texts are English unless another
/// language is given, and an import does not ask for the task kind.
class ExchangeTest : public testing::Test {
protected:
    /// As the host names it: "German", "English", or "en_GB", in which the grid's filter also speaks English.
    explicit ExchangeTest(const UnicodeString& language = L"English")
        : host({.DataFolder = folder.Path(), .Language = language})
    {
        folder.Write(L"Ini\\AddIn_Quillon.ini",
                     "[STANDARD]\r\nShow first use dialog=0\r\n[SPECIFIC]\r\nUse task kinds=0\r\n");
        host.LoadAddIn();
        host.InitAddIn();
    }

    ~ExchangeTest() override
    {
        EXPECT_EQ(host.GetPeers().CountLive(), 0);
        EXPECT_FALSE(host.GetDatabase().InTransaction());
    }

    void Tester(const std::string& script) { DevHost::Connection(testerFile).ExecuteScript(script); }

    void AddCustomer(const std::string& number, const std::string& name)
    {
        Tester("INSERT INTO tblCustomer (CustomerNumber, Name) VALUES ('" + number + "', '" + name + "')");
    }

    /// A drill that is tested every twelve months.
    void AddDevice(const std::string& id, const std::string& customer)
    {
        Tester(
            "INSERT INTO tblIDNumbers (IDNumber, CustomerNumber, DeviceDescription, Manufacturer, Type, TestInterval)"
            " VALUES ('" +
            id + "', '" + customer + "', 'Drill', 'Tornex', 'BM 1', 12)");
    }

    /// A complete test with one step, whose measured value is the test's number.
    void AddTest(const std::string& id, const std::string& customer, int number, const std::string& date,
                 const std::string& result = "OK")
    {
        const std::string key = "'" + id + "', '" + customer + "', " + std::to_string(number);
        Tester(
            "INSERT INTO tblResultsHeader (IDNumber, CustomerNumber, TestNumber, TestDate, TestResult, TestingPerson,"
            " DravimorIDString, TesterSerialNumber) VALUES (" +
            key + ", '" + date + "', '" + result +
            "', 'Ann', 'T', 'S');"
            "INSERT INTO tblResults (IDNumber, CustomerNumber, TestNumber, FunctionName, Result, OK) VALUES (" +
            key + ", 'S3PU', '" + std::to_string(number) + " V', '" + result + "')");
    }

    /// The next dialog asks for the file to import, and gets the tester file.
    void ExpectPath()
    {
        ExpectAddInForm(L"TDLG_ReadDBPath", [&](TCustomForm& dialog) {
            Named<TControl>(dialog, L"fEdit_ImportDB")->SetText(testerFile);
            Named<TButton>(dialog, L"fBtn_StartImport")->Click();
        });
    }

    /// Runs the import command up to the grid, which is closed after `work`.
    void WithGrid(const std::function<void(TCustomForm& grid)>& work)
    {
        ExpectPath();
        ExpectAddInForm(L"TDLG_ReadDBGrid", [&](TCustomForm& grid) {
            work(grid);
            Named<TButton>(grid, L"fB_Close")->Click();
        });
        host.RunCommand(204);
    }

    /// Imports all rows, and returns the messages. `expectQuestions` announces the other dialogs of the run.
    std::vector<UnicodeString> Import(const std::function<void()>& expectQuestions = [] {})
    {
        const MessageRecorder messages;
        WithGrid([&](TCustomForm& grid) {
            expectQuestions();
            Named<TButton>(grid, L"fB_StartImport")->Click();
        });
        return messages.Texts();
    }

    void SetOption(const UnicodeString& key, bool on)
    {
        TIniFile(folder / L"Ini\\AddIn_Quillon.ini").WriteBool(L"SPECIFIC", key, on);
    }

    std::string Select(const std::string& sql) { return RowsOf(host.GetDatabase(), sql); }
    void Execute(const std::string& script) { host.GetDatabase().ExecuteScript(script); }

    std::vector<std::string> Tables()
    {
        std::vector<std::string> tables;
        for (const DevHost::Row& row : host.GetDatabase().Select("SELECT name FROM sqlite_schema WHERE type = 'table'"))
            tables.push_back(std::get<std::string>(row[0]));
        return tables;
    }

    /// Every record of the host's database, a line each: "Table: a|b".
    std::string Records()
    {
        std::string records;
        for (const std::string& table : Tables())
            for (const DevHost::Row& row : host.GetDatabase().Select("SELECT * FROM " + table))
                records += table + ": " + TextOf(row) + "\n";
        return records;
    }

    TempFolder folder;
    DevHost::Host host;
    const UnicodeString testerFile =
        folder.Write(L"tester.sqlite3", ReadFileBytes(StageFolder() + L"AddIns\\Quillon\\empty.sqlite3"));
};
