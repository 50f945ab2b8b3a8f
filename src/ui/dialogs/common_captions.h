#pragma once

#include "platform/forms/controls/control.h"
#include "platform/texts/text_service.h"

namespace BTL {

struct CCaptionKey {
    TControl* control;
    const wchar_t* key;
};

/// Takes the captions from the common texts. Without a text service those of the design stay.
inline void SetCommonCaptions(std::initializer_list<CCaptionKey> captions)
{
    if (g_IDS)
        for (const auto& [control, key] : captions)
            control->SetCaption(I18N_Value(L"ids_HK", key));
}

} // namespace BTL
