#pragma once

#include "exchange/import/import_run.h"
#include "exchange/tester/rows.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace CVAPP {

/// The host's device of that ID number at that customer. For kNoRecord, among the devices without a customer.
HKRO::AwCDevice* FindHostDevice(ImportRun& run, const UnicodeString& idNumber, RecordId customerId);

/// Which host customer and which host device the import takes for the keys of a tester file. The import asks it for
/// every test, and the export asks it of the file that it is about to write, so that both decide a device's identity
/// by this one rule. It changes nothing in the host.
///
/// A customer is found by its short name, which the export writes as Name. Of several host customers of that name, by
/// its number as the host stores it, or else, where none of the name holds it so, in the plain form that the host gives
/// a new customer ("0042" is 42); never one that the file lists apart, or that was given to another.
class KeyLookUp {
public:
    /// `customers` are those that the file lists.
    KeyLookUp(ImportRun& run, const CCustomerMap& customers) : fRun(run), fCustomers(customers) {}

    /// What the import takes a test's customer number for.
    struct CustomerChoice {
        /// The customer that the file lists under the number; null where it lists none.
        const CCustomer* listed = nullptr;
        /// The host's customer of the listed one; null where the host has none.
        HKRO::AwCCustomer* found = nullptr;
        /// The test is of a host device without a customer, which the export writes under an empty number.
        bool isWithoutCustomer = false;
    };
    /// Only an empty number may say that the device has no customer; any other names one. The export writes it for a
    /// device without a customer, and also for a customer whose number is empty: the host's devices tell which, and
    /// the customer that the file lists under the empty number goes first.
    CustomerChoice ChooseCustomer(const UnicodeString& customerNumber, const UnicodeString& idNumber);

    /// The host device that a test of this key comes to. kNotFound where the import would make one, or ask the user for
    /// its customer.
    RecordId FindDevice(const UnicodeString& idNumber, const UnicodeString& customerNumber);

    /// The host customer is the listed one's from now on: no other customer of the file is taken for it.
    void Give(RecordId hostCustomer, const CCustomer& listed);

private:
    /// A customer that the file lists, with its number as the host would store it.
    struct ListedCustomer {
        const CCustomer* customer;
        AnsiString number;
        AnsiString plainNumber;
    };
    /// The numbers that the host's customers of a name hold.
    using HeldNumbers = std::set<AnsiString>;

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

    ImportRun& fRun;
    const CCustomerMap& fCustomers;
    /// The listed customers by their names as the host would store them.
    std::optional<std::map<UnicodeString, std::vector<ListedCustomer>>> fListedByName;
    /// The number in the file of the customer that each host customer was given to.
    std::map<RecordId, AnsiString> fGivenTo;
};

} // namespace CVAPP
