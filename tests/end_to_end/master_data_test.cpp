#include "end_to_end/exchange_fixture.h"

using DevHost::Failure;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MasterData : public ExchangeTest {
protected:
    /// Exports the host's device list into the tester file, in the place of what it held.
    void ExportIntoTesterFile()
    {
        const UnicodeString target = folder / L"stick\\";
        ForceDirectories(target);
        ExpectFileDialog(target);
        ExpectMessage(L"device(s)");
        host.RunCommand(205);
        TSearchRec entry;
        ASSERT_EQ(FindFirst(target + L"pcdrdata_*.sqlite3", 0, entry), 0);
        folder.Write(L"tester.sqlite3", ReadFileBytes(target + entry.Name));
    }

    std::string DevicesAndTypes()
    {
        return Select("SELECT DEV_NO, TYPE_ID, TYPE_NAME FROM Device JOIN DevType USING (TYPE_ID) ORDER BY DEV_NO");
    }
};

TEST_F(MasterData, ADepartmentThatTheHostRefusesIsNamedOnceInTheWarning)
{
    AddCustomer("1", "Acme");
    AddDevice("A", "1");
    AddTest("A", "1", 1, "2024-01-01");
    Tester("UPDATE tblIDNumbers SET Location = 'Lab'");
    // The customer is saved first, then the department.
    host.GetFunctions().FailFunction("_ARoObject.Save", Failure::Refusal, 2);
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), Says(L"not stored: 1.")));
    EXPECT_EQ(host.GetFunctions().GetFailedFunction(), "_ARoObject.Save");
    EXPECT_EQ(Select("SELECT DEV_NO, K_DEPARTMENT_ID FROM Device"), "A|NULL");
    EXPECT_EQ(Select("SELECT count(*) FROM Department"), "0");

    Execute("CREATE TRIGGER Closed BEFORE INSERT ON Department BEGIN SELECT RAISE(FAIL, 'closed'); END;"
            "DELETE FROM TestReport; DELETE FROM Device; DELETE FROM Department");
    EXPECT_THAT(Import(), ElementsAre(Says(L"imported: 1"), Says(L"not stored: 1.")));
    EXPECT_EQ(Select("SELECT DEV_NO, K_DEPARTMENT_ID FROM Device"), "A|NULL");
}

} // namespace
