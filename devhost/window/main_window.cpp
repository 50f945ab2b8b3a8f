/*
 * Builds the host's window and keeps its three lists in step. Loading the devices raises their
 * selection event, which loads the reports of the selected device, which in the same way loads the
 * values of the selected report. The chain starts in Attach and again after each menu command that
 * is not a submenu, so the lists show what the command changed. Until Attach has run, the window
 * has no host and no controls.
 */
#include "devhost/window/main_window.h"

#include "devhost/window/layout.h"
#include "platform/rtl/format.h"

namespace DevHost {

DEFINE_CLASS(MainWindow) {}

MainWindow::~MainWindow()
{
    // The menu bar belongs to the host, which outlives the window, so its handler must not go on
    // pointing here. There is no host when Attach was never called.
    if (fHost)
        fHost->GetMenuBar().OnCommandDone = nullptr;
}

void MainWindow::Attach(Host& host)
{
    fHost = &host;
    SetCaption(L"Kalvoran development host - " + host.GetSettings().DataFolder);

    // The window owns this menu, although it is shown within the host's menu bar.
    fFileMenu = MakeComponent<TMenuItem>(nullptr);
    fFileMenu->SetCaption(L"&File");
    AddMenuItem(*fFileMenu, L"E&xit")->OnClick = Bind<&MainWindow::Exit>(this);
    host.GetMenuBar().GetMenu().GetItems()->Insert(0, fFileMenu.get());
    host.GetMenuBar().OnCommandDone = Bind<&MainWindow::CommandDone>(this);
    SetMenu(&host.GetMenuBar().GetMenu());
    // Set before the controls are placed, because those anchored to the right or bottom keep their
    // distance from the edges. The lists leave a margin of 10: 10 + 860 + 10 is 880, and the
    // lowest one ends at 504 + 182 = 686 of 696.
    SetMinimumClientSize(*this, 880, 696);

    AddLabel(L"Add-ins", {akLeft, akTop}, 8);
    fAddIns = AddControl<TStringGrid>(*this, {akLeft, akTop, akRight}, 10, 26, 764, 52);
    fOptions = AddButton(L"&Options...", 26, Bind<&MainWindow::ShowOptions>(this));
    fHelp = AddButton(L"&Help", 53, Bind<&MainWindow::ShowHelp>(this));
    // Needs the grid and both buttons, which it fills and enables.
    ListAddIn();

    // The two lower lists keep their height and move with the bottom edge; the device list takes
    // up the rest.
    const TAnchors bottom{akLeft, akRight, akBottom};
    fDevicesLabel = AddLabel(L"Devices", {akLeft, akTop}, 84);
    fDevices = AddControl<TableView>(*this, {akLeft, akTop, akRight, akBottom}, 10, 102, 860, 250);
    AddLabel(L"Test reports of the selected device", {akLeft, akBottom}, 360);
    fReports = AddControl<TableView>(*this, bottom, 10, 378, 860, 100);
    AddLabel(L"Measured values of the selected report", {akLeft, akBottom}, 486);
    fValues = AddControl<TableView>(*this, bottom, 10, 504, 860, 182);

    // Both handlers are set, and all three lists made, before the first load, since that load
    // already runs the whole chain.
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

TButton* MainWindow::AddButton(const UnicodeString& caption, int top, TNotifyEvent click)
{
    auto* button = AddControl<TButton>(*this, {akTop, akRight}, 784, top, 86, 25);
    button->SetCaption(caption);
    button->OnClick = click;
    return button;
}

void MainWindow::ListAddIn()
{
    const AddInListing addIn = fHost->ListAddIn();
    const std::pair<const wchar_t*, UnicodeString> columns[] = {
        {L"Add-in", addIn.Caption},
        {L"Version", addIn.VersionText},
        {L"Version number", FormatText(L"%lld", addIn.VersionNo)},
    };
    // One width for each column. They add up to 760, which leaves 2 pixels on each side of the
    // 764.
    constexpr int kWidths[] = {300, 260, 200}; // Together as wide as the list within its frame.
    fAddIns->SetOptions({goRowSelect});
    fAddIns->SetColCount(std::ssize(columns));
    fAddIns->SetRowCount(2);
    fAddIns->SetFixedCols(0);
    for (int column = 0; const auto& [head, text] : columns) {
        fAddIns->SetCell(column, 0, head);
        fAddIns->SetCell(column, 1, text);
        fAddIns->SetColWidth(column, Scaled(kWidths[column]));
        ++column;
    }
    fOptions->SetEnabled(addIn.HasOptions);
    fHelp->SetEnabled(addIn.HasHelp);
}

void MainWindow::ShowOptions(TObject*)
{
    try {
        fHost->ShowAddInOptions();
    } catch (...) {
        HandleCurrentException(this);
    }
}

void MainWindow::ShowHelp(TObject*)
{
    try {
        fHost->ShowAddInHelp();
    } catch (...) {
        HandleCurrentException(this);
    }
}

// The sender must be a menu item, as the cast is not checked. An exception that left this function
// would end the program, so a failed load is reported here.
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
    // The query runs even when no device is selected, with 0 as the id, so the reports of the
    // device shown before do not stay.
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
