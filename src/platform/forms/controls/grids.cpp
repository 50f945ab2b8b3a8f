#include "platform/forms/controls/grids.h"

#include "platform/forms/components/list_access.h"

#include <climits>
#include <numeric>

namespace System {
namespace {

constexpr int kRowsPerWheelNotch = 3;

} // namespace

auto TDrawGrid::Axis::Shown(int room) const -> std::vector<Span>
{
    std::vector<Span> spans;
    for (int index = 0, start = 0; start < room; ++index) {
        if (index == fixed)
            index = first;
        if (index >= Count())
            break;
        spans.push_back({index, start, start + sizes[index]});
        start += sizes[index];
    }
    return spans;
}

int TDrawGrid::Axis::FirstToShow(int last, int room) const
{
    if (last <= fixed)
        return fixed;
    room -= std::accumulate(sizes.begin(), sizes.begin() + fixed, sizes[last]);
    int index = last;
    while (index > fixed && (room -= sizes[index - 1]) >= 0)
        --index;
    return index;
}

DEFINE_CLASS(TDrawGrid)
{
    PUBLISH_PROPERTY(ColCount);
    PUBLISH_PROPERTY(RowCount);
    PUBLISH_PROPERTY(FixedCols);
    PUBLISH_PROPERTY(FixedRows);
    PUBLISH_PROPERTY(Options);
    PUBLISH_EVENT(OnDrawCell);
}

TDrawGrid::TDrawGrid(TComponent* owner) : TCustomControl(owner)
{
    InitSize(320, 120);
    SetColor(clWindow);
    SetTabStop(true);
}

int TDrawGrid::GetColWidth(int column) const
{
    return fColumns.sizes[CheckedIndex(column, fColumns.sizes.size())];
}

void TDrawGrid::SetColWidth(int column, int width)
{
    fColumns.sizes[CheckedIndex(column, fColumns.sizes.size())] = std::clamp(width, 0, SHRT_MAX);
    UpdateScrollBars();
}

void TDrawGrid::SetCount(Axis& axis, int count)
{
    axis.sizes.resize(std::max(count, 0), axis.defaultSize);
    axis.current = std::min(axis.current, axis.Count() - 1);
    UpdateScrollBars();
}

void TDrawGrid::SetFixed(Axis& axis, int count)
{
    axis.first = axis.fixed = std::max(count, 0);
    axis.current = std::min(axis.fixed, axis.Count() - 1);
    UpdateScrollBars();
}

void TDrawGrid::SetCurrent(Axis& axis, int index)
{
    axis.current = index == -1 ? index : CheckedIndex(index, axis.sizes.size());
    ScrollTo(axis, std::max(std::min(axis.first, index), axis.FirstToShow(index, RoomOf(axis))));
}

void TDrawGrid::MoveBy(Axis& axis, int steps)
{
    if (axis.fixed < axis.Count())
        SetCurrent(axis, std::clamp(axis.current + steps, axis.fixed, axis.Count() - 1));
}

// Only the window knows which scroll bars it shows.
int TDrawGrid::RoomOf(const Axis& axis)
{
    TRect client = GetClientRect();
    if (HandleAllocated())
        ::GetClientRect(GetHandle(), &client);
    return axis.scrollBar == SB_HORZ ? client.Width() : client.Height();
}

int TDrawGrid::PageOf(const Axis& axis)
{
    return std::max(static_cast<int>(axis.Shown(RoomOf(axis)).size()) - axis.fixed - 1, 1);
}

void TDrawGrid::ScrollTo(Axis& axis, int first)
{
    const int limit = axis.FirstToShow(axis.Count() - 1, RoomOf(axis));
    axis.first = std::clamp(first, axis.fixed, limit);
    if (!HandleAllocated())
        return;
    const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, axis.fixed, limit, 1, axis.first, 0};
    SetScrollInfo(GetHandle(), axis.scrollBar, &info, TRUE);
    Invalidate();
}

void TDrawGrid::UpdateScrollBars()
{
    ScrollTo(fColumns, fColumns.first);
    ScrollTo(fRows, fRows.first);
}

void TDrawGrid::HandleScroll(Axis& axis, WORD request)
{
    SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(GetHandle(), axis.scrollBar, &info);
    switch (request) {
    case SB_LINEUP: return ScrollTo(axis, axis.first - 1);
    case SB_LINEDOWN: return ScrollTo(axis, axis.first + 1);
    case SB_PAGEUP: return ScrollTo(axis, axis.first - PageOf(axis));
    case SB_PAGEDOWN: return ScrollTo(axis, axis.first + PageOf(axis));
    case SB_TOP: return ScrollTo(axis, 0);
    case SB_BOTTOM: return ScrollTo(axis, axis.Count());
    case SB_THUMBTRACK: return ScrollTo(axis, info.nTrackPos);
    }
}

void TDrawGrid::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_HSCROLL: return HandleScroll(fColumns, LOWORD(message.WParam));
    case WM_VSCROLL: return HandleScroll(fRows, LOWORD(message.WParam));
    case WM_MOUSEWHEEL:
        return ScrollTo(fRows, fRows.first - GET_WHEEL_DELTA_WPARAM(message.WParam) * kRowsPerWheelNotch / WHEEL_DELTA);
    case WM_SIZE: UpdateScrollBars(); break;
    }
    TCustomControl::Dispatch(message);
}

void TDrawGrid::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    Axis& ends = shift.Contains(ssCtrl) || fOptions.Contains(goRowSelect) ? fRows : fColumns;
    switch (key) {
    case VK_LEFT: return MoveBy(fColumns, -1);
    case VK_RIGHT: return MoveBy(fColumns, 1);
    case VK_UP: return MoveBy(fRows, -1);
    case VK_DOWN: return MoveBy(fRows, 1);
    case VK_PRIOR: return MoveBy(fRows, -PageOf(fRows));
    case VK_NEXT: return MoveBy(fRows, PageOf(fRows));
    case VK_HOME: return MoveBy(ends, -ends.Count());
    case VK_END: return MoveBy(ends, ends.Count());
    }
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const auto indexAt = [](const Axis& axis, int position) {
        const std::vector<Axis::Span> spans = axis.Shown(position + 1);
        return !spans.empty() && position < spans.back().end ? spans.back().index : -1;
    };
    const int column = indexAt(fColumns, x);
    const int row = indexAt(fRows, y);
    if (button == mbLeft && column >= fColumns.fixed && row >= fRows.fixed) {
        SetRow(row);
        SetCol(column);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TDrawGrid::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TDrawGrid::CreateWnd()
{
    TCustomControl::CreateWnd();
    UpdateScrollBars();
}

void TDrawGrid::Paint()
{
    const std::vector<Axis::Span> columns = fColumns.Shown(RoomOf(fColumns));
    for (const Axis::Span& row : fRows.Shown(RoomOf(fRows)))
        for (const Axis::Span& column : columns)
            PaintCell(column.index, row.index, TRect(column.start, row.start, column.end, row.end));
}

void TDrawGrid::PaintCell(int column, int row, const TRect& rect)
{
    const bool head = column < fColumns.fixed || row < fRows.fixed;
    const bool selected = !head && row == GetRow() && (column == GetCol() || fOptions.Contains(goRowSelect));
    TCanvas* canvas = GetCanvas();
    canvas->GetBrush()->SetColor(head ? clBtnFace : selected ? clHighlight : GetColor());
    canvas->GetFont()->SetColor(selected ? clHighlightText : GetFont()->GetColor());
    canvas->FillRect(rect);
    canvas->Frame3D(rect, canvas->GetBrush()->GetColor(), clBtnShadow);
    DrawCell(column, row, TRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1));
}

DEFINE_CLASS(TStringGrid) {}

UnicodeString TStringGrid::GetCell(int column, int row) const
{
    const auto cell = fCells.find({column, row});
    return cell == fCells.end() ? UnicodeString() : cell->second;
}

void TStringGrid::SetCell(int column, int row, const UnicodeString& text)
{
    SetAndRepaint(fCells[{column, row}], text);
}

void TStringGrid::DrawCell(int column, int row, const TRect& rect)
{
    GetCanvas()->DrawText(GetCell(column, row), rect.Shrunk(Scaled(3)), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    TDrawGrid::DrawCell(column, row, rect);
}

} // namespace System
