#pragma once

#include "platform/forms/controls/win_control.h"

namespace System {

PUBLISHED_ENUM(TBevelCut, bvNone, bvLowered, bvRaised)

/// A container with an optional caption. It starts with a raised outer bevel.
class FRAMEWORK_API TPanel : public TCustomControl {
    DECLARE_CLASS(TPanel, TCustomControl)

    explicit TPanel(TComponent* owner);

    TAlignment GetAlignment() const { return fAlignment; }
    void SetAlignment(TAlignment alignment) { SetAndRepaint(fAlignment, alignment); }
    TBevelCut GetBevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TBevelCut cut) { SetEdge(fBevelOuter, cut); }
    TBevelCut GetBevelInner() const { return fBevelInner; }
    void SetBevelInner(TBevelCut cut) { SetEdge(fBevelInner, cut); }
    int GetBevelWidth() const { return fBevelWidth; }
    void SetBevelWidth(int width) { SetEdge(fBevelWidth, width); }
    /// The space between the two bevels, which aligned children leave free.
    int GetBorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int width) { SetEdge(fBorderWidth, width); }
    TBorderStyle GetBorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

protected:
    void CreateParams(TCreateParams& params) override;
    TRect GetLayoutRect() const override;
    void Paint() override;

private:
    template <typename T>
    void SetEdge(T& member, T value)
    {
        SetAndRepaint(member, value);
        Realign();
    }
    TRect PaintBevel(TRect rect, TBevelCut cut);

    int fBevelWidth = 1;
    int fBorderWidth = 0;
    TAlignment fAlignment = taCenter;
    TBevelCut fBevelOuter = bvRaised;
    TBevelCut fBevelInner = bvNone;
    TBorderStyle fBorderStyle = bsNone;
};

/// A container with a design of its own, to be placed on forms.
class FRAMEWORK_API TFrame : public TCustomControl {
    DECLARE_CLASS(TFrame, TCustomControl)

    explicit TFrame(TComponent* owner);
    void AfterConstruction() override;
};

} // namespace System
