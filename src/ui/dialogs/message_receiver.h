#pragma once

#include "platform/forms/form.h"

struct TWMCopyData {
    HWND From = nullptr;
    const COPYDATASTRUCT* CopyDataStruct = nullptr;
    LRESULT Result = 0;
};

using FPtr_CopyData = Closure<int(const UnicodeString& text)>;

/// A window that is never shown, and receives the UTF-16 texts that any process sends it with WM_COPYDATA.
class BTL_API TBTL_MessageReceiverDLG : public TForm {
    DECLARE_CLASS(TBTL_MessageReceiverDLG, TForm)

    using TForm::TForm;
    void Dispatch(TMessage& message) override;
    void WmCopyData(TWMCopyData& message);

    /// The sender waits for it, and gets its result.
    FPtr_CopyData OnCopyData;
};

extern BTL_API TBTL_MessageReceiverDLG* BTL_MessageReceiverDLG;
