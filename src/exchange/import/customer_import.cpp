/*
 * Turns the customer that a test names into a customer id of the host. ImportCustomer() lets the
 * key look-up choose, then refreshes the record that was found, creates one for a listed customer,
 * or falls back on the user's single answer for unlisted numbers. Refreshing and creating share
 * WriteDetails(), which differs between them only in what an empty text does. An id above 0 for a
 * listed customer is handed back to the look-up after the record was handled.
 */
#include "exchange/import/customer_import.h"

#include "addin/texts.h"
#include "exchange/host_text.h"
#include "foundation/text/number_conversion.h"
#include "host/proxies/lists.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/numbers.h"

namespace CVAPP {

using HKRO::AwCCustomer;

namespace {

constexpr int kNumberField = 2;
constexpr int kCountryNameField = 3;
// A stored name of 45 characters fills the first name line with 40 and leaves 5 for the second.
constexpr int kNameLineLength = 40;

// Pairs each text column with the setter of its host field. The setters must all have the
// signature of SetCity, as WriteDetails() calls them through one pointer type.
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
    // When IsInt() refuses the text, ToInt() is not called and `number` keeps the caller's value,
    // on which MakeUniqueCustomerNumber() relies.
    return BTL::IsInt(spelled) && BTL::ToInt(spelled, number);
}

} // namespace

RecordId CustomerImport::ImportCustomer(const CResultHeader& test)
{
    const KeyLookUp::CustomerChoice choice = fLookUp.ChooseCustomer(test.CustomerNumber, test.IDNumber);
    if (choice.isWithoutCustomer)
        return kNoRecord;
    if (!choice.listed) {
        // A refusal is an answer too: kNoRecord is stored like an id, so the question does not
        // return with the next unlisted number.
        if (!fUnlistedCustomerId)
            fUnlistedCustomerId = AskUnlistedCustomer();
        return *fUnlistedCustomerId;
    }
    const RecordId id = choice.found ? RefreshCustomer(*choice.found, *choice.listed) : CreateCustomer(*choice.listed);
    if (id > kNotFound)
        fLookUp.Give(id, *choice.listed);
    return id;
}

RecordId CustomerImport::RefreshCustomer(AwCCustomer& record, const CCustomer& customer)
{
    return Explaining(L"Unknown error while searching customer record:\n", [&] {
        const RecordId id = record.GetCustId();
        // Without this setting the record stays as it is, and only its id is used.
        if (fRun.Settings().GetRefreshCustomerData()) {
            // Skipping empty texts keeps what the host already holds where the file has nothing to
            // say.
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

    // Spelled before it is cut, because spelling can lengthen a text: an ohm sign that the code
    // page lacks becomes the three characters "Ohm". The limit thus counts characters as they are
    // stored.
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
    // A number already in use that is not a whole number falls through to the loop, which then
    // counts from 0. A whole number is tested by the loop itself: with 12 and 13 taken, 12 becomes
    // 14.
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
