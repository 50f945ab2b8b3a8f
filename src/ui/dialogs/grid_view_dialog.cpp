#include "ui/dialogs/grid_view_dialog.h"

#include "foundation/text/measured_values.h"
#include "foundation/text/number_conversion.h"
#include "platform/rtl/numbers.h"
#include "ui/dialogs/common_captions.h"
#include "ui/forms/control_guards.h"
#include "ui/forms/wait_cursor.h"

using TCellView = TBTL_StringGridViewDialog::TCellView;

TBTL_StringGridViewDialog* BTL_StringGridViewDialog = nullptr;
BTL::GAuto_FormCreator<TBTL_StringGridViewDialog> gBTL_StringGridViewDialog(BTL_StringGridViewDialog, false, false);

int TBTL_StringGridViewDialog::smHeight = 500;
int TBTL_StringGridViewDialog::smWidth = 500;

DEFINE_CLASS(TCellView)
{
    PUBLISH_PROPERTY_AS(Caption, GetText, Ignore<UnicodeString>);
    PUBLISH_PROPERTY_AS(TextValue, GetText, Ignore<UnicodeString>);
    PUBLISH_PROPERTY_AS(IntValue, GetIntValue, Ignore<int>);
    PUBLISH_PROPERTY_AS(FloatValue, GetFloatValue, Ignore<double>);
    PUBLISH_PROPERTY_AS(FloatValueWithUnit, GetFloatValueWithUnit, Ignore<double>);
}

TCellView::TCellView(TComponent* owner) : TEdit(owner)
{
    SetReadOnly(true);
}

int TCellView::GetIntValue() const
{
    return StrToIntDef(GetText(), 0);
}

double TCellView::GetFloatValue() const
{
    return BTL::ToDoubleDef(GetText(), 0);
}

double TCellView::GetFloatValueWithUnit() const
{
    return BTL::ValueWithUnitToDoubleDef(GetText(), 0);
}

DEFINE_CLASS(TBTL_StringGridViewDialog)
{
    PUBLISH_FIELD(fGridPanel);
    PUBLISH_FIELD(fMainMenu);
    PUBLISH_FIELD(fCloseMenu);
    PUBLISH_METHOD(fCloseMenuClick);
}

void TBTL_StringGridViewDialog::AfterConstruction()
{
    TForm::AfterConstruction();
    fCloseMenu->SetShortCut(ShortCut(VK_ESCAPE, {}));
    BTL::SetCommonCaptions({{this, L"IDS_GRID_CELLS_TITLE"}});
    if (g_IDS)
        fCloseMenu->SetCaption(I18N_Value(L"ids_HK", L"IDS_CLOSE"));
}

void TBTL_StringGridViewDialog::Execute(TStringGrid* grid, bool currentRowOnly)
{
    SetBounds(GetLeft(), GetTop(), smWidth, smHeight);
    fGrid = grid;
    fCurrentRowOnly = currentRowOnly;
    RefreshGrid();
    ShowModal();
    smHeight = GetHeight();
    smWidth = GetWidth();
}

void TBTL_StringGridViewDialog::RefreshGrid()
{
    if (!fGrid)
        return;
    const BTL::CHourGlassCursor cursor;
    const BTL::CHideControl hidden(fGridPanel);
    const TGridPanel::Updating updating(*fGridPanel);
    fCellViews.DeleteComponents();
    fGridPanel->SetCells(fGrid->GetColCount(), fGrid->GetRowCount(), {ssAuto});

    const int current = std::max(fGrid->GetRow(), 0);
    for (int row = 0; row < fGrid->GetRowCount(); ++row)
        if (!fCurrentRowOnly || row == current || (row == 0 && fGrid->GetFixedRows() > 0))
            AddRow(row);
}

void TBTL_StringGridViewDialog::AddRow(int row)
{
    for (int column = 0; column < fGrid->GetColCount(); ++column) {
        auto* view = NewComponent<TCellView>(this);
        fCellViews.Add(view);
        view->SetName(L"cell_" + IntToStr(row) + L"_" + IntToStr(column));
        view->SetText(fGrid->GetCell(column, row));
        view->SetWidth(std::max(Scaled(20), 3 * GetCanvas()->TextWidth(view->GetText()) / 2));
        view->SetParent(fGridPanel);
    }
}

void TBTL_StringGridViewDialog::fCloseMenuClick(TObject*)
{
    Close();
}

void BTL::ExecuteTestSupport(TStringGrid* grid, unsigned short& key, TShiftState shift)
{
    if (key != VK_F11 || (shift >> ssShift) != TShiftState{ssCtrl})
        return;
    key = 0;
    CStringGridViewDialog dialog;
    dialog->Execute(grid, !shift.Contains(ssShift));
}
