/*
 * Serves the add-in's lists as datasets and as pick dialogs, both driven by one list number.
 * GetContents turns the number into a title and an SQL text; GetDataSet opens a query on that text
 * and keeps it, while Pick hands the text to a dialog of its own. A list that starts as kNone
 * needs SetTableDialog first, since GetContents raises HostError for that number.
 */
#include "devhost/database/query.h"
#include "devhost/services/services.h"
#include "devhost/window/pick_dialog.h"
#include "platform/rtl/format.h"

namespace DevHost {
namespace {

enum TableDialog { kNone = 0, kCustomers = 1, kDevices = 3, kDeviceTypes = 6, kEmployees = 10, kTestEquipment = 18 };

class List : public Peer {
public:
    List(Host& host, int tableDialog) : fHost(host), fTableDialog(tableDialog) {}

    void SetTableDialog(int tableDialog)
    {
        fTableDialog = tableDialog;
        // The kept query still holds the former list's SQL. Without this, GetDataSet would go on
        // giving the old rows.
        fRows.reset();
    }

    TDataSet* GetDataSet()
    {
        // Taken at the first reading and held until the List goes, also across a change of the
        // list number.
        if (!fReadLock)
            fReadLock.emplace(fHost.GetDatabase());
        if (!fRows)
            fRows = MakeComponent<Query>(fHost.GetDatabase(), GetContents().Sql);
        // The dataset is handed out and may have been closed since the last call; it is then
        // opened again.
        if (!fRows->GetActive())
            fRows->Open();
        return fRows.get();
    }

    // Opens the query if need be, so counting takes the read lock too.
    int RecordCount() { return GetDataSet()->GetRecordCount(); }

    std::int64_t Pick()
    {
        const Contents contents = GetContents();
        return MakeComponent<PickDialog>()->Execute(contents.Title, fHost.GetDatabase(), contents.Sql);
    }

private:
    struct Contents {
        UnicodeString Title;
        std::string Sql;
    };

    Contents GetContents() const
    {
        switch (fTableDialog) {
        case kCustomers: return {L"Customers", kCustomerListSql};
        case kDevices: return {L"Devices", fHost.GetSettings().DeviceListSql};
        case kDeviceTypes: return {L"Device types", kDeviceTypeListSql};
        case kEmployees: return {L"Employees", kEmployeeListSql};
        case kTestEquipment: return {L"Test equipment", kTestEquipmentListSql};
        default: throw HostError(FormatText(L"There is no list number %d.", fTableDialog));
        }
    }

    Host& fHost;
    int fTableDialog;
    std::unique_ptr<Query> fRows;
    /// An export loads each listed record outside any transaction.
    std::optional<Connection::ReadLock> fReadLock;
};

} // namespace

void ServeLists(Host& host)
{
    ServeLinks<Protocol::List, List>(host, std::ref(host), kNone);
    ServeNewLink<Protocol::ListBase, List>(host, std::ref(host), kNone);
    ServeNewLink<Protocol::InventoryList, List>(host, std::ref(host), kDevices);
    ServeLinks<Protocol::CustomerList, List>(host, std::ref(host), kCustomers);

    PeerService<List> service(host);
    service.Serve<Protocol::List::SetTableDialog>(&List::SetTableDialog);
    service.Serve<Protocol::List::RecordCount>(&List::RecordCount);
    service.Serve<Protocol::List::GetDataSet>(&List::GetDataSet);
    service.Serve<Protocol::List::ExecuteSelectLST>(&List::Pick);
    service.Serve<Protocol::CustomerList::ExecuteSelectLST>(&List::Pick);
}

} // namespace DevHost
