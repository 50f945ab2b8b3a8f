#pragma once

#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

#include <map>
#include <set>
#include <vector>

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

    /// A customer that the file lists, with its number as the host would store it.
    struct ListedCustomer {
        const CCustomer* customer;
        AnsiString number;
        AnsiString plainNumber;
    };
    /// The numbers that the host's customers of a name hold.
    using HeldNumbers = std::set<AnsiString>;

    /// Changes nothing.
    HKRO::AwCCustomer* FindCustomer(const CCustomer& customer);
    HeldNumbers NumbersHeldUnder(const UnicodeString& name);
    /// Whether the host customer's number is that listed customer's: as it is, or else in the plain form, as where the
    /// file writes 0042 for the 42 that the host made of it. The plain form serves only where no customer of the name
    /// holds the listed number as it is: the host may hold a 0042 beside a 42.
    static bool HasNumber(const ListedCustomer& listed, const AnsiString& held, const HeldNumbers& heldNumbers);
    bool IsTakenByAnother(const HKRO::AwCCustomer& record, const CCustomer& customer) const;
    /// Whether another customer that the file lists under this one's name has that host customer's number.
    bool IsClaimedByAnother(const AnsiString& held, const CCustomer& customer, const HeldNumbers& heldNumbers);
    /// The customers that the file lists under the name of this one, itself among them.
    const std::vector<ListedCustomer>& ListedNamesakes(const CCustomer& customer);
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
    /// The listed customers by their names as the host would store them.
    std::optional<std::map<UnicodeString, std::vector<ListedCustomer>>> fListedByName;
    /// The number in the file of the customer that this run has given each host customer to.
    std::map<RecordId, AnsiString> fGivenTo;
    std::optional<RecordId> fUnlistedCustomerId;
};

} // namespace CVAPP
