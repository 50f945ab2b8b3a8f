#pragma once

#include "host/proxy.h"

namespace AW {

/// One of the host's lists of records.
class CLST : public GProxy<Host::List> {
public:
    // The host's numbers of its table dialogs
    static constexpr int kInventory = 3;
    static constexpr int kDeviceTypes = 6;
    static constexpr int kTestingPersons = 10;
    static constexpr int kTestDevices = 18;

    CLST(HostHandle handle, bool create, int tableDialog = 0);
    /// Has the host make the list with that number.
    explicit CLST(int tableDialog);
    virtual ~CLST() = default;

    int GetTableDialog() const { return fTableDialog; }
    int RecordCount() const { return Call<Host::List::RecordCount>(); }

    /// The rows of the list. They belong to the host.
    TDataSet* GetDataSet() const { return Call<Host::List::GetDataSet>(); }

    /// Lets the user pick a record, modally. Returns its id, or 0 for none.
    std::int64_t ExecuteSelectLST() { return Call<Host::List::ExecuteSelectLST>(); }

private:
    int fTableDialog;
};

class ALST_Base : public CLST {
public:
    ALST_Base(HostHandle handle, bool create, int tableDialog);
};

/// The device list that the host shows at the moment.
class CLST_Inventory : public ALST_Base {
public:
    CLST_Inventory(HostHandle handle, bool create);
};

class CLST_Customer : public GProxy<Host::CustomerList> {
public:
    CLST_Customer(HostHandle handle, bool create);

    /// Lets the user pick a customer, modally. Returns the id, or 0 for none.
    std::int64_t ExecuteSelectLST() { return Call<Host::CustomerList::ExecuteSelectLST>(); }
};

} // namespace AW
