#include "platform/forms/controls/grid_panel.h"

#include "platform/forms/components/list_access.h"

namespace System {

TCellItem TCellCollection::GetItem(int index) const
{
    return fItems[CheckedIndex(index, fItems.size())];
}

void TCellCollection::SetItem(int index, TCellItem item)
{
    fItems[CheckedIndex(index, fItems.size())] = item;
    fPanel.Realign();
}

void TCellCollection::Add(TCellItem item)
{
    fItems.push_back(item);
    fPanel.Realign();
}

void TCellCollection::Clear()
{
    fItems.clear();
}

std::vector<int> TCellCollection::Edges(int start, int room, const std::vector<int>& needs) const
{
    const auto fixedSize = [&](int index) {
        return fItems[index].SizeStyle == ssAuto ? needs[index] : fItems[index].Value;
    };
    int shares = 0;
    for (int index = 0; index < GetCount(); ++index) {
        if (fItems[index].SizeStyle == ssPercent)
            shares += fItems[index].Value;
        else
            room -= fixedSize(index);
    }

    std::vector<int> edges{start};
    for (int index = 0; index < GetCount(); ++index) {
        const bool shared = fItems[index].SizeStyle == ssPercent;
        const int size = shared ? MulDiv(std::max(room, 0), fItems[index].Value, shares) : fixedSize(index);
        edges.push_back(edges.back() + std::max(size, 0));
    }
    return edges;
}

DEFINE_CLASS(TGridPanel) {}

void TGridPanel::SetCells(int columns, int rows, TCellItem item)
{
    const Updating updating(*this);
    fColumns.Clear();
    fRows.Clear();
    while (fColumns.GetCount() < columns)
        fColumns.Add(item);
    while (fRows.GetCount() < rows)
        fRows.Add(item);
}

void TGridPanel::ControlAdded(TControl* control)
{
    if (const auto free = std::ranges::find(fCells, nullptr); free != fCells.end())
        *free = control;
    else
        fCells.push_back(control);
}

void TGridPanel::ControlRemoved(TControl* control)
{
    std::ranges::replace(fCells, control, nullptr);
    while (!fCells.empty() && !fCells.back())
        fCells.pop_back();
}

void TGridPanel::ArrangeControls(TControl*)
{
    const int columns = fColumns.GetCount();
    if (columns == 0)
        return;
    while (fRows.GetCount() * columns < std::ssize(fCells))
        fRows.Add({ssAuto});

    std::vector<int> widths(columns);
    std::vector<int> heights(fRows.GetCount());
    for (int index = 0; index < std::ssize(fCells); ++index) {
        if (const TControl* control = fCells[index]) {
            widths[index % columns] = std::max(widths[index % columns], control->GetWidth());
            heights[index / columns] = std::max(heights[index / columns], control->GetHeight());
        }
    }

    const TRect room = GetLayoutRect();
    const std::vector<int> x = fColumns.Edges(room.left, room.Width(), widths);
    const std::vector<int> y = fRows.Edges(room.top, room.Height(), heights);
    for (int index = 0; index < std::ssize(fCells); ++index) {
        TControl* control = fCells[index];
        if (!control)
            continue;
        const int column = index % columns;
        const int row = index / columns;
        const TRect cell(x[column], y[row], x[column + 1], y[row + 1]);
        const TRect centred =
            Bounds(cell.left + (cell.Width() - control->GetWidth()) / 2,
                   cell.top + (cell.Height() - control->GetHeight()) / 2, control->GetWidth(), control->GetHeight());
        PlaceControl(control, control->GetAlign() == alClient ? cell : centred);
    }
}

} // namespace System
