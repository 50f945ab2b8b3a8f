#pragma once

#include "devhost/host.h"
#include "devhost/window/table_view.h"
#include "platform/forms/controls/graphic_controls.h"

namespace DevHost {

/// The host's menus and devices, with the reports of the selected device and the values of the selected report.
class MainWindow : public TForm {
    DECLARE_CLASS(MainWindow, TForm)

    using TForm::TForm;
    ~MainWindow() override;

    /// Builds the window. The host must outlive it.
    void Attach(Host& host);

    TableView& GetDevices() const { return *fDevices; }
    TableView& GetReports() const { return *fReports; }
    TableView& GetValues() const { return *fValues; }

private:
    TLabel* AddLabel(const UnicodeString& caption, TAnchors anchors, int top);
    void CommandDone(TObject* sender) noexcept;
    void LoadDevices();
    void LoadReports(TObject* sender);
    void LoadValues(TObject* sender);
    void Exit(TObject* sender);

    Host* fHost = nullptr;
    std::unique_ptr<TMenuItem> fFileMenu;
    TLabel* fDevicesLabel = nullptr;
    TableView* fDevices = nullptr;
    TableView* fReports = nullptr;
    TableView* fValues = nullptr;
};

} // namespace DevHost
