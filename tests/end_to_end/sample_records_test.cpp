#include "end_to_end/exchange_fixture.h"

#include "platform/rtl/streams.h"

#include <set>
#include <sstream>

namespace {

/// Lines of one text that the other lacks, as often as they are missing; the first twenty of them.
std::vector<std::string> Missing(const std::multiset<std::string>& lines, const std::multiset<std::string>& in)
{
    std::vector<std::string> missing;
    std::ranges::set_difference(lines, in, std::back_inserter(missing));
    missing.resize(std::min<std::size_t>(missing.size(), 20));
    return missing;
}

std::multiset<std::string> LinesOf(const std::string& text)
{
    std::multiset<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.insert(line);
    return lines;
}

/// What an import is known to store, as Records() gives it, linked into this program from end_to_end/records/NAME.txt.
std::string ExpectedRecords(const wchar_t* name)
{
    TResourceStream stream(GetModuleHandleW(nullptr), name, RT_RCDATA);
    std::string text(static_cast<std::size_t>(stream.GetSize()), '\0');
    stream.ReadBuffer(text.data(), static_cast<int>(text.size()));
    return text;
}

/// The sample is imported into a new host, and imported again after its tester has changed customers and devices and
/// has tested one customer's devices anew. With the refresh options on and off, every record that the host then holds
/// must be what the import is known to store: a change that makes the import faster must not change what it stores.
class SampleRecords : public ExchangeTest, public testing::WithParamInterface<bool> {
protected:
    /// Set QUILLON_RECORDS to a folder to have the records written there, to look at them or to take them over.
    void Compare(const std::string& records, const wchar_t* name)
    {
        if (const UnicodeString folder = _wgetenv(L"QUILLON_RECORDS"); !folder.IsEmpty())
            TFileStream(folder + L"\\" + name + L".txt", fmCreate)
                .WriteBuffer(records.data(), static_cast<int>(records.size()));
        const std::multiset<std::string> actual = LinesOf(records), expected = LinesOf(ExpectedRecords(name));
        EXPECT_THAT(Missing(expected, actual), testing::IsEmpty()) << "These records were not stored.";
        EXPECT_THAT(Missing(actual, expected), testing::IsEmpty()) << "These records were not expected.";
    }
};
INSTANTIATE_TEST_SUITE_P(, SampleRecords, testing::Bool(),
                         [](const auto& info) { return info.param ? "Refreshed" : "NotRefreshed"; });

TEST_P(SampleRecords, AreThoseThatTheImportIsKnownToStore)
{
    for (const wchar_t* option : {L"Referesh import device data", L"Referesh import customer data"})
        SetOption(option, GetParam());
    ASSERT_TRUE(CopyFileW((StageFolder() + L"Samples\\sample.sqlite3").c_str(), testerFile.c_str(), FALSE));
    EXPECT_THAT(Import(), testing::ElementsAre(Says(L"imported: 48")));

    Tester(R"(
        UPDATE tblCustomer SET City = City || ' Nord', Tel = '', Contact = 'Eva ' || CustomerNumber
            WHERE CustomerNumber IN ('1001', '1002');
        UPDATE tblIDNumbers SET FactoryNumber = FactoryNumber || '-B', CableLength = '4', Power = '3.5',
            TestInterval = 24, Location = 'Lager' WHERE IDNumber IN ('G-0001', 'G-0002', 'G-0005');
        UPDATE tblIDNumbers SET Manufacturer = 'Kabelo Nord', Type = 'VL 12' WHERE IDNumber = 'G-0003';
        CREATE TEMP TABLE NewHeaders AS SELECT * FROM tblResultsHeader WHERE CustomerNumber = '1002';
        UPDATE NewHeaders SET TestNumber = TestNumber + 10,
            TestDate = (substr(TestDate, 1, 4) + 2) || substr(TestDate, 5);
        CREATE TEMP TABLE NewResults AS SELECT * FROM tblResults WHERE CustomerNumber = '1002';
        UPDATE NewResults SET TestNumber = TestNumber + 10;
        INSERT INTO tblResultsHeader SELECT * FROM NewHeaders;
        INSERT INTO tblResults SELECT * FROM NewResults;)");
    EXPECT_THAT(Import(), testing::ElementsAre(Says(L"imported: 12")));

    Compare(Records(), GetParam() ? L"SAMPLE_REFRESHED" : L"SAMPLE_NOT_REFRESHED");
}

} // namespace
