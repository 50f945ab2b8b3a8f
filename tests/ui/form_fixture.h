#pragma once

#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "support/controls.h"
#include "support/dialogs.h"
#include "support/environment.h"
#include "support/printers.h"

/// An empty form to put controls on.
class FormFixture : public testing::Test {
protected:
    template <typename Control>
    Control* Add(int left = 10, int top = 5, int width = 100, int height = 21)
    {
        auto* control = NewComponent<Control>(form.get());
        control->SetBounds(left, top, width, height);
        control->SetParent(form.get());
        return control;
    }

    LibraryTexts texts;
    std::unique_ptr<TForm> form = MakeComponent<TForm>(nullptr);
};

/// The smallest rectangle around the pixels of a colour; empty when there are none.
inline TRect AreaOf(const TBitmap& bitmap, std::uint32_t rgb)
{
    TRect area;
    int index = 0;
    for (const std::uint32_t pixel : bitmap.GetPixels()) {
        const TRect dot = Bounds(index % bitmap.GetWidth(), index / bitmap.GetWidth(), 1, 1);
        if ((pixel & 0xFFFFFF) == rgb)
            UnionRect(&area, &area, &dot);
        ++index;
    }
    return area;
}
