#pragma once

#include "ui/progress/progress_dialog.h"
#include "ui/progress/progress_exception.h"

namespace CVAPP {

/// The modeless progress window of import and export. Prepare a phase, start, step, and stop at the end.
class TDLG_PROGBAR : public TProgressDLG {
    DECLARE_CLASS(TDLG_PROGBAR, TProgressDLG)

    using TProgressDLG::TProgressDLG;
    void AfterConstruction() override;

    // Each names a phase of so many steps, and forgets an earlier cancel.
    void PrepareCheckDatabase(int steps) { PreparePhase(steps, L"IDS_ImportData", L"IDS_CheckDatabase"); }
    void PrepareImportData(int steps) { PreparePhase(steps, L"IDS_ImportData", L"IDS_PrepareImportData"); }
    void PrepareTransferToDBase(int steps) { PreparePhase(steps, L"IDS_ImportData", L"IDS_TransferToDBase"); }
    void PrepareExportData(int steps) { PreparePhase(steps, L"IDS_ExportData", L"IDS_PrepareExportData"); }
    void PrepareExportToDBase(int steps) { PreparePhase(steps, L"IDS_ExportData", L"IDS_ExportToDBase"); }

    void StartProgress();
    /// Handles the waiting messages, and throws EProgressException once the user has cancelled.
    void Step();
    /// For steps that take less time than showing them: in a long phase they are taken together, 25 times a second.
    void QuickStep();
    void StopProgress() { Stop(); }

private:
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

    TLabel* FLabel0 = nullptr;
    TLabel* FLabel3 = nullptr;
    int fUnshownSteps = 0;
    ULONGLONG fLastShown = 0;

    void PreparePhase(int steps, const wchar_t* phaseKey, const wchar_t* stepKey);
};

} // namespace CVAPP
