#pragma once

#include "platform/forms/controls/win_control.h"

namespace System {

/// The position always lies within the range, which is 0 to 100 at first.
class FRAMEWORK_API TProgressBar : public TWinControl {
    DECLARE_CLASS(TProgressBar, TWinControl)

    explicit TProgressBar(TComponent* owner);

    int GetMin() const { return fMin; }
    int GetMax() const { return fMax; }
    /// A limit that passes the other takes it along.
    void SetMin(int min) { SetRange(min, std::max(min, fMax)); }
    void SetMax(int max) { SetRange(std::min(fMin, max), max); }
    int GetPosition() const { return fPosition; }
    /// Cheap enough for every step of a long loop: the window hears only of changes that move the bar by a pixel.
    void SetPosition(int position);
    int GetStep() const { return fStep; }
    void SetStep(int step) { fStep = step; }
    void StepIt() { StepBy(fStep); }
    void StepBy(int delta);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void SetRange(int min, int max);
    std::int64_t PixelOf(int position) const;
    void ShowPosition();

    int fMin = 0;
    int fMax = 100;
    int fPosition = 0;
    int fShownPosition = 0;
    int fStep = 10;
};

} // namespace System
