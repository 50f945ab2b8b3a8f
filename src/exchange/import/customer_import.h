#pragma once

#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

#include <map>

namespace CVAPP {

/// Finds or creates the host's customers, for one run. They are matched by name: where several host customers have the
/// name, by their number too, so that customers of one name stay apart.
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

    /// Changes nothing.
    HKRO::AwCCustomer* FindCustomer(const CCustomer& customer);
    bool IsTakenByAnother(const HKRO::AwCCustomer& record, const CCustomer& customer) const;
    bool BelongsToAnother(const HKRO::AwCCustomer& record, const CCustomer& customer);
    RecordId RefreshCustomer(HKRO::AwCCustomer& record, const CCustomer& customer);
    RecordId CreateCustomer(const CCustomer& customer);
    void WriteDetails(HKRO::AwCCustomer& record, const CCustomer& customer, EmptyTexts emptyTexts);
    static RecordId AskUnlistedCustomer();
    /// The result is spelled as the host stores it.
    AnsiString MakeUniqueCustomerNumber(const UnicodeString& wanted);
    bool CustomerNumberUsed(const UnicodeString& number);
    HKRO::AwCLuCountry* LookupCountry(const UnicodeString& country);

    ImportRun& fRun;
    const CCustomerMap& fCustomers;
    /// The listed customers by their numbers as the host would store them.
    std::optional<std::map<AnsiString, const CCustomer*>> fListedByHostNumber;
    /// The number in the file of the customer that this run has given each host customer to.
    std::map<RecordId, AnsiString> fGivenTo;
    std::optional<RecordId> fUnlistedCustomerId;
};

} // namespace CVAPP
