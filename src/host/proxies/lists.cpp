#include "host/proxies/lists.h"

namespace AW {

CLST::CLST(HostHandle handle, bool create, int tableDialog) : fTableDialog(tableDialog)
{
    LinkToHost<Host::List>(create, handle, this);
}

CLST::CLST(int tableDialog) : CLST(0, true, tableDialog)
{
    Call<Host::List::SetTableDialog>(tableDialog);
}

ALST_Base::ALST_Base(HostHandle handle, bool create, int tableDialog) : CLST(handle, false, tableDialog)
{
    LinkToHost<Host::ListBase>(create, handle, this);
}

CLST_Inventory::CLST_Inventory(HostHandle handle, bool create) : ALST_Base(handle, false, kInventory)
{
    LinkToHost<Host::InventoryList>(create, handle, this);
}

CLST_Customer::CLST_Customer(HostHandle handle, bool create)
{
    LinkToHost<Host::CustomerList>(create, handle, this);
}

} // namespace AW
