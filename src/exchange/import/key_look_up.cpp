#include "exchange/import/key_look_up.h"

#include "exchange/host_text.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"

#include <algorithm>

namespace CVAPP {

using HKRO::AwCCustomer;

namespace {

constexpr int kNumberField = 8;
constexpr int kCustomerField = 4;

/// A customer number in the form that the host gives a new customer where it is free, "0042" as "42": so the file's
/// number and the one that the host stored for it compare alike, where the host holds no customer of the name under the
/// file's number as it is.
AnsiString PlainNumber(const AnsiString& spelled)
{
    // Most are that form already, which every number of at most nine digits without a leading zero is.
    const std::string_view digits = spelled.view();
    if (!digits.empty() && digits.size() <= 9 && (digits.size() == 1 || digits.front() != '0') &&
        std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return spelled;
    __int64 number = 0;
    return BTL::IsInt(spelled) && BTL::ToInt(spelled, number) ? AnsiString(IntToStr(number)) : spelled;
}

} // namespace

HKRO::AwCDevice* FindHostDevice(ImportRun& run, const UnicodeString& idNumber, RecordId customerId)
{
    static const AW::CRoFieldNos numberAtCustomer{kNumberField, kCustomerField};
    return run.FindByNumber<HKRO::AwCDevice>(idNumber, numberAtCustomer, {customerId});
}

KeyLookUp::CustomerChoice KeyLookUp::ChooseCustomer(const UnicodeString& customerNumber, const UnicodeString& idNumber)
{
    const auto listed = fCustomers.find(customerNumber);
    CustomerChoice choice;
    if (listed != fCustomers.end()) {
        choice.listed = &listed->second;
        choice.found = FindCustomer(listed->second);
    }
    choice.isWithoutCustomer = customerNumber.IsEmpty() &&
                               !(choice.found && FindHostDevice(fRun, idNumber, choice.found->GetCustId())) &&
                               FindHostDevice(fRun, idNumber, kNoRecord);
    return choice;
}

RecordId KeyLookUp::FindDevice(const UnicodeString& idNumber, const UnicodeString& customerNumber)
{
    const CustomerChoice choice = ChooseCustomer(customerNumber, idNumber);
    if (!choice.isWithoutCustomer && !choice.found)
        return kNotFound;
    const HKRO::AwCDevice* device =
        FindHostDevice(fRun, idNumber, choice.isWithoutCustomer ? kNoRecord : choice.found->GetCustId());
    return device ? device->GetDevId() : kNotFound;
}

void KeyLookUp::Give(RecordId hostCustomer, const CCustomer& listed)
{
    fGivenTo.emplace(hostCustomer, ToHostNumber(listed.CustomerNumber));
}

bool KeyLookUp::HasNumber(const ListedCustomer& listed, const AnsiString& held, const HeldNumbers& heldNumbers)
{
    return held == listed.number || (!heldNumbers.contains(listed.number) && PlainNumber(held) == listed.plainNumber);
}

// One customer of the name is that customer, whatever its number, as the tester may have made the customer anew. Of
// several, the one of the file's number, which decides as the host stores it before its plain form does.
AwCCustomer* KeyLookUp::FindCustomer(const CCustomer& customer)
{
    return Explaining(L"Unknown error while searching customer record:\n", [&]() -> AwCCustomer* {
        AwCCustomer* oldest = fRun.Find<AwCCustomer>(customer.Name, CustomerByAcronym());
        if (!oldest)
            return nullptr;
        const AnsiString number = ToHostNumber(customer.CustomerNumber);
        const auto isOwn = [&](const AwCCustomer& record) { return !IsTakenByAnother(record, customer); };
        if (oldest->GetCustNo() == number && isOwn(*oldest))
            return oldest; // As most are found.

        const HeldNumbers heldNumbers = NumbersHeldUnder(customer.Name);
        const ListedCustomer self{&customer, number, PlainNumber(number)};
        const auto isNumbered = [&](const AwCCustomer& record) {
            const AnsiString held = record.GetCustNo();
            if (!HasNumber(self, held, heldNumbers) || !isOwn(record))
                return false;
            // In the plain form, not one that another customer of the file has as it is.
            return held == number || !std::ranges::any_of(ListedNamesakes(customer), [&](const ListedCustomer& other) {
                       return other.customer != &customer && other.number == held;
                   });
        };
        if (AwCCustomer* numbered = fRun.FindWhere<AwCCustomer>(customer.Name, CustomerByAcronym(), {}, isNumbered))
            return numbered;
        const auto isFree = [&](const AwCCustomer& record) {
            return isOwn(record) && !IsClaimedByAnother(record.GetCustNo(), customer, heldNumbers);
        };
        return isFree(*oldest) ? oldest : fRun.FindWhere<AwCCustomer>(customer.Name, CustomerByAcronym(), {}, isFree);
    });
}

KeyLookUp::HeldNumbers KeyLookUp::NumbersHeldUnder(const UnicodeString& name)
{
    HeldNumbers numbers;
    fRun.FindWhere<AwCCustomer>(name, CustomerByAcronym(), {}, [&](const AwCCustomer& record) {
        numbers.insert(record.GetCustNo());
        return false;
    });
    return numbers;
}

bool KeyLookUp::IsTakenByAnother(const AwCCustomer& record, const CCustomer& customer) const
{
    const auto given = fGivenTo.find(record.GetCustId());
    return given != fGivenTo.end() && given->second != ToHostNumber(customer.CustomerNumber);
}

bool KeyLookUp::IsClaimedByAnother(const AnsiString& held, const CCustomer& customer, const HeldNumbers& heldNumbers)
{
    return std::ranges::any_of(ListedNamesakes(customer), [&](const ListedCustomer& other) {
        return other.customer != &customer && HasNumber(other, held, heldNumbers);
    });
}

const std::vector<KeyLookUp::ListedCustomer>& KeyLookUp::ListedNamesakes(const CCustomer& customer)
{
    if (!fListedByName) {
        fListedByName.emplace();
        for (const auto& [number, listed] : fCustomers) {
            const AnsiString hostNumber = ToHostNumber(number);
            (*fListedByName)[StorableText(listed.Name)].push_back({&listed, hostNumber, PlainNumber(hostNumber)});
        }
    }
    return fListedByName->at(StorableText(customer.Name));
}

} // namespace CVAPP
