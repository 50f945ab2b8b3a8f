#pragma once

#include "foundation/containers/component_collections.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls/grid_panel.h"
#include "platform/forms/controls/grids.h"
#include "ui/forms/form_creator.h"

/// Shows the cells of a grid as edits named "cell_<row>_<column>", which a test tool can find and read.
class BTL_API TBTL_StringGridViewDialog : public TForm {
    DECLARE_CLASS(TBTL_StringGridViewDialog, TForm)

    /// Publishes its text in several types, with 0 for one that is no number. Writing these properties does nothing.
    class BTL_API TCellView : public TEdit {
        DECLARE_CLASS(TCellView, TEdit)

        explicit TCellView(TComponent* owner);
        int GetIntValue() const;
        double GetFloatValue() const;
        double GetFloatValueWithUnit() const;

    private:
        template <typename Value>
        void Ignore(Value)
        {}
    };

    explicit TBTL_StringGridViewDialog(TComponent* owner) : TForm(owner) {}
    void AfterConstruction() override;

    /// With `currentRowOnly`, shows the first row of heads and the current row.
    void Execute(TStringGrid* grid, bool currentRowOnly);
    void RefreshGrid();
    void AddRow(int row);

    void fCloseMenuClick(TObject* sender);

    TGridPanel* fGridPanel = nullptr;
    TMainMenu* fMainMenu = nullptr;
    TMenuItem* fCloseMenu = nullptr;

    /// The size that the user left last, and the next dialog gets.
    static int smHeight;
    static int smWidth;

private:
    bool fCurrentRowOnly = false;
    TStringGrid* fGrid = nullptr;
    BTL::CComponentList fCellViews;
};

extern BTL_API TBTL_StringGridViewDialog* BTL_StringGridViewDialog;
extern BTL_API BTL::GAuto_FormCreator<TBTL_StringGridViewDialog> gBTL_StringGridViewDialog;

namespace BTL {

class CStringGridViewDialog : public GAuto_FormPtr<TBTL_StringGridViewDialog> {};

/// For a grid's OnKeyDown: Ctrl+F11 opens the dialog for the current row, Ctrl+Shift+F11 for all.
BTL_API void ExecuteTestSupport(TStringGrid* grid, unsigned short& key, TShiftState shift);

} // namespace BTL
