#include "ui/dialogs/message_receiver.h"

TBTL_MessageReceiverDLG* BTL_MessageReceiverDLG = nullptr;

DEFINE_CLASS(TBTL_MessageReceiverDLG) {}

void TBTL_MessageReceiverDLG::Dispatch(TMessage& message)
{
    if (message.Msg != WM_COPYDATA)
        return TForm::Dispatch(message);
    TWMCopyData copy{reinterpret_cast<HWND>(message.WParam), reinterpret_cast<const COPYDATASTRUCT*>(message.LParam)};
    WmCopyData(copy);
    message.Result = copy.Result;
}

void TBTL_MessageReceiverDLG::WmCopyData(TWMCopyData& message)
{
    const COPYDATASTRUCT* block = message.CopyDataStruct;
    if (!block)
        return;
    const std::wstring_view units(static_cast<const wchar_t*>(block->lpData),
                                  block->lpData ? block->cbData / sizeof(wchar_t) : 0);
    message.Result = OnCopyData(UnicodeString(units.substr(0, units.find(L'\0'))));
}
