#pragma once

#include "platform/forms/controls/panel.h"

namespace System {

/// A number of pixels; a share of the room that the others leave; or the size of the largest control.
enum TSizeStyle : unsigned char { ssAbsolute, ssPercent, ssAuto };

struct TCellItem {
    TSizeStyle SizeStyle = ssPercent;
    int Value = 50;
};

/// The columns or the rows of a grid panel.
class FRAMEWORK_API TCellCollection {
public:
    explicit TCellCollection(TWinControl& panel) : fPanel(panel) {}

    int GetCount() const { return static_cast<int>(fItems.size()); }
    TCellItem GetItem(int index) const;
    void SetItem(int index, TCellItem item);
    void Add(TCellItem item = {});
    void Clear();

private:
    friend class TGridPanel;

    /// Where each item begins, and last where they end. `needs` is the size of each item's largest control.
    std::vector<int> Edges(int start, int room, const std::vector<int>& needs) const;

    TWinControl& fPanel;
    std::vector<TCellItem> fItems = std::vector<TCellItem>(2);
};

/// Gives each child the first free cell, in reading order, and adds a row when there is none. A child that is aligned
/// to the client area fills its cell; any other is centred in it. It starts with two columns and two rows.
class FRAMEWORK_API TGridPanel : public TPanel {
    DECLARE_CLASS(TGridPanel, TPanel)

    /// Nothing is laid out while one of these lives.
    class [[nodiscard]] Updating {
    public:
        explicit Updating(TGridPanel& panel) : fPanel(panel) { fPanel.DisableAlign(); }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;
        ~Updating() { fPanel.EnableAlign(); }

    private:
        TGridPanel& fPanel;
    };

    using TPanel::TPanel;
    TCellCollection* GetColumnCollection() { return &fColumns; }
    TCellCollection* GetRowCollection() { return &fRows; }
    /// Replaces the columns and rows by so many like `item`.
    void SetCells(int columns, int rows, TCellItem item = {});

protected:
    void ControlAdded(TControl* control) override;
    void ControlRemoved(TControl* control) override;
    void ArrangeControls(TControl* moved) override;

private:
    TCellCollection fColumns{*this};
    TCellCollection fRows{*this};
    std::vector<TControl*> fCells; // Null for a free one.
};

} // namespace System
