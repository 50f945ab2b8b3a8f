#pragma once

#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

namespace CVAPP {

/// Finds or creates the host's customers, for one run. They are matched by name, whatever their numbers.
class CustomerImport {
public:
    CustomerImport(ImportRun& run, const CCustomerMap& customers) : fRun(run), fCustomers(customers) {}

    /// The host's id for the customer of a test; kNotFound or kNoRecord when there is none. For all numbers that the
    /// tester file does not list, the user is asked once. A test without a customer number whose device the host has
    /// without a customer, and not at the customer that the file lists under the empty number, has none: that is how
    /// the export writes such a device.
    RecordId ImportCustomer(const CResultHeader& test);

private:
    enum class EmptyTexts { Write, Skip };

    RecordId FindCustomer(const CCustomer& customer);
    RecordId CreateCustomer(const CCustomer& customer);
    void WriteDetails(HKRO::AwCCustomer& record, const CCustomer& customer, EmptyTexts emptyTexts);
    static RecordId AskUnlistedCustomer();
    /// The result is spelled as the host stores it.
    AnsiString MakeUniqueCustomerNumber(const UnicodeString& wanted);
    bool CustomerNumberUsed(const UnicodeString& number);
    HKRO::AwCLuCountry* LookupCountry(const UnicodeString& country);

    ImportRun& fRun;
    const CCustomerMap& fCustomers;
    std::optional<RecordId> fUnlistedCustomerId;
    /// The host's customers that the run has found, by name as stored. A run changes no customer's name.
    std::map<UnicodeString, RecordId> fIds;
    /// The number of the file's customer that each host customer was last refreshed from, as long as that was stored:
    /// the same again would change nothing.
    std::map<RecordId, UnicodeString> fRefreshedFrom;
};

} // namespace CVAPP
