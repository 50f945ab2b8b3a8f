#pragma once

#include "addin/dialogs/add_in_form.h"
#include "addin/dialogs/progress_dialog.h"
#include "exchange/import/importer.h"
#include "exchange/tester/corrections.h"
#include "host/generated/record_classes.h"
#include "platform/data/controls/data_navigator.h"
#include "platform/data/localizer.h"
#include "platform/data/record_filter.h"

namespace CVAPP {

/// Shows the tests of a tester file, for the user to filter, correct and import. Made for one import command.
class TDLG_ReadDBGrid : public TAddInForm {
    DECLARE_CLASS(TDLG_ReadDBGrid, TAddInForm)

    using TAddInForm::TAddInForm;
    ~TDLG_ReadDBGrid() override;
    void AfterConstruction() override;
    void Dispatch(TMessage& message) override;

    void SetDbPath(const UnicodeString& path) { fDbPath = path; }
    /// Returns when the user has closed the dialog or cancelled the loading, or has been told that the file cannot be
    /// read.
    void LoadAndShowImport();

    TDataSet& GetTests() const { return *UniQueryGrid; }
    /// Shows only the tests that pass the conditions, and says so under the grid; none shows all. Raises EFilterError,
    /// and changes nothing, for conditions that do not suit the tests.
    void SetFilter(const FilterConditions& conditions);
    void fcxGrid_DBDBTableViewDataControllerFilterChanged(TObject* sender);

private:
    using Correction = bool (Corrections::*)(const CHeaderList& tests);

    void SetUpLocalizer();
    void SetTexts();
    void AddColumns();
    void Load();
    void LabelFields();
    void ShowRemark();
    void ShowRemarkPart(int part);

    bool CheckGridHasData() const;
    CHeaderList CollectAllHeaders();
    CHeaderList CollectSelectedHeaders() const;
    void ImportHeaders(const CHeaderList& headers);
    void SetImporting(bool importing);
    void Correct(Correction correction, const CHeaderList& tests);

    void fB_ImpotOptionClick(TObject* sender);
    void fSpeedButton_FilterClick(TObject* sender);
    void fBtn_CountRecordsClick(TObject* sender);
    void fB_ClearFilterClick(TObject* sender);
    void fB_RemarkPartClick(TObject* sender);
    void fB_StartImportClick(TObject* sender);
    void fB_CloseClick(TObject* sender);
    void DoImportSelectedDataClick(TObject* sender);
    void ChosseTesPersonforselectedDataClick(TObject* sender);
    void ChosseTesPersonforAllDataClick(TObject* sender);
    void TestDevforSelectedDataClick(TObject* sender);
    void TestDevForAllDataClick(TObject* sender);
    void TypeforSelectedDataClick(TObject* sender);
    void TypeForAllDataClick(TObject* sender);
    void fcxGrid_DBDBTableViewStylesGetContentStyle(TObject* sender, int record, TGridStyle*& style);

    TButton* fB_ImpotOption = nullptr;
    TDataNavigator* cxDBNavigator = nullptr;
    TButton* fBtn_CountRecords = nullptr;
    TDataGrid* fcxGrid_DBDBTableView = nullptr;
    TPanel* fPnl_Filter = nullptr;
    TLabel* fLbl_Filter = nullptr;
    TButton* fB_ClearFilter = nullptr;
    TLabel* fLbl_Remark = nullptr;
    TMemo* fMemo_Remark = nullptr;
    TButton* fB_RemarkPart = nullptr;
    TButton* fB_StartImport = nullptr;
    TButton* fB_Close = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    TGridStyle* cxStyle_Header = nullptr;
    TGridStyle* cxStyle_Imported = nullptr;
    TLocalizer* cxLocalizer = nullptr;
    TSQLiteUniProvider* SQLiteUniProvider = nullptr;
    TUniConnection* UniConnection = nullptr;
    TUniQuery* UniQuery = nullptr;
    TUniQuery* UniQueryCheck = nullptr;
    TUniQuery* UniQueryGrid = nullptr;
    TDataSource* DataSourceGrid = nullptr;

    UnicodeString fDbPath;
    AW::CRoDatabase fDatabase{0, true};
    BTL::GAuto_FormPtr<TDLG_PROGBAR> fProgress;
    FilterConditions fFilter;
    UnicodeString fRemark; // The current test's, of which the memo shows one part.
    int fRemarkPart = 0;
    // These two need the design's components.
    std::optional<TesterFile> fFile;
    std::optional<Importer> fImporter;
    TDataLink fCurrentTest{[this](TDataEvent) { ShowRemark(); }};
    bool fImporting = false;
    TWinControl* fFocusBeforeRun = nullptr;
};

} // namespace CVAPP
