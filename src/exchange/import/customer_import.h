#pragma once

#include "exchange/import/import_run.h"
#include "exchange/import/key_look_up.h"
#include "exchange/tester/rows.h"

#include <optional>

namespace CVAPP {

/// Finds or creates the host's customers, for one run, as the file's keys tell (KeyLookUp).
class CustomerImport {
public:
    CustomerImport(ImportRun& run, const CCustomerMap& customers) : fRun(run), fLookUp(run, customers) {}

    /// The host's id for the customer of a test; kNotFound or kNoRecord when there is none. For all numbers that the
    /// tester file does not list, the user is asked once. A test of a host device without a customer has none.
    RecordId ImportCustomer(const CResultHeader& test);

private:
    enum class EmptyTexts { Write, Skip };

    RecordId RefreshCustomer(HKRO::AwCCustomer& record, const CCustomer& customer);
    RecordId CreateCustomer(const CCustomer& customer);
    void WriteDetails(HKRO::AwCCustomer& record, const CCustomer& customer, EmptyTexts emptyTexts);
    static RecordId AskUnlistedCustomer();
    /// The result is spelled as the host stores it.
    AnsiString MakeUniqueCustomerNumber(const UnicodeString& wanted);
    bool CustomerNumberUsed(const UnicodeString& number);
    HKRO::AwCLuCountry* LookupCountry(const UnicodeString& country);

    ImportRun& fRun;
    KeyLookUp fLookUp;
    std::optional<RecordId> fUnlistedCustomerId;
};

} // namespace CVAPP
