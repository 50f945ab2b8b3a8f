#include "platform/data/controls/data_grid.h"

#include "platform/data/value_order.h"
#include "platform/rtl/scope_exit.h"

#include <numeric>

namespace System {

namespace {

constexpr int kAllRows = -1;
/// Columns are made to fit this many rows; measuring all would make a long list slow.
constexpr int kMeasuredRows = 100;
constexpr int kCellMargin = 6;
constexpr int kWidestFit = 260;
constexpr int kMenuIndent = 16;

LPARAM AsParameter(const void* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

/// Paints a list once, when the scope is left, and not for each of the thousands of rows that may change meanwhile.
[[nodiscard]] auto DeferPainting(HWND list)
{
    const bool visible = IsWindowVisible(list);
    if (visible)
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    return ScopeExit([=] {
        if (visible) {
            SendMessageW(list, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(list, nullptr, FALSE);
        }
    });
}

} // namespace

DEFINE_CLASS(TGridStyle)
{
    PUBLISH_PROPERTY(Color);
    PUBLISH_PART(Font);
}

DEFINE_CLASS(TGridColumn)
{
    PUBLISH_PROPERTY(FieldName);
    PUBLISH_PROPERTY(Caption);
    PUBLISH_PROPERTY(Visible);
}

TGridColumn::~TGridColumn()
{
    SetGrid(nullptr);
}

void TGridColumn::SetGrid(TDataGrid* grid)
{
    if (TDataGrid* left = std::exchange(fGrid, grid)) {
        std::erase(left->fColumns, this);
        if (left->fSortColumn == this)
            left->fSortColumn = nullptr;
        left->ColumnsChanged();
    }
    if (grid) {
        grid->fColumns.push_back(this);
        grid->ColumnsChanged();
    }
}

void TGridColumn::SetFieldName(const UnicodeString& name)
{
    Change(fFieldName, name);
}

void TGridColumn::SetCaption(const UnicodeString& caption)
{
    Change(fCaption, caption);
}

void TGridColumn::SetVisible(bool visible)
{
    Change(fVisible, visible);
}

void TGridColumn::SetParentComponent(TComponent* parent)
{
    SetGrid(dynamic_cast<TDataGrid*>(parent));
}

template <typename T>
void TGridColumn::Change(T& member, const T& value)
{
    if (std::exchange(member, value) != value && fGrid)
        fGrid->ColumnsChanged();
}

DEFINE_CLASS(TDataGrid)
{
    PUBLISH_PROPERTY(DataSource);
    PUBLISH_PROPERTY(MultiSelect);
    PUBLISH_PROPERTY(HeaderStyle);
    PUBLISH_PROPERTY(KeyFieldNames);
    PUBLISH_EVENT(OnGetContentStyle);
}

TDataGrid::TDataGrid(TComponent* owner)
    : TWinControl(owner), fLink([this](TDataEvent event) { DataChanged(event); }, [this] { KeepSelection(); })
{
    SetTabStop(true);
    SetColor(clWindow);
}

TDataGrid::~TDataGrid()
{
    for (TGridColumn* column : fColumns)
        column->fGrid = nullptr;
}

void TDataGrid::SetMultiSelect(bool multiSelect)
{
    if (std::exchange(fMultiSelect, multiSelect) != multiSelect)
        RecreateWnd();
}

void TDataGrid::SetHeaderStyle(TGridStyle* style)
{
    SetReference(fHeaderStyle, style);
    Invalidate();
}

void TDataGrid::ComponentFreed(TComponent* component)
{
    TWinControl::ComponentFreed(component);
    if (component == fHeaderStyle)
        fHeaderStyle = nullptr;
}

int TDataGrid::GetFocusedRow() const
{
    const TDataSet* dataSet = GetDataSet();
    return dataSet && dataSet->GetRecordIndex() < GetRowCount() ? fRows[dataSet->GetRecordIndex()] : -1;
}

void TDataGrid::SetFocusedRow(int row)
{
    if (TDataSet* dataSet = GetDataSet(); dataSet && !fRecords.empty()) {
        dataSet->SetRecordIndex(fRecords[std::clamp(row, 0, GetRowCount() - 1)]);
        ShowCurrentRecord();
    }
}

std::vector<int> TDataGrid::GetSelectedRecords() const
{
    std::vector<int> records;
    if (HandleAllocated()) {
        for (LRESULT row = -1; (row = Send(LVM_GETNEXTITEM, row, LVNI_SELECTED)) >= 0;)
            records.push_back(fRecords.at(row));
    } else if (const int row = GetFocusedRow(); row >= 0) {
        records.push_back(fRecords[row]);
    }
    return records;
}

// The data

void TDataGrid::DataChanged(TDataEvent event)
{
    if (IsDestroying() || fUpdating)
        return;
    if (event == deDataSetChange) {
        OrderRecords();
        Send(LVM_SETITEMCOUNT, fRecords.size(), LVSICF_NOSCROLL);
        FitColumns();
        if (const std::optional<KeptSelection> kept = std::exchange(fKept, std::nullopt);
            kept && RestoreSelection(*kept))
            return Invalidate();
    }
    // A walk through the records that ends where it began leaves the user's selection alone.
    if (event == deDataSetChange || Send(LVM_GETNEXTITEM, -1, LVNI_FOCUSED) != GetFocusedRow())
        ShowCurrentRecord();
    Invalidate();
}

/// Empty unless the data set has every key field.
std::vector<const TField*> TDataGrid::KeyFields() const
{
    std::vector<const TField*> fields;
    const TDataSet* dataSet = GetDataSet();
    for (std::wstring_view names = fKeyFieldNames.view(); dataSet && !names.empty();) {
        const size_t end = std::min(names.find(L';'), names.size());
        const TField* field = dataSet->FindField(names.substr(0, end));
        if (!field)
            return {};
        fields.push_back(field);
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return fields;
}

TDataGrid::RecordKey TDataGrid::KeyOf(std::span<const TField* const> keyFields, int record) const
{
    RecordKey key;
    for (const TField* field : keyFields)
        key.push_back(field->GetTextAt(record));
    return key;
}

/// Notes the selection by the keys of its records, which are still those that the rows show.
void TDataGrid::KeepSelection()
{
    const std::vector<const TField*> keyFields = KeyFields();
    // Of two changes before the grid is told, the first one knows the records that the rows show.
    if (fKept || keyFields.empty() || !HandleAllocated() || IsDestroying())
        return;
    KeptSelection kept;
    for (const int record : GetSelectedRecords())
        kept.selected.insert(KeyOf(keyFields, record));
    if (const LRESULT row = Send(LVM_GETNEXTITEM, -1, LVNI_FOCUSED); row >= 0 && row < GetRowCount())
        kept.current = KeyOf(keyFields, fRecords[row]);
    fKept = std::move(kept);
}

/// Selects the kept records that are still there, and makes the current one current again, or else the first of them.
/// False when none of them is left.
bool TDataGrid::RestoreSelection(const KeptSelection& kept)
{
    const std::vector<const TField*> keyFields = KeyFields();
    std::vector<int> selected;
    std::optional<int> current;
    for (int record = 0; record < GetRowCount() && !keyFields.empty(); ++record) {
        const RecordKey key = KeyOf(keyFields, record);
        if (kept.selected.contains(key))
            selected.push_back(record);
        if (!current && key == kept.current)
            current = record;
    }
    if (!current && selected.empty())
        return false;
    if (!current)
        current = *std::ranges::min_element(selected, {}, [&](int record) { return fRows[record]; });
    {
        const ScopedValue updating(fUpdating, true);
        GetDataSet()->SetRecordIndex(*current);
    }
    ShowSelection(selected);
    Send(LVM_ENSUREVISIBLE, fRows[*current]);
    return true;
}

void TDataGrid::ColumnsChanged()
{
    fShownColumns.clear();
    std::ranges::copy_if(fColumns, std::back_inserter(fShownColumns), &TGridColumn::fVisible);
    if (HandleAllocated() && !IsDestroying())
        ShowColumns();
}

const TField* TDataGrid::FieldOf(const TGridColumn* column) const
{
    const TDataSet* dataSet = GetDataSet();
    return dataSet && column ? dataSet->FindField(column->fFieldName) : nullptr;
}

UnicodeString TDataGrid::CellText(int row, const TGridColumn* column) const
{
    const TField* field = FieldOf(column);
    if (!field || row >= GetRowCount())
        return {};
    // A row is one line high.
    const UnicodeString text = StringReplace(field->GetTextAt(fRecords[row]), L"\r", L"", {rfReplaceAll});
    return StringReplace(text, L"\n", L" ", {rfReplaceAll});
}

void TDataGrid::OrderRecords()
{
    const TDataSet* dataSet = GetDataSet();
    fRecords.resize(dataSet ? dataSet->GetRecordCount() : 0);
    std::iota(fRecords.begin(), fRecords.end(), 0);

    if (const TField* field = FieldOf(fSortColumn)) {
        std::vector<Variant> values;
        for (const int record : fRecords)
            values.push_back(field->GetValueAt(record));
        std::ranges::stable_sort(fRecords, [&](int left, int right) {
            const int order = CompareColumnValues(values[left], values[right]);
            return fDescending ? order > 0 : order < 0;
        });
    }

    fRows.resize(fRecords.size());
    for (int row = 0; row < GetRowCount(); ++row)
        fRows[fRecords[row]] = row;
}

void TDataGrid::SortBy(const TGridColumn* column)
{
    const std::vector<int> selected = GetSelectedRecords();
    fDescending = std::exchange(fSortColumn, column) == column && !fDescending;
    OrderRecords();
    ShowSelection(selected);
    Send(LVM_ENSUREVISIBLE, 0);
    RedrawWindow(GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The window

void TDataGrid::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_LISTVIEWW;
    params.Style |= WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | (fMultiSelect ? 0 : LVS_SINGLESEL);
}

void TDataGrid::CreateWnd()
{
    TWinControl::CreateWnd();
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
    Send(LVM_SETBKCOLOR, 0, ColorToRGB(GetColor()));
    ShowColumns();
    Send(LVM_SETITEMCOUNT, fRecords.size());
    ShowCurrentRecord();
}

void TDataGrid::ShowColumns()
{
    const ScopedValue updating(fUpdating, true);
    while (Send(LVM_DELETECOLUMN, 0)) {
    }
    for (size_t index = 0; index < fShownColumns.size(); ++index) {
        LVCOLUMNW head{};
        head.mask = LVCF_TEXT | LVCF_WIDTH;
        head.pszText = const_cast<wchar_t*>(fShownColumns[index]->fCaption.c_str());
        Send(LVM_INSERTCOLUMNW, index, AsParameter(&head));
    }
    FitColumns();
}

const TFont* TDataGrid::HeaderFont(const TGridColumn*)
{
    return fHeaderStyle ? fHeaderStyle->GetFont() : GetFont();
}

void TDataGrid::FitColumns()
{
    if (!HandleAllocated())
        return;
    const ScopedValue updating(fUpdating, true);
    TCanvas heads;
    const auto fit = [&](const TGridColumn* column) {
        heads.SetFont(HeaderFont(column));
        LRESULT width = heads.TextWidth(column->fCaption);
        for (int row = 0; row < std::min(GetRowCount(), kMeasuredRows); ++row)
            width = std::max(width, Send(LVM_GETSTRINGWIDTHW, 0, AsParameter(CellText(row, column).c_str())));
        return std::min(static_cast<int>(width) + 2 * Scaled(kCellMargin) + 2, Scaled(kWidestFit));
    };
    for (size_t index = 0; const TGridColumn* column : fShownColumns)
        Send(LVM_SETCOLUMNWIDTH, index++, column->fUserWidth ? *column->fUserWidth : fit(column));
}

void TDataGrid::SetRowState(int row, UINT state, UINT mask)
{
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    Send(LVM_SETITEMSTATE, row, AsParameter(&item));
}

void TDataGrid::ShowSelection(std::span<const int> records)
{
    if (!HandleAllocated())
        return;
    const ScopedValue updating(fUpdating, true);
    const auto deferred = DeferPainting(GetHandle());
    std::vector<int> rows;
    for (const int record : records)
        rows.push_back(fRows[record]);
    std::ranges::sort(rows); // The window keeps ranges, which grow cheaply only at their end.

    SetRowState(kAllRows, 0, LVIS_SELECTED);
    for (const int row : rows)
        SetRowState(row, LVIS_SELECTED, LVIS_SELECTED);
    if (const int row = GetFocusedRow(); row >= 0) {
        SetRowState(row, LVIS_FOCUSED, LVIS_FOCUSED);
        Send(LVM_SETSELECTIONMARK, 0, row);
    }
}

void TDataGrid::ShowCurrentRecord()
{
    if (const int row = GetFocusedRow(); row >= 0) {
        ShowSelection({&fRecords[row], 1});
        Send(LVM_ENSUREVISIBLE, row);
    }
}

void TDataGrid::RowStateChanged(const NMLISTVIEW& change)
{
    if (fUpdating)
        return;
    if (GetDataSet() && (change.uNewState & LVIS_FOCUSED) && change.iItem >= 0 && change.iItem < GetRowCount()) {
        const ScopedValue updating(fUpdating, true);
        GetDataSet()->SetRecordIndex(fRecords[change.iItem]);
    }
    OnSelectionChanged(this);
}

void TDataGrid::KeyDown(WORD& key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    if (key == 'A' && shift == TShiftState{ssCtrl} && fMultiSelect) {
        const auto deferred = DeferPainting(GetHandle());
        SetRowState(kAllRows, LVIS_SELECTED, LVIS_SELECTED);
        key = 0;
    }
}

LRESULT TDataGrid::Notify(NMHDR& header)
{
    switch (header.code) {
    case LVN_GETDISPINFOW:
        if (LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            (cell.mask & LVIF_TEXT) && cell.iSubItem < std::ssize(fShownColumns)) {
            fCellText = CellText(cell.iItem, fShownColumns[cell.iSubItem]);
            cell.pszText = const_cast<wchar_t*>(fCellText.c_str());
        }
        break;
    case LVN_ITEMCHANGED: RowStateChanged(reinterpret_cast<NMLISTVIEW&>(header)); break;
    case LVN_COLUMNCLICK: SortBy(fShownColumns.at(reinterpret_cast<NMLISTVIEW&>(header).iSubItem)); break;
    case LVN_ODFINDITEMW: return -1; // Typing finds nothing; 0 would select the first row.
    case NM_CUSTOMDRAW: return PaintRow(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    }
    return 0;
}

void TDataGrid::Dispatch(TMessage& message)
{
    // Windows gives the point (-1, -1) for a menu that the keyboard opens.
    if (message.Msg == WM_CONTEXTMENU && LOWORD(message.LParam) == 0xFFFF && HIWORD(message.LParam) == 0xFFFF)
        message.LParam = KeyboardMenuPoint();
    // The heads are a window of their own, which reports to the list and not to its parent.
    const auto* header = message.Msg == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(message.LParam) : nullptr;
    if (header && header->code == static_cast<UINT>(NM_CUSTOMDRAW) && header->hwndFrom == HeaderWindow()) {
        message.Result = PaintHead(*reinterpret_cast<const NMCUSTOMDRAW*>(header));
        return;
    }
    if (header && header->code == HDN_ITEMCHANGEDW && !fUpdating) {
        const auto& change = *reinterpret_cast<const NMHEADERW*>(header);
        if (change.pitem && (change.pitem->mask & HDI_WIDTH))
            fShownColumns.at(change.iItem)->fUserWidth = change.pitem->cxy;
    }
    TWinControl::Dispatch(message);
}

/// The menu opens over the current row, as it does where the mouse clicks, and not at the grid's corner.
LPARAM TDataGrid::KeyboardMenuPoint()
{
    const int row = GetFocusedRow();
    if (row < 0)
        return -1;
    Send(LVM_ENSUREVISIBLE, row, FALSE);
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    Send(LVM_GETITEMRECT, row, AsParameter(&bounds));
    POINT point{std::max<LONG>(bounds.left, 0) + Scaled(kMenuIndent), (bounds.top + bounds.bottom) / 2};
    ::ClientToScreen(GetHandle(), &point);
    return MAKELPARAM(point.x, point.y);
}

/// The list view would paint every selected row in the same colours of Windows, so that the style of a row, such as
/// that of an imported test, would vanish as soon as the user selects it; and without the focus it fills them with the
/// dialog's own colour, which may hardly differ from the rows. So it paints each row as if it were not selected, in the
/// colours chosen here, at its own margins. A selected row with the focus is filled with the selection's colour, unless
/// it has a style, which it keeps; every other selected row keeps its colours and is framed in the selection's colour.
LRESULT TDataGrid::PaintRow(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: break;
    case CDDS_ITEMPOSTPAINT: FrameRow(draw.nmcd.hdc, static_cast<int>(draw.nmcd.dwItemSpec)); return CDRF_DODEFAULT;
    default: return CDRF_DODEFAULT;
    }
    if (draw.nmcd.dwItemSpec >= fRecords.size())
        return CDRF_DODEFAULT;
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    TGridStyle* style = nullptr;
    OnGetContentStyle(this, fRecords[row], style);
    const bool selected = Send(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
    const bool filled = selected && Focused() && !style;
    draw.nmcd.uItemState &= ~CDIS_SELECTED;
    draw.clrText = ColorToRGB(filled ? clHighlightText : (style ? style->GetFont() : GetFont())->GetColor());
    draw.clrTextBk = ColorToRGB(filled ? clHighlight : style ? style->GetColor() : GetColor());
    return selected && !filled ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
}

/// Around what the selection's colour would fill, which is also all that the list view repaints of a row when its state
/// changes: from its first column's text to its end. One pixel wide at any scale, as a focus rectangle is: the row has
/// no room below its text, whose descenders reach its last line.
void TDataGrid::FrameRow(HDC context, int row)
{
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    Send(LVM_GETITEMRECT, row, AsParameter(&bounds));
    RECT label{LVIR_LABEL, 0, 0, 0};
    Send(LVM_GETSUBITEMRECT, row, AsParameter(&label));
    TCanvas(context).Frame3D(TRect(label.left, bounds.top, bounds.right, bounds.bottom), clHighlight, clHighlight);
}

// A themed head takes no colour, so all of it is painted here.
LRESULT TDataGrid::PaintHead(const NMCUSTOMDRAW& draw)
{
    if (draw.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT || draw.dwItemSpec >= fShownColumns.size())
        return CDRF_DODEFAULT;

    const TGridColumn* column = fShownColumns[draw.dwItemSpec];
    const TRect area = draw.rc;
    TCanvas canvas(draw.hdc);
    canvas.SetFont(HeaderFont(column));
    canvas.GetBrush()->SetColor(fHeaderStyle ? fHeaderStyle->GetColor() : clBtnFace);
    canvas.FillRect(area);
    canvas.Frame3D(area, canvas.GetBrush()->GetColor(), clBtnShadow);
    canvas.DrawText(column->fCaption, TRect(area.left + Scaled(kCellMargin), area.top, area.right, area.bottom),
                    DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

    if (column == fSortColumn) {
        const int size = Scaled(4);
        const int middle = (area.left + area.right) / 2;
        const int base = area.top + (fDescending ? 0 : size);
        const int tip = area.top + (fDescending ? size : -1);
        const TPoint arrow[] = {{middle - size, base}, {middle + size + 1, base}, {middle, tip}};
        canvas.GetBrush()->SetColor(HeaderFont(column)->GetColor());
        canvas.FillPolygon(arrow);
    }
    return CDRF_SKIPDEFAULT;
}

} // namespace System
