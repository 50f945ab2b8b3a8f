#include "devhost/window/main_window.h"

#include "devhost/window/layout.h"
#include "platform/rtl/format.h"

namespace DevHost {

DEFINE_CLASS(MainWindow) {}

MainWindow::~MainWindow()
{
    if (fHost)
        fHost->GetMenuBar().OnCommandDone = nullptr;
}

void MainWindow::Attach(Host& host)
{
    fHost = &host;
    SetCaption(L"Kalvoran development host - " + host.GetSettings().DataFolder);

    fFileMenu = MakeComponent<TMenuItem>(nullptr);
    fFileMenu->SetCaption(L"&File");
    AddMenuItem(*fFileMenu, L"E&xit")->OnClick = Bind<&MainWindow::Exit>(this);
    host.GetMenuBar().GetMenu().GetItems()->Insert(0, fFileMenu.get());
    host.GetMenuBar().OnCommandDone = Bind<&MainWindow::CommandDone>(this);
    SetMenu(&host.GetMenuBar().GetMenu());
    SetMinimumClientSize(*this, 880, 620);

    const TAnchors bottom{akLeft, akRight, akBottom};
    fDevicesLabel = AddLabel(L"Devices", {akLeft, akTop}, 8);
    fDevices = AddControl<TableView>(*this, {akLeft, akTop, akRight, akBottom}, 10, 26, 860, 250);
    AddLabel(L"Test reports of the selected device", {akLeft, akBottom}, 284);
    fReports = AddControl<TableView>(*this, bottom, 10, 302, 860, 100);
    AddLabel(L"Measured values of the selected report", {akLeft, akBottom}, 410);
    fValues = AddControl<TableView>(*this, bottom, 10, 428, 860, 182);

    fDevices->OnSelectionChanged = Bind<&MainWindow::LoadReports>(this);
    fReports->OnSelectionChanged = Bind<&MainWindow::LoadValues>(this);
    LoadDevices();
}

TLabel* MainWindow::AddLabel(const UnicodeString& caption, TAnchors anchors, int top)
{
    auto* label = AddControl<TLabel>(*this, anchors, 10, top, 400, 15);
    label->SetCaption(caption);
    return label;
}

void MainWindow::CommandDone(TObject* sender) noexcept
{
    // Opening a submenu is a command too, but changes no record.
    if (static_cast<TMenuItem*>(sender)->GetCount() > 0)
        return;
    try {
        LoadDevices();
    } catch (...) {
        HandleCurrentException(this);
    }
}

void MainWindow::LoadDevices()
{
    fDevices->Load(fHost->GetDatabase(), fHost->GetSettings().DeviceListSql);
    fDevicesLabel->SetCaption(FormatText(L"Devices (%d)", fDevices->GetRowCount()));
}

void MainWindow::LoadReports(TObject*)
{
    fReports->Load(fHost->GetDatabase(), kReportListSql, {fDevices->GetSelectedId()});
}

void MainWindow::LoadValues(TObject*)
{
    fValues->Load(fHost->GetDatabase(), kMeasuredValueListSql, {fReports->GetSelectedId()});
}

void MainWindow::Exit(TObject*)
{
    Close();
}

} // namespace DevHost
