#include "exchange/import/customer_import.h"

#include "addin/texts.h"
#include "exchange/host_text.h"
#include "exchange/import/device_import.h"
#include "foundation/text/number_conversion.h"
#include "host/proxies/lists.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"

#include <algorithm>

namespace CVAPP {

using HKRO::AwCCustomer;

namespace {

constexpr int kNumberField = 2;
constexpr int kCountryNameField = 3;
constexpr int kNameLineLength = 40;

constexpr struct {
    UnicodeString CCustomer::*column;
    decltype(&AwCCustomer::SetCity) set;
} kTexts[] = {
    {&CCustomer::Contact, &AwCCustomer::SetContact}, {&CCustomer::Street, &AwCCustomer::SetAddressLine1},
    {&CCustomer::ZIP, &AwCCustomer::SetZip},         {&CCustomer::City, &AwCCustomer::SetCity},
    {&CCustomer::Tel, &AwCCustomer::SetPhoneNo},     {&CCustomer::Fax, &AwCCustomer::SetFaxNo},
    {&CCustomer::Email, &AwCCustomer::SetEMail},     {&CCustomer::Remark, &AwCCustomer::SetMemo},
};

bool IsWholeNumber(const AnsiString& spelled, __int64& number)
{
    return BTL::IsInt(spelled) && BTL::ToInt(spelled, number);
}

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
    return IsWholeNumber(spelled, number) ? AnsiString(IntToStr(number)) : spelled;
}

} // namespace

bool CustomerImport::HasNumber(const ListedCustomer& listed, const AnsiString& held, const HeldNumbers& heldNumbers)
{
    return held == listed.number || (!heldNumbers.contains(listed.number) && PlainNumber(held) == listed.plainNumber);
}

RecordId CustomerImport::ImportCustomer(const CResultHeader& test)
{
    const auto listed = fCustomers.find(test.CustomerNumber);
    AwCCustomer* found = listed == fCustomers.end() ? nullptr : FindCustomer(listed->second);
    // Only an empty number may say that the device has no customer; any other names one. The export writes it for a
    // device without a customer, and also for a customer whose number is empty: the host's devices tell which.
    if (test.CustomerNumber.IsEmpty() && !(found && FindHostDevice(fRun, test.IDNumber, found->GetCustId())) &&
        FindHostDevice(fRun, test.IDNumber, kNoRecord))
        return kNoRecord;
    if (listed == fCustomers.end()) {
        if (!fUnlistedCustomerId)
            fUnlistedCustomerId = AskUnlistedCustomer();
        return *fUnlistedCustomerId;
    }
    const RecordId id = found ? RefreshCustomer(*found, listed->second) : CreateCustomer(listed->second);
    if (id > kNotFound)
        fGivenTo.emplace(id, ToHostNumber(listed->second.CustomerNumber));
    return id;
}

// One customer of the name is that customer, whatever its number, as the tester may have made the customer anew. Of
// several, the one of the file's number, which decides as the host stores it before its plain form does. A customer
// that the file lists apart under its own number, or that this run has given to another, is none of this customer's.
AwCCustomer* CustomerImport::FindCustomer(const CCustomer& customer)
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

CustomerImport::HeldNumbers CustomerImport::NumbersHeldUnder(const UnicodeString& name)
{
    HeldNumbers numbers;
    fRun.FindWhere<AwCCustomer>(name, CustomerByAcronym(), {}, [&](const AwCCustomer& record) {
        numbers.insert(record.GetCustNo());
        return false;
    });
    return numbers;
}

bool CustomerImport::IsTakenByAnother(const AwCCustomer& record, const CCustomer& customer) const
{
    const auto given = fGivenTo.find(record.GetCustId());
    return given != fGivenTo.end() && given->second != ToHostNumber(customer.CustomerNumber);
}

bool CustomerImport::IsClaimedByAnother(const AnsiString& held, const CCustomer& customer,
                                        const HeldNumbers& heldNumbers)
{
    return std::ranges::any_of(ListedNamesakes(customer), [&](const ListedCustomer& other) {
        return other.customer != &customer && HasNumber(other, held, heldNumbers);
    });
}

const std::vector<CustomerImport::ListedCustomer>& CustomerImport::ListedNamesakes(const CCustomer& customer)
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

RecordId CustomerImport::RefreshCustomer(AwCCustomer& record, const CCustomer& customer)
{
    return Explaining(L"Unknown error while searching customer record:\n", [&] {
        const RecordId id = record.GetCustId();
        if (fRun.Settings().GetRefreshCustomerData()) {
            WriteDetails(record, customer, EmptyTexts::Skip);
            fRun.SaveOrNote(record);
        }
        return id;
    });
}

RecordId CustomerImport::CreateCustomer(const CCustomer& customer)
{
    return Explaining(Explanation(L"IDS_Ex_AddCust"), [&] {
        AwCCustomer* record = fRun.CreateOrNote<AwCCustomer>();
        if (!record)
            return kNoRecord;
        record->SetCustNo(MakeUniqueCustomerNumber(customer.CustomerNumber));
        record->SetAcronym(ToHostText(customer.Name));
        WriteDetails(*record, customer, EmptyTexts::Write);
        ImportRun::SaveOrRaise(*record);
        return CreatedId(record->GetCustId());
    });
}

void CustomerImport::WriteDetails(AwCCustomer& record, const CCustomer& customer, EmptyTexts emptyTexts)
{
    const auto wanted = [&](const UnicodeString& text) { return emptyTexts == EmptyTexts::Write || !text.IsEmpty(); };

    const UnicodeString name = StorableText(customer.Name);
    if (wanted(name))
        record.SetName1(ToHostText(name.SubString(1, kNameLineLength)));
    if (name.Length() > kNameLineLength)
        record.SetName2(ToHostText(name.SubString(kNameLineLength + 1)));
    for (const auto& [column, set] : kTexts)
        if (wanted(customer.*column))
            (record.*set)(ToHostText(customer.*column));
    if (wanted(customer.Country))
        record.SetLuCountry(LookupCountry(customer.Country));
    record.SetRaInsertTimestamp(customer.ArchiveDate);
    record.SetRaUpdateTimestamp(customer.Timestamp);
    record.SetEdblIValue1(customer.ArchiveInterval);
}

RecordId CustomerImport::AskUnlistedCustomer()
{
    if (MessageDlg(UiText(L"IDS_Imp_CusMemEmpty"), mtInformation, {mbYes, mbNo}) != mrYes)
        return kNoRecord;
    return AW::CLST_Customer(0, true).ExecuteSelectLST();
}

AnsiString CustomerImport::MakeUniqueCustomerNumber(const UnicodeString& wanted)
{
    const AnsiString spelled = ToHostNumber(wanted);
    __int64 number = 0; // Wide, so that counting on from the largest integer does not wrap.
    const bool isNumeric = IsWholeNumber(spelled, number);
    if (!isNumeric && !CustomerNumberUsed(wanted))
        return spelled;
    while (CustomerNumberUsed(IntToStr(number)))
        ++number;
    return AnsiString(IntToStr(number));
}

bool CustomerImport::CustomerNumberUsed(const UnicodeString& number)
{
    return fRun.FindByNumber<AwCCustomer>(number, {kNumberField}) != nullptr;
}

HKRO::AwCLuCountry* CustomerImport::LookupCountry(const UnicodeString& country)
{
    try {
        return fRun.Find<HKRO::AwCLuCountry>(country, {kCountryNameField});
    } catch (const Exception&) {
        return nullptr; // A customer without a country is still a customer.
    }
}

} // namespace CVAPP
