#pragma once

#include "platform/forms/controls/win_control.h"

namespace System {

/// Plays a silent AVI file.
class FRAMEWORK_API TAnimate : public TWinControl {
    DECLARE_CLASS(TAnimate, TWinControl)

    explicit TAnimate(TComponent* owner);

    UnicodeString GetFileName() const { return fFileName; }
    /// A file that does not exist shows nothing; one that is no AVI file raises EInvalidOperation.
    void SetFileName(const UnicodeString& fileName);
    /// On at first: the size is that of the frames, whatever is set.
    bool GetAutoSize() const { return fAutoSize; }
    void SetAutoSize(bool autoSize);
    bool GetCenter() const { return fCenter; }
    void SetCenter(bool center) { SetWindowOption(fCenter, center); }
    bool GetTransparent() const { return fTransparent; }
    void SetTransparent(bool transparent) { SetWindowOption(fTransparent, transparent); }

    // These count from the next start. Frames count from 1; 0 is the last frame, and endless repetition.

    int GetRepetitions() const { return fRepetitions; }
    void SetRepetitions(int count) { fRepetitions = count; }
    int GetStartFrame() const { return fStartFrame; }
    void SetStartFrame(int frame) { fStartFrame = frame; }
    int GetStopFrame() const { return fStopFrame; }
    void SetStopFrame(int frame) { fStopFrame = frame; }

    bool GetActive() const { return fActive; }
    void SetActive(bool active);

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void SetWindowOption(bool& option, bool value);
    void PlayOrStop();

    UnicodeString fFileName;
    std::optional<SIZE> fFrameSize;
    int fRepetitions = 0;
    int fStartFrame = 1;
    int fStopFrame = 0;
    bool fAutoSize = true;
    bool fCenter = true;
    bool fTransparent = true;
    bool fActive = false;
};

} // namespace System
