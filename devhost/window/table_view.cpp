#include "devhost/window/table_view.h"

#include "devhost/database/values.h"
#include "platform/rtl/scope_exit.h"

namespace DevHost {
namespace {

/// Columns are made wide enough for this many rows; measuring all would make a long list slow.
constexpr std::size_t kMeasuredRows = 100;

template <typename T>
LPARAM AsParameter(const T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

} // namespace

TableView::TableView(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetColor(clWindow);
}

void TableView::Load(Connection& database, const std::string& sql, const Row& parameters)
{
    fCaptions = database.GetColumnNames(sql);
    fRows = database.Select(sql, parameters);
    if (HandleAllocated())
        ShowColumns();
    Select(IndexOf(fSelectedId) >= 0 || fRows.empty() ? fSelectedId : ToInteger(fRows.front()[0]));
}

void TableView::Select(std::int64_t id)
{
    fSelectedId = IndexOf(id) >= 0 ? id : 0;
    ShowSelection();
    OnSelect(this);
}

void TableView::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_LISTVIEWW;
    params.Style |= LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TableView::CreateWnd()
{
    TWinControl::CreateWnd();
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    ShowColumns();
    ShowSelection();
}

LRESULT TableView::Notify(NMHDR& header)
{
    switch (header.code) {
    case LVN_GETDISPINFOW:
        if (LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            (cell.mask & LVIF_TEXT) && cell.iItem < GetRowCount()) {
            fCellText = ToText(fRows[cell.iItem].at(cell.iSubItem + 1));
            cell.pszText = const_cast<wchar_t*>(fCellText.c_str());
        }
        break;
    case LVN_ITEMCHANGED: SelectionChanged(); break;
    case NM_DBLCLK:
        if (fSelectedId != 0)
            OnChoose(this);
        break;
    }
    return 0;
}

int TableView::IndexOf(std::int64_t id) const
{
    const auto found = std::ranges::find(fRows, id, [](const Row& row) { return ToInteger(row[0]); });
    return found == fRows.end() ? -1 : static_cast<int>(found - fRows.begin());
}

void TableView::ShowColumns()
{
    const ScopedValue updating(fUpdating, true);
    Send(LVM_SETITEMCOUNT, 0);
    while (Send(LVM_DELETECOLUMN, 0)) {
    }
    for (std::size_t index = 1; index < fCaptions.size(); ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(fCaptions[index].c_str());
        column.cx = WidthOf(index);
        Send(LVM_INSERTCOLUMNW, index - 1, AsParameter(&column));
    }
    Send(LVM_SETITEMCOUNT, fRows.size());
}

void TableView::ShowSelection()
{
    const ScopedValue updating(fUpdating, true);
    const int index = IndexOf(fSelectedId); // -1 addresses all rows.
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = index >= 0 ? item.stateMask : 0;
    Send(LVM_SETITEMSTATE, index, AsParameter(&item));
    if (index >= 0)
        Send(LVM_ENSUREVISIBLE, index);
}

int TableView::WidthOf(std::size_t column) const
{
    const auto measure = [this](const UnicodeString& text) {
        return static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, AsParameter(text.c_str())));
    };
    int width = measure(fCaptions[column]);
    for (const Row& row : std::span(fRows).first(std::min(fRows.size(), kMeasuredRows)))
        width = std::max(width, measure(ToText(row[column])));
    return width + Scaled(24);
}

void TableView::SelectionChanged()
{
    if (fUpdating)
        return;
    const int index = static_cast<int>(Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED));
    const std::int64_t id = index >= 0 && index < GetRowCount() ? ToInteger(fRows[index][0]) : 0;
    if (std::exchange(fSelectedId, id) != id)
        OnSelect(this);
}

} // namespace DevHost
