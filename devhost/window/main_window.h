#pragma once

#include "devhost/host.h"
#include "devhost/window/table_view.h"
#include "platform/forms/controls/buttons.h"
#include "platform/forms/controls/graphic_controls.h"
#include "platform/forms/controls/grids.h"

namespace DevHost {

/// The host's menus and its add-in, whose options and help it offers, and the devices, with the reports of the selected
/// device and the values of the selected report.
class MainWindow : public TForm {
    DECLARE_CLASS(MainWindow, TForm)

    using TForm::TForm;
    ~MainWindow() override;

    /// Builds the window. The host must outlive it.
    void Attach(Host& host);

    /// One row under the heads: the add-in's caption, version and version number.
    TStringGrid& GetAddIns() const { return *fAddIns; }
    TButton& GetOptionsButton() const { return *fOptions; }
    TButton& GetHelpButton() const { return *fHelp; }
    TableView& GetDevices() const { return *fDevices; }
    TableView& GetReports() const { return *fReports; }
    TableView& GetValues() const { return *fValues; }

private:
    TLabel* AddLabel(const UnicodeString& caption, TAnchors anchors, int top);
    TButton* AddButton(const UnicodeString& caption, int top, TNotifyEvent click);
    void ListAddIn();
    void ShowOptions(TObject* sender);
    void ShowHelp(TObject* sender);
    void CommandDone(TObject* sender) noexcept;
    void LoadDevices();
    void LoadReports(TObject* sender);
    void LoadValues(TObject* sender);
    void Exit(TObject* sender);

    Host* fHost = nullptr;
    std::unique_ptr<TMenuItem> fFileMenu;
    TStringGrid* fAddIns = nullptr;
    TButton* fOptions = nullptr;
    TButton* fHelp = nullptr;
    TLabel* fDevicesLabel = nullptr;
    TableView* fDevices = nullptr;
    TableView* fReports = nullptr;
    TableView* fValues = nullptr;
};

} // namespace DevHost
