#pragma once

#include "platform/forms/controls/control.h"

namespace System {

/// With a black pen, pmNotXor inverts what lies under the line.
PUBLISHED_ENUM(TPenMode, pmCopy, pmNotXor)

/// Starts black and one pixel wide, which is also what the width 0 gives.
class FRAMEWORK_API TPen : public TPersistent {
    DECLARE_CLASS(TPen, TPersistent)

    TColor GetColor() const { return fColor; }
    void SetColor(TColor color) { fColor = color; }
    int GetWidth() const { return fWidth; }
    void SetWidth(int width) { fWidth = width; }
    TPenMode GetMode() const { return fMode; }
    void SetMode(TPenMode mode) { fMode = mode; }

private:
    TColor fColor = clBlack;
    int fWidth = 1;
    TPenMode fMode = pmCopy;
};

/// A rectangle. A change of its pen or brush shows when it is painted next.
class FRAMEWORK_API TShape : public TGraphicControl {
    DECLARE_CLASS(TShape, TGraphicControl)

    explicit TShape(TComponent* owner);
    TPen* GetPen() { return &fPen; }
    TBrush* GetBrush() { return &fFill; }

protected:
    void Paint() override;

private:
    TPen fPen;
    TBrush fFill;
};

} // namespace System
