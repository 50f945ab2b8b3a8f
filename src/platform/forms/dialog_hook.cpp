#include "platform/forms/dialog_hook.h"

namespace System {
namespace {

DialogHook gHook;

} // namespace

DialogHook SetDialogHook(DialogHook hook)
{
    return std::exchange(gHook, std::move(hook));
}

int OfferToDialogHook(Dialog dialog)
{
    // A copy, because the hook may install another.
    if (const DialogHook hook = gHook)
        hook(dialog);
    return dialog.result;
}

} // namespace System
