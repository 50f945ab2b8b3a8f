#pragma once

#include "platform/data/controls/data_grid.h"
#include "platform/forms/controls/buttons.h"

namespace System {

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbRefresh, nbFilter };

/// Buttons that move through a grid's rows in the order shown, load its data set again, and ask for a filter. They do
/// nothing while the grid has no open data set. Their hints come from the localizer.
class FRAMEWORK_API TDataNavigator : public TCustomControl {
    DECLARE_CLASS(TDataNavigator, TCustomControl)

    explicit TDataNavigator(TComponent* owner);

    TDataGrid* GetGrid() const { return fGrid; }
    void SetGrid(TDataGrid* grid) { SetReference(fGrid, grid); }
    TButton* GetButton(TNavigateBtn button) const { return fButtons.at(button); }
    /// Does what a click on the button does.
    void Press(TNavigateBtn button);
    /// The filter button is shown pressed while this is on; whoever sets the filter says so.
    bool GetFiltered() const;
    void SetFiltered(bool filtered);
    void SetEnabled(bool enabled) override;

    TNotifyEvent OnFilter;

protected:
    void CreateWnd() override;
    void ArrangeControls(TControl* moved) override;
    void ComponentFreed(TComponent* component) override;

private:
    void ButtonClick(TObject* sender);

    TDataGrid* fGrid = nullptr;
    std::vector<TButton*> fButtons;
};

} // namespace System
