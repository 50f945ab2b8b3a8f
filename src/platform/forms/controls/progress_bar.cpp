#include "platform/forms/controls/progress_bar.h"

namespace System {

DEFINE_CLASS(TProgressBar)
{
    PUBLISH_PROPERTY(Min);
    PUBLISH_PROPERTY(Max);
    PUBLISH_PROPERTY(Position);
    PUBLISH_PROPERTY(Step);
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner)
{
    InitSize(150, 17);
}

void TProgressBar::SetRange(int min, int max)
{
    fMin = min;
    fMax = max;
    fPosition = std::clamp(fPosition, min, max);
    Send(PBM_SETRANGE32, min, max);
    ShowPosition();
}

void TProgressBar::SetPosition(int position)
{
    fPosition = std::clamp(position, fMin, fMax);
    if (PixelOf(fPosition) != PixelOf(fShownPosition))
        ShowPosition();
}

std::int64_t TProgressBar::PixelOf(int position) const
{
    const std::int64_t range = std::int64_t{fMax} - fMin;
    return range == 0 ? 0 : (std::int64_t{position} - fMin) * GetWidth() / range;
}

void TProgressBar::ShowPosition()
{
    fShownPosition = fPosition;
    Send(PBM_SETPOS, fPosition);
}

void TProgressBar::StepBy(int delta)
{
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{fPosition} + delta, fMin, fMax)));
}

void TProgressBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = PROGRESS_CLASSW;
    params.Style |= PBS_SMOOTH;
}

void TProgressBar::CreateWnd()
{
    TWinControl::CreateWnd();
    SetRange(fMin, fMax);
}

} // namespace System
