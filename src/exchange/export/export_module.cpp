#include "exchange/export/export_module.h"

#include "addin/tester_values.h"
#include "addin/texts.h"
#include "addin/working_copy.h"
#include "exchange/export/device_rows.h"
#include "exchange/host_lookup.h"
#include "exchange/host_text.h"
#include "exchange/import/key_look_up.h"
#include "exchange/tester/tester_file.h"
#include "host/add_in.h"
#include "host/proxies/lists.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/numbers.h"

#include <algorithm>

namespace CVAPP {

namespace {

/// These columns stay NULL where they have no value, in the place of an empty text or 0.
constexpr std::wstring_view kNullWhenEmpty[] = {L"CableLength", L"CableCrossection", L"HeatingPower", L"Power",
                                                L"OCVoltage",   L"RCDIDN",           L"TestNumber"};

/// Appends rows to their table in the tester file.
template <typename Row>
class RowWriter {
public:
    explicit RowWriter(TUniTable& table) : fTable(table)
    {
        table.SetTableName(Row::kTable);
        table.Open();
        for (const std::wstring_view name : Row::kColumns)
            fColumns.push_back({table.FieldByName(name), std::ranges::count(kNullWhenEmpty, name) > 0});
    }

    void Write(const Row& row)
    {
        fTable.Append();
        auto column = fColumns.begin();
        Row::ForEachMember(row, [&](const auto& member) { (column++)->Set(member); });
        fTable.Post();
    }

private:
    struct Column {
        template <typename Value>
        void Set(const Value& value)
        {
            if (!isNullWhenEmpty || value != Value())
                field->SetValue(value);
        }

        void Set(TDateTime value)
        {
            if (DateOf(value) != 0)
                field->SetValue(value);
        }

        TField* field;
        bool isNullWhenEmpty;
    };

    TUniTable& fTable;
    std::vector<Column> fColumns;
};

/// Empty when the user gives up.
UnicodeString AskForFolder()
{
    UnicodeString folder;
    if (!SelectFolder(folder) && MessageDlg(UiText(L"IDS_SELECT_FOLDER"), mtConfirmation, {mbYes, mbNo}) == mrNo)
        SelectFolder(folder);
    return folder;
}

} // namespace

DEFINE_CLASS(TDataModule_Export)
{
    PUBLISH_FIELD(SQLiteUniProvider);
    PUBLISH_FIELD(UniConnection);
    PUBLISH_FIELD(UniTable);
}

int TDataModule_Export::RunExport()
{
    if (!CollectDevices())
        return 0;
    if (fDevices.empty() || fCustomers.empty()) {
        if (fUntoldDevices > 0) // With nothing left to write, the user learns why.
            MessageDlg(CountMessage(), mtWarning, {mbOK});
        return 0;
    }
    const UnicodeString folder = AskForFolder();
    if (folder.IsEmpty())
        return 0;

    const UnicodeString path = IncludeTrailingPathDelimiter(folder) + L"pcdrdata_" +
                               FormatDateTime(L"yyyy_mm_dd_hh_nn_ss", Now()) + L".sqlite3";
    // The file is written under another name, and takes its own at the end. So a failed export leaves nothing that the
    // tester app could take for a list of devices, and a file of the same name keeps its contents until then.
    const UnicodeString partial = path + L".partial";
    if (!RunPhase(UiText(L"IDS_Ex_ExportTemplate"), [&] { CopyTemplate(partial); }) ||
        !RunPhase(UiText(L"IDS_Ex_ExportWrite"), [&] { WriteNewFile(partial, path); }))
        return 0;
    MessageDlg(CountMessage(), fUntoldDevices > 0 ? mtWarning : mtInformation, {mbOK});
    return fWrittenDevices;
}

// Counts every device that was listed, also those without a customer that are not written when no other is left.
UnicodeString TDataModule_Export::CountMessage() const
{
    if (fUntoldDevices == 0)
        return fWrittenDevices > 0 ? IntToStr(fWrittenDevices) + UiText(L"IDS_ExportDevCounter")
                                   : UiText(L"IDS_ExportDevCounterZero");
    constexpr std::size_t kMostNamed = 20; // So that the message fits on the screen.
    UnicodeString text = FormatText(UiText(L"IDS_ExportDevCounterOf").c_str(), fWrittenDevices,
                                    static_cast<int>(fDevices.size()) + fUntoldDevices) +
                         UiText(L"IDS_ExportUntold");
    for (std::size_t line = 0; line < std::min(fUntold.size(), kMostNamed); ++line) {
        const auto& [name, count] = fUntold[line];
        text += L"\n" + name;
        if (count > 1)
            text += FormatText(UiText(L"IDS_ExportUntoldDevices").c_str(), count);
    }
    if (fUntold.size() > kMostNamed)
        text += FormatText(UiText(L"IDS_ExportUntoldMore").c_str(), static_cast<int>(fUntold.size() - kMostNamed));
    return text;
}

bool TDataModule_Export::CollectDevices()
{
    return RunPhase(UiText(L"IDS_Ex_ExportCollect"), [&] { CollectListedDevices(); });
}

void TDataModule_Export::CollectListedDevices()
{
    fDatabase.ClearCaches();
    const AW::CLST_Inventory list(0, true);
    const int count = list.RecordCount();
    TDataSet* rows = list.GetDataSet();
    if (!rows)
        throw Exception(UiText(L"IDS_HostRefused"));

    fProgress->PrepareExportData(count);
    fProgress->StartProgress();
    const DisabledControls quiet(*rows);
    DeviceRows rowsOf;
    for (rows->First(); !rows->GetEof(); rows->Next()) {
        const std::int64_t id = rows->FieldByName(L"DEV_ID")->GetAsLargeInt();
        if (const HKRO::AwCDevice* device = LoadDeviceRecord(id)) {
            ListedDevice listed;
            listed.id = id;
            UnicodeString customerNumber;
            if (const DeviceRows::Customer* customer = rowsOf.CustomerOf(*device)) {
                customerNumber = customer->row.CustomerNumber;
                fCustomers[customerNumber] = customer->row;
                if (const auto [first, isNew] = fCustomerIds.try_emplace(customerNumber, customer->id);
                    !isNew && first->second != customer->id)
                    fSharedNumbers.insert(customerNumber);
                listed.customerId = customer->id;
                listed.customerName = customer->row.Name;
            }
            listed.row = rowsOf.RowOf(*device, customerNumber);
            const CDeviceKey key = CDeviceKey::Of(listed.row);
            auto [stored, isNew] = fDevices.try_emplace(key);
            // A device listed twice is written once, with what the later row tells. Another under its key is one that
            // the file cannot tell from it.
            if (!isNew && stored->second.id != id) {
                auto& sharing = fSharedKeys[key];
                sharing.try_emplace(stored->second.id, NameOf(stored->second));
                sharing.try_emplace(id, NameOf(listed));
            }
            stored->second = std::move(listed);
        }
        fProgress->QuickStep();
    }
    // While the list is open, as the host reads its records faster then.
    if (!fDevices.empty() && !fCustomers.empty())
        LeaveOutUntold();
    fProgress->StopProgress();
}

void TDataModule_Export::LeaveOutUntold()
{
    for (auto device = fDevices.begin(); device != fDevices.end();) {
        const auto& [key, listed] = *device;
        std::vector<UnicodeString> names;
        if (const auto shared = fSharedKeys.find(key); shared != fSharedKeys.end())
            for (const auto& [id, name] : shared->second)
                names.push_back(name);
        else if (listed.customerId != 0 && fSharedNumbers.contains(listed.row.CustomerNumber))
            names.push_back(NameOf(listed));
        device = names.empty() ? std::next(device) : LeaveOut(device, std::move(names));
    }

    // The rest is asked of the import's look-up, in the file as it will be. A customer is written only with a device;
    // one that is not changes what no other is taken for, as each that the file lists holds its number as it is, by
    // which alone the import then tells it from its namesakes.
    ImportRun run(fDatabase);
    LeaveOutNotFoundAgain(run);
    LeaveOutCustomersWithoutDevices();

    for (const auto& [key, names] : fLeftOut) {
        // Devices of one name, as at two customers of one name and number, are one line.
        const auto linesOfKey = static_cast<std::ptrdiff_t>(fUntold.size());
        for (const UnicodeString& name : names) {
            const auto line = std::find_if(fUntold.begin() + linesOfKey, fUntold.end(),
                                           [&](const auto& named) { return named.first == name; });
            if (line == fUntold.end())
                fUntold.emplace_back(name, 1);
            else
                ++line->second;
            ++fUntoldDevices;
        }
    }
}

void TDataModule_Export::LeaveOutNotFoundAgain(ImportRun& run)
{
    KeyLookUp lookUp(run, fCustomers);
    for (auto device = fDevices.begin(); device != fDevices.end();) {
        const CDevice& row = device->second.row;
        device = lookUp.FindDevice(row.IDNumber, row.CustomerNumber) == device->second.id
                     ? std::next(device)
                     : LeaveOut(device, {NameOf(device->second)});
    }
}

void TDataModule_Export::LeaveOutCustomersWithoutDevices()
{
    std::set<UnicodeString> withDevices;
    for (const auto& [key, device] : fDevices)
        if (device.customerId != 0)
            withDevices.insert(device.row.CustomerNumber);
    std::erase_if(fCustomers, [&](const auto& customer) { return !withDevices.contains(customer.first); });
}

TDataModule_Export::Devices::iterator TDataModule_Export::LeaveOut(Devices::iterator device,
                                                                   std::vector<UnicodeString> names)
{
    fLeftOut.emplace(device->first, std::move(names));
    return fDevices.erase(device);
}

UnicodeString TDataModule_Export::NameOf(const ListedDevice& device)
{
    const UnicodeString idNumber =
        device.row.IDNumber.IsEmpty() ? UiText(L"IDS_ExportNoIdNumber") : device.row.IDNumber;
    if (device.customerId == 0)
        return UiText(L"IDS_ExportNoCustomer") + L": " + idNumber;
    UnicodeString customer = device.customerName;
    if (!device.row.CustomerNumber.IsEmpty())
        customer += UnicodeString(customer.IsEmpty() ? L"(" : L" (") + device.row.CustomerNumber + L")";
    return customer + L": " + idNumber;
}

void TDataModule_Export::WriteTesterDatabase(const UnicodeString& path)
{
    fProgress->PrepareExportToDBase(static_cast<int>(fCustomers.size() + fDevices.size()));
    fProgress->StartProgress();
    ConnectToTesterFile(*UniConnection, path);
    // A file that fails is removed, and one that is whole takes its name only once it is closed, so a journal would
    // protect nothing. Where the folder is moved or made unwritable during the export, it would be left beside the
    // file, and hot.
    UniConnection->ExecSQL(L"PRAGMA journal_mode = MEMORY");
    UniConnection->WriteTogether([&] {
        for (RowWriter<CCustomer> writer(*UniTable); const auto& [number, customer] : fCustomers) {
            writer.Write(customer);
            fProgress->QuickStep();
        }
        fProgress->QuickStep();
        fWrittenDevices = 0;
        for (RowWriter<CDevice> writer(*UniTable); const auto& [key, device] : fDevices) {
            writer.Write(device.row);
            ++fWrittenDevices;
            fProgress->QuickStep();
        }
    });
}

void TDataModule_Export::CopyTemplate(const UnicodeString& partial)
{
    try {
        CopyWritable(AW::AAddIn::GetModuleAddIn()->GetAddInPath() + L"empty.sqlite3", partial);
        fIsPartialMade = true;
    } catch (...) {
        Discard(partial);
        throw;
    }
}

void TDataModule_Export::WriteNewFile(const UnicodeString& partial, const UnicodeString& path)
{
    try {
        WriteTesterDatabase(partial);
    } catch (EProgressException) {
        Finish(partial, path); // The user has stopped it: the rows written so far are the user's to use.
        throw;
    } catch (...) {
        Discard(partial);
        throw;
    }
    Finish(partial, path);
}

void TDataModule_Export::CloseTesterDatabase()
{
    // The table's statements keep the file open for as long as their connection lives.
    delete std::exchange(UniConnection, nullptr);
}

void TDataModule_Export::Finish(const UnicodeString& partial, const UnicodeString& path)
{
    CloseTesterDatabase();
    try {
        MoveOver(partial, path);
    } catch (...) {
        Discard(partial);
        throw;
    }
}

void TDataModule_Export::Discard(const UnicodeString& partial)
{
    CloseTesterDatabase();
    if (DeleteFile(partial))
        fDiscarded = UiText(L"IDS_ExportRemoved");
    else if (fIsPartialMade || FileExists(partial))
        // Also where it is not found: the folder has been moved or replaced, and the file is wherever the folder is.
        fDiscarded = FormatText(UiText(L"IDS_ExportLeftBehind").c_str(), partial);
}

/// False when the phase was cancelled, or failed, which the user is told.
bool TDataModule_Export::RunPhase(const UnicodeString& failureText, const std::function<void()>& phase)
{
    try {
        phase();
        return true;
    } catch (EProgressException) {
        fProgress->StopProgress();
    } catch (const Exception& error) {
        fProgress->StopProgress();
        MessageDlg(failureText + error.Message + fDiscarded, mtError, {mbOK});
    }
    return false;
}

} // namespace CVAPP
