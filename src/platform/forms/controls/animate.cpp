#include "platform/forms/controls/animate.h"

#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"

namespace System {
namespace {

SIZE ReadFrameSize(const UnicodeString& fileName)
{
    struct {
        char riff[8];
        char type[4];
        char list[12];
        char chunk[8];
        DWORD timing[8];
        SIZE frame;
    } header{};
    const int read = TFileStream(fileName, fmOpenRead | fmShareDenyNone).Read(&header, sizeof header);
    if (read != sizeof header || std::string_view(header.type, 4) != "AVI " ||
        std::string_view(header.chunk, 4) != "avih")
        throw EInvalidOperation(L"\"" + fileName + L"\" is no AVI file");
    return header.frame;
}

} // namespace

DEFINE_CLASS(TAnimate)
{
    PUBLISH_PROPERTY(FileName);
    PUBLISH_PROPERTY(AutoSize);
    PUBLISH_PROPERTY(Center);
    PUBLISH_PROPERTY(Transparent);
    PUBLISH_PROPERTY(Repetitions);
    PUBLISH_PROPERTY(StartFrame);
    PUBLISH_PROPERTY(StopFrame);
    PUBLISH_PROPERTY(Active);
}

TAnimate::TAnimate(TComponent* owner) : TWinControl(owner)
{
    InitSize(100, 80);
}

void TAnimate::SetFileName(const UnicodeString& fileName)
{
    fFrameSize = FileExists(fileName) ? std::optional(ReadFrameSize(fileName)) : std::nullopt;
    fFileName = fileName;
    SetBoundsRect(GetBoundsRect());
    RecreateWnd();
}

void TAnimate::SetAutoSize(bool autoSize)
{
    fAutoSize = autoSize;
    SetBoundsRect(GetBoundsRect());
}

void TAnimate::SetActive(bool active)
{
    fActive = active;
    PlayOrStop();
}

void TAnimate::SetBounds(int left, int top, int width, int height)
{
    const SIZE size = fAutoSize && fFrameSize ? *fFrameSize : SIZE{width, height};
    TWinControl::SetBounds(left, top, size.cx, size.cy);
}

void TAnimate::SetWindowOption(bool& option, bool value)
{
    if (std::exchange(option, value) != value)
        RecreateWnd();
}

void TAnimate::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = ANIMATE_CLASSW;
    // Without the timer it would play in a thread of its own, and ask for its colours from there.
    params.Style |= ACS_TIMER | (fCenter ? ACS_CENTER : 0) | (fTransparent ? ACS_TRANSPARENT : 0);
}

void TAnimate::CreateWnd()
{
    TWinControl::CreateWnd();
    if (!fFrameSize)
        return;
    if (!Send(ACM_OPENW, 0, reinterpret_cast<LPARAM>(fFileName.c_str())))
        throw EInvalidOperation(L"The animation \"" + fFileName + L"\" cannot be played");
    // Opening has given the window the size of the frames.
    BoundsChanged(GetBoundsRect());
    PlayOrStop();
}

void TAnimate::PlayOrStop()
{
    constexpr int kEndless = -1;
    if (fActive)
        Send(ACM_PLAY, fRepetitions > 0 ? fRepetitions : kEndless,
             MAKELPARAM(std::max(fStartFrame, 1) - 1, std::max(fStopFrame, 0) - 1));
    else
        Send(ACM_STOP);
}

} // namespace System
