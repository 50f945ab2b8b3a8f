#include "platform/data/controls/data_navigator.h"

#include "platform/data/localizer.h"

namespace System {

namespace {

/// A button's hint, and its symbol as polygons in a square of 16 by 16.
struct Face {
    const wchar_t* hintKey;
    std::vector<std::vector<TPoint>> shapes;
};

const std::vector<Face>& Faces()
{
    static const std::vector<Face> faces{
        {L"First", {{{3, 3}, {5, 3}, {5, 14}, {3, 14}}, {{12, 2}, {12, 14}, {6, 8}}}},
        {L"Prior", {{{11, 2}, {11, 14}, {5, 8}}}},
        {L"Next", {{{5, 2}, {5, 14}, {11, 8}}}},
        {L"Last", {{{4, 2}, {4, 14}, {10, 8}}, {{11, 3}, {13, 3}, {13, 14}, {11, 14}}}},
        {L"Refresh",
         {{{2, 8}, {2, 5}, {4, 3}, {10, 3}, {10, 0}, {14, 4}, {10, 8}, {10, 5}, {5, 5}, {4, 6}, {4, 8}},
          {{14, 8}, {14, 11}, {12, 13}, {6, 13}, {6, 16}, {2, 12}, {6, 8}, {6, 11}, {11, 11}, {12, 10}, {12, 8}}}},
        {L"Filter", {{{1, 2}, {15, 2}, {10, 8}, {10, 15}, {6, 12}, {6, 8}}}},
    };
    return faces;
}

/// Its tag says which button it is.
class SymbolButton : public TBitBtn {
public:
    using TBitBtn::TBitBtn;

    bool down = false;

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override
    {
        DRAWITEMSTRUCT shown = item;
        if (down)
            shown.itemState |= ODS_SELECTED;
        TBitBtn::DrawItem(shown);
        TCanvas canvas(item.hDC);
        canvas.GetBrush()->SetColor(GetEnabled() ? clBtnText : clGrayText);
        const TPoint origin((GetWidth() - Scaled(16)) / 2, (GetHeight() - Scaled(16)) / 2);
        for (std::vector<TPoint> shape : Faces()[GetTag()].shapes) {
            for (TPoint& point : shape)
                point = TPoint(origin.x + Scaled(point.x), origin.y + Scaled(point.y));
            canvas.FillPolygon(shape);
        }
    }
};

} // namespace

DEFINE_CLASS(TDataNavigator)
{
    PUBLISH_PROPERTY(Grid);
    PUBLISH_EVENT(OnFilter);
}

TDataNavigator::TDataNavigator(TComponent* owner) : TCustomControl(owner)
{
    InitSize(180, 25);
    SetShowHint(true);
    for (size_t index = 0; index < Faces().size(); ++index) {
        TButton* button = fButtons.emplace_back(NewComponent<SymbolButton>(this));
        button->SetTag(index);
        button->OnClick = Bind<&TDataNavigator::ButtonClick>(this);
        button->SetParent(this);
    }
}

void TDataNavigator::Press(TNavigateBtn button)
{
    if (!fGrid || !fGrid->GetDataSet())
        return;
    switch (button) {
    case nbFirst: return fGrid->SetFocusedRow(0);
    case nbPrior: return fGrid->SetFocusedRow(fGrid->GetFocusedRow() - 1);
    case nbNext: return fGrid->SetFocusedRow(fGrid->GetFocusedRow() + 1);
    case nbLast: return fGrid->SetFocusedRow(fGrid->GetRowCount() - 1);
    case nbRefresh: return fGrid->GetDataSet()->Refresh();
    case nbFilter: return OnFilter(this);
    }
}

bool TDataNavigator::GetFiltered() const
{
    return static_cast<const SymbolButton*>(fButtons[nbFilter])->down;
}

void TDataNavigator::SetFiltered(bool filtered)
{
    static_cast<SymbolButton*>(fButtons[nbFilter])->down = filtered;
    fButtons[nbFilter]->Invalidate();
}

void TDataNavigator::SetEnabled(bool enabled)
{
    TCustomControl::SetEnabled(enabled);
    for (TButton* button : fButtons)
        button->SetEnabled(enabled);
}

void TDataNavigator::CreateWnd()
{
    TCustomControl::CreateWnd();
    // Not earlier: a form sets its localizer up after its design has been read.
    for (TButton* button : fButtons)
        button->SetHint(TLocalizer::Text(Faces()[button->GetTag()].hintKey));
}

void TDataNavigator::ArrangeControls(TControl*)
{
    const int width = GetClientWidth() / static_cast<int>(Faces().size());
    for (TButton* button : fButtons)
        PlaceControl(button, Bounds(static_cast<int>(button->GetTag()) * width, 0, width, GetClientHeight()));
}

void TDataNavigator::ComponentFreed(TComponent* component)
{
    TCustomControl::ComponentFreed(component);
    if (component == fGrid)
        fGrid = nullptr;
}

void TDataNavigator::ButtonClick(TObject* sender)
{
    Press(static_cast<TNavigateBtn>(static_cast<TButton*>(sender)->GetTag()));
}

} // namespace System
