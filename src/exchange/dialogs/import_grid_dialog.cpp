#include "exchange/dialogs/import_grid_dialog.h"

#include "addin/dialogs/options_dialog.h"
#include "addin/texts.h"
#include "addin/utility_add_in.h"
#include "exchange/dialogs/filter_dialog.h"
#include "host/form_creator.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/scope_exit.h"
#include "settings/environment/language.h"

namespace CVAPP {

namespace {

struct Column {
    const wchar_t* name;
    const wchar_t* field;
    const wchar_t* textKey;
};

constexpr Column kColumns[] = {
    {L"fcxGrid_DBDBTableViewColumn_Procedure", L"ProcedureName", L"IDS_DSG_Specification"},
    {L"fcxGrid_DBDBTableViewColumn_CustNb", L"CustomerNumber", L"IDS_DSG_Cust_No"},
    {L"fcxGrid_DBDBTableViewColumn_CustName", L"Name", L"IDS_DSG_Cust_Name"},
    {L"fcxGrid_DBDBTableViewColumn_IDNb", L"IDNumber", L"IDS_DSG_Dev_No"},
    {L"fcxGrid_DBDBTableViewColumn_DevKind", L"DeviceDescription", L"IDS_DSG_Dev_Kind"},
    {L"fcxGrid_DBDBTableViewColumn_DevType", L"Type", L"IDS_DSG_Dev_Type"},
    {L"fcxGrid_DBDBTableViewColumn_DevManu", L"Manufacturer", L"IDS_DSG_Dev_Manufacturer"},
    {L"fcxGrid_DBDBTableViewColumn_Departement", L"Location", L"IDS_DSG_Dev_Departement"},
    {L"fcxGrid_DBDBTableViewColumn_TestNb", L"TestNumber", L"IDS_DSG_Test_No"},
    {L"fcxGrid_DBDBTableViewColumn_TestDate", L"TestDate", L"IDS_DSG_TestDate"},
    {L"fcxGrid_DBDBTableViewColumn_TestResult", L"TestResult", L"IDS_DSG_TestResult"},
    {L"fcxGrid_DBDBTableViewColumn_Remark", L"Remark", L"IDS_DSG_Remark"},
    {L"fcxGrid_DBDBTableViewColumn_TestingPerson", L"TestingPerson", L"IDS_DSG_TestingPerson"},
    {L"fcxGrid_DBDBTableViewColumn_TestDev", L"DravimorIDString", L"IDS_DSG_DravimorIDString"},
    {L"fcxGrid_DBDBTableViewColumn_TesterSerNb", L"TesterSerialNumber", L"IDS_DSG_TesterSerialNumber"},
};

constexpr std::pair<const wchar_t*, const wchar_t*> kMenuTexts[] = {
    {L"DoImportSelectedData", L"IDS_ImportSelected"},
    {L"ChooseTestPerson", L"IDS_AssignTestingPerson"},
    {L"ChosseTesPersonforselectedData", L"IDS_ForSelectedData"},
    {L"ChosseTesPersonforAllData", L"IDS_ForAllData"},
    {L"Prfmittelzuordnen1", L"IDS_AssignTestEquipment"},
    {L"TestDevforSelectedData", L"IDS_ForSelectedData"},
    {L"TestDevForAllData", L"IDS_ForAllData"},
    {L"Arbeitsmitteltypzuordnen1", L"IDS_AssignDeviceType"},
    {L"TypeforSelectedData", L"IDS_ForSelectedData"},
    {L"TypeForAllData", L"IDS_ForAllData"},
};

/// The key that the test's header has, without moving to its record: this runs while the grid paints.
CTestKey KeyOfRecord(const TDataSet& tests, int record)
{
    const auto text = [&](const wchar_t* field) { return tests.FieldByName(field)->GetTextAt(record); };
    const Variant date = tests.FieldByName(L"TestDate")->GetValueAt(record);
    return {CDeviceKey(text(L"IDNumber"), text(L"CustomerNumber")), StrToIntDef(text(L"TestNumber"), 0),
            date.Type() == varDate ? VarToDateTime(date) : TDateTime()};
}

} // namespace

DEFINE_CLASS(TDLG_ReadDBGrid)
{
    PUBLISH_FIELD(fB_ImpotOption);
    PUBLISH_FIELD(cxDBNavigator);
    PUBLISH_FIELD(fBtn_CountRecords);
    PUBLISH_FIELD(fcxGrid_DBDBTableView);
    PUBLISH_FIELD(fPnl_Filter);
    PUBLISH_FIELD(fLbl_Filter);
    PUBLISH_FIELD(fB_ClearFilter);
    PUBLISH_FIELD(fLbl_Remark);
    PUBLISH_FIELD(fMemo_Remark);
    PUBLISH_FIELD(fB_RemarkPart);
    PUBLISH_FIELD(fB_StartImport);
    PUBLISH_FIELD(fB_Close);
    PUBLISH_FIELD(PopupMenu);
    PUBLISH_FIELD(cxStyle_Header);
    PUBLISH_FIELD(cxStyle_Imported);
    PUBLISH_FIELD(cxLocalizer);
    PUBLISH_FIELD(SQLiteUniProvider);
    PUBLISH_FIELD(UniConnection);
    PUBLISH_FIELD(UniQuery);
    PUBLISH_FIELD(UniQueryCheck);
    PUBLISH_FIELD(UniQueryGrid);
    PUBLISH_FIELD(DataSourceGrid);
    PUBLISH_METHOD(fB_ImpotOptionClick);
    PUBLISH_METHOD(fSpeedButton_FilterClick);
    PUBLISH_METHOD(fBtn_CountRecordsClick);
    PUBLISH_METHOD(fB_ClearFilterClick);
    PUBLISH_METHOD(fB_RemarkPartClick);
    PUBLISH_METHOD(fB_StartImportClick);
    PUBLISH_METHOD(fB_CloseClick);
    PUBLISH_METHOD(DoImportSelectedDataClick);
    PUBLISH_METHOD(ChosseTesPersonforselectedDataClick);
    PUBLISH_METHOD(ChosseTesPersonforAllDataClick);
    PUBLISH_METHOD(TestDevforSelectedDataClick);
    PUBLISH_METHOD(TestDevForAllDataClick);
    PUBLISH_METHOD(TypeforSelectedDataClick);
    PUBLISH_METHOD(TypeForAllDataClick);
    PUBLISH_METHOD(fcxGrid_DBDBTableViewStylesGetContentStyle);
}

void TDLG_ReadDBGrid::AfterConstruction()
{
    Inherited::AfterConstruction();
    fFile.emplace(*UniConnection, *UniQuery, *UniQueryCheck);
    fImporter.emplace(*fFile, fDatabase);
    SetUpLocalizer();
    SetHelpFile(AWU::ThisAddIn().GetChmHelpFileName());
    SetTexts();
    AddColumns();
    fCurrentTest.SetDataSource(DataSourceGrid);
}

TDLG_ReadDBGrid::~TDLG_ReadDBGrid()
{
    DeleteFile(TDLG_Filter::GetTemporaryFileName());
}

void TDLG_ReadDBGrid::SetUpLocalizer()
{
    constexpr int kGerman = 1031;
    constexpr int kEnglish = 1033;
    cxLocalizer->SetFileName(AWU::ThisAddIn().GetAddInPath() + L"CXLOCALIZATION.ini");
    cxLocalizer->SetActive(true);
    cxLocalizer->SetLocale(BTL::ReadLanguage().Pos(L"en_GB") ? kEnglish : kGerman);
}

void TDLG_ReadDBGrid::SetTexts()
{
    SetCaptions({{this, L"IDS_DataImport"},
                 {fB_ImpotOption, L"IDS_ImportOptions"},
                 {fLbl_Remark, L"IDS_DSG_Remark"},
                 {fB_ClearFilter, L"IDS_ClearFilter"},
                 {fB_StartImport, L"IDS_DoImport"},
                 {fB_Close, L"IDS_Close"}});
    fBtn_CountRecords->SetHint(UiText(L"IDS_CountRecords"));
    fB_RemarkPart->SetHint(UiText(L"IDS_RemarkPartHint"));
    for (const auto& [item, key] : kMenuTexts)
        dynamic_cast<TMenuItem&>(*FindComponent(item)).SetCaption(UiText(key));
}

void TDLG_ReadDBGrid::AddColumns()
{
    for (const auto& [name, field, textKey] : kColumns) {
        auto* column = NewComponent<TGridColumn>(this);
        column->SetName(name);
        column->SetFieldName(field);
        column->SetCaption(UiText(textKey));
        column->SetGrid(fcxGrid_DBDBTableView);
    }
}

// Loading

void TDLG_ReadDBGrid::LoadAndShowImport()
{
    try {
        Load();
    } catch (EProgressException) {
        return;
    } catch (const EDatabaseError& error) {
        MessageDlg(UiText(L"IDS_Ex_ReadTesterFile") + error.Message, mtError, {mbOK});
        return;
    }
    ShowModal();
}

void TDLG_ReadDBGrid::Load()
{
    constexpr int kSteps = 5;
    TDLG_PROGBAR& progress = *fProgress.get();
    progress.PrepareCheckDatabase(kSteps);
    progress.StartProgress();
    const ScopeExit stopProgress([&] { progress.StopProgress(); });
    progress.Step();
    if (!fFile->ConnectTesterDb(fDbPath))
        return;
    if (!fFile->PrepareWorkingCopy([&] { progress.Step(); }))
        return;

    progress.PrepareImportData(kSteps);
    fImporter->LoadFunctionDescriptions();
    progress.Step();
    fImporter->LoadCustomers();
    progress.Step();
    fImporter->LoadDevices();
    progress.Step();
    UniQueryGrid->GetSQL()->SetText(fFile->TestsStatement());
    UniQueryGrid->Execute();
    LabelFields();
    progress.Step();
    DataSourceGrid->SetDataSet(UniQueryGrid);
    // Notes what the tests lack, and finds the values that cannot be read.
    const DisabledControls quiet(*UniQueryGrid);
    fFile->ScanResultHeaders(DataSourceGrid, [](CResultHeader&&) {});
    UniQueryGrid->First();
    progress.Step();
}

/// The filter offers the visible fields, by their labels.
void TDLG_ReadDBGrid::LabelFields()
{
    for (int index = 0; index < UniQueryGrid->GetFieldCount(); ++index)
        UniQueryGrid->GetField(index)->SetVisible(false);
    for (const Column& column : kColumns) {
        TField* field = UniQueryGrid->FieldByName(column.field);
        field->SetVisible(true);
        field->SetDisplayLabel(UiText(column.textKey));
    }
}

void TDLG_ReadDBGrid::ShowRemark()
{
    const TDataSet* tests = fCurrentTest.GetDataSet();
    fRemark = tests ? tests->FieldByName(L"Remark")->GetAsString().Trim() : UnicodeString();
    ShowRemarkPart(0);
}

/// The memo takes a time that grows with the square of a line's length to wrap it: a line of 64 KB kept the grid
/// from answering for seconds, one of a megabyte for minutes. So a long remark is shown in parts of a length that the
/// memo wraps at once, and "…" marks where a part goes on. The parts count the remark's own characters, before the
/// memo gives each line break the two that it needs.
void TDLG_ReadDBGrid::ShowRemarkPart(int part)
{
    constexpr int kPartLength = 4000;
    const int parts = std::max((fRemark.Length() + kPartLength - 1) / kPartLength, 1);
    fRemarkPart = part % parts;
    const int start = fRemarkPart * kPartLength + 1;
    UnicodeString text = fRemark.SubString(start, kPartLength);
    // The line break that a part cut in two is the end of the part before.
    if (start > 1 && fRemark[start - 1] == L'\r' && text.SubString(1, 1) == L"\n")
        text.Delete(1, 1);
    if (fRemarkPart > 0)
        text = L"\u2026" + text;
    if (fRemarkPart + 1 < parts)
        text += L"\u2026";
    fMemo_Remark->SetText(text);
    // Also where the text is that of the test before, whose remark the user may have scrolled.
    fMemo_Remark->SetSelStart(0);
    fMemo_Remark->Perform(WM_VSCROLL, SB_TOP);
    fB_RemarkPart->SetCaption(FormatText(UiText(L"IDS_RemarkPart").c_str(), fRemarkPart + 1, parts));
    fB_RemarkPart->SetVisible(parts > 1);
}

void TDLG_ReadDBGrid::fB_RemarkPartClick(TObject*)
{
    ShowRemarkPart(fRemarkPart + 1);
    fcxGrid_DBDBTableView->SetFocus();
}

// Importing

bool TDLG_ReadDBGrid::CheckGridHasData() const
{
    if (fcxGrid_DBDBTableView->GetRowCount() > 0)
        return true;
    // Not "no data": that would tell the user that the file holds no tests.
    const int inFile = UniQueryGrid->GetUnfilteredRecordCount();
    MessageDlg(inFile > 0 ? FormatText(UiText(L"IDS_FilterHidesAll").c_str(), inFile) : UiText(L"IDS_No_Data"),
               mtInformation, {mbOK});
    return false;
}

/// All that pass the filter, in the file's order.
CHeaderList TDLG_ReadDBGrid::CollectAllHeaders()
{
    const DisabledControls quiet(*UniQueryGrid);
    const int current = UniQueryGrid->GetRecordIndex();
    CHeaderList headers = fFile->ReadResultHeaders(DataSourceGrid);
    UniQueryGrid->SetRecordIndex(current);
    return headers;
}

CHeaderList TDLG_ReadDBGrid::CollectSelectedHeaders() const
{
    return TesterFile::ReadResultHeaders(*UniQueryGrid, fcxGrid_DBDBTableView->GetSelectedRecords());
}

void TDLG_ReadDBGrid::ImportHeaders(const CHeaderList& headers)
{
    {
        SetImporting(true);
        const ScopeExit idle([&] { SetImporting(false); });
        fImporter->ImportHeaders(headers, *fProgress.get());
    }
    cxDBNavigator->Press(nbRefresh);
}

/// A run handles messages, so the user could otherwise start another, correct its rows or close the dialog under it.
/// The button that started it loses the focus when it is disabled, and gets it back at the end, so that the keyboard
/// goes on from where it was.
void TDLG_ReadDBGrid::SetImporting(bool importing)
{
    fImporting = importing;
    if (importing)
        fFocusBeforeRun = GetActiveControl();
    for (TControl* control : std::initializer_list<TControl*>{fB_ImpotOption, cxDBNavigator, fB_StartImport, fB_Close})
        control->SetEnabled(!importing);
    for (TMenuItem* item : PopupMenu->GetItems()->GetItems()) {
        item->SetEnabled(!importing);
        for (TMenuItem* subItem : item->GetItems())
            subItem->SetEnabled(!importing);
    }
    if (importing || GetActiveControl())
        return; // The user has put the focus somewhere during the run.
    for (TWinControl* control : {fFocusBeforeRun, static_cast<TWinControl*>(fcxGrid_DBDBTableView)}) {
        if (control && control->CanFocus()) {
            SetActiveControl(control);
            return;
        }
    }
}

void TDLG_ReadDBGrid::Dispatch(TMessage& message)
{
    if (message.Msg != WM_CLOSE || !fImporting)
        Inherited::Dispatch(message);
}

void TDLG_ReadDBGrid::fB_StartImportClick(TObject*)
{
    ImportHeaders(CheckGridHasData() ? CollectAllHeaders() : CHeaderList());
}

void TDLG_ReadDBGrid::DoImportSelectedDataClick(TObject*)
{
    const CHeaderList headers = CollectSelectedHeaders();
    // A run without tests ends in silence, and the user would not know why nothing became of the command.
    if (headers.empty() && CheckGridHasData())
        Importer::ShowNoneImported();
    ImportHeaders(headers);
}

void TDLG_ReadDBGrid::fcxGrid_DBDBTableViewStylesGetContentStyle(TObject*, int record, TGridStyle*& style)
{
    if (fImporter->IsImported(KeyOfRecord(*UniQueryGrid, record)))
        style = cxStyle_Imported;
}

// Correcting

void TDLG_ReadDBGrid::Correct(Correction correction, const CHeaderList& tests)
{
    if (!CheckGridHasData())
        return;
    try {
        if (!(Corrections(*fFile, fDatabase).*correction)(tests))
            return;
    } catch (const Exception& error) {
        MessageDlg(UiText(L"IDS_Ex_Correction") + error.Message, mtError, {mbOK});
    }
    if (correction == &Corrections::AssignDeviceType)
        fImporter->LoadDevices();
    UniQueryGrid->Refresh();
}

void TDLG_ReadDBGrid::ChosseTesPersonforselectedDataClick(TObject*)
{
    Correct(&Corrections::AssignTestingPerson, CollectSelectedHeaders());
}

void TDLG_ReadDBGrid::ChosseTesPersonforAllDataClick(TObject*)
{
    Correct(&Corrections::AssignTestingPerson, CollectAllHeaders());
}

void TDLG_ReadDBGrid::TestDevforSelectedDataClick(TObject*)
{
    Correct(&Corrections::AssignTestEquipment, CollectSelectedHeaders());
}

void TDLG_ReadDBGrid::TestDevForAllDataClick(TObject*)
{
    Correct(&Corrections::AssignTestEquipment, CollectAllHeaders());
}

void TDLG_ReadDBGrid::TypeforSelectedDataClick(TObject*)
{
    Correct(&Corrections::AssignDeviceType, CollectSelectedHeaders());
}

void TDLG_ReadDBGrid::TypeForAllDataClick(TObject*)
{
    Correct(&Corrections::AssignDeviceType, CollectAllHeaders());
}

// The other buttons

void TDLG_ReadDBGrid::fB_ImpotOptionClick(TObject*)
{
    AWE::GAuto_FormPtr<TDLG_PREFS>()->Execute();
}

void TDLG_ReadDBGrid::SetFilter(const FilterConditions& conditions)
{
    UniQueryGrid->SetFilter(CompileFilter(conditions, *UniQueryGrid));
    fFilter = conditions;
    const UnicodeString text = UiText(L"IDS_FilterShown") + DescribeFilter(conditions, *UniQueryGrid);
    fLbl_Filter->SetCaption(text);
    fLbl_Filter->SetHint(text); // The whole filter, where the bar is too short for it.
    fPnl_Filter->SetVisible(!conditions.empty());
    cxDBNavigator->SetFiltered(!conditions.empty());
    fcxGrid_DBDBTableViewDataControllerFilterChanged(this);
}

void TDLG_ReadDBGrid::fB_ClearFilterClick(TObject*)
{
    SetFilter({});
    // The filter dialog would otherwise offer the cleared filter as the one that is applied.
    DeleteFile(TDLG_Filter::GetTemporaryFileName());
    fcxGrid_DBDBTableView->SetFocus();
}

void TDLG_ReadDBGrid::fSpeedButton_FilterClick(TObject*)
{
    AWE::GAuto_FormPtr<TDLG_Filter>()->Execute(this);
}

void TDLG_ReadDBGrid::fcxGrid_DBDBTableViewDataControllerFilterChanged(TObject*)
{
    fcxGrid_DBDBTableView->Refresh();
}

void TDLG_ReadDBGrid::fBtn_CountRecordsClick(TObject*)
{
    const int shown = UniQueryGrid->GetRecordCount();
    const UnicodeString count = fFilter.empty() ? IntToStr(shown)
                                                : FormatText(UiText(L"IDS_DataSetCountOf").c_str(), shown,
                                                             UniQueryGrid->GetUnfilteredRecordCount());
    MessageDlg(UiText(L"IDS_DataSetCount") + count, mtCustom, {mbOK});
}

void TDLG_ReadDBGrid::fB_CloseClick(TObject*)
{
    Close();
}

} // namespace CVAPP
