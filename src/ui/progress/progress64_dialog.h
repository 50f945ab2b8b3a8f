#pragma once

#include "ui/forms/form_creator.h"
#include "ui/progress/progress_form.h"

/// The progress window for counts of 64 bits.
class BTL_API TProgress64DLG : public TCustomProgressDLG {
    DECLARE_CLASS(TProgress64DLG, TForm)

    using TCustomProgressDLG::TCustomProgressDLG;

    // These set up a run. Only the parts that have a content are shown. An empty caption gives the application's title;
    // width 0 keeps the width.

    void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines, int width = 0);
    void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    void DoPrepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                   const UnicodeString& text1, const UnicodeString& text2, bool showLines, int width);
    /// Shows the window, at position 0. With 0 the maximum stays.
    void Start(std::int64_t max = 0);
    void Stop() override;

    std::int64_t getMax() const { return fMax; }
    void setMax(std::int64_t max);
    std::int64_t getPosition() const { return fPosition; }
    /// Moves the position and the bar, and does nothing else.
    void SetProgressBarPosition(std::int64_t position);
    /// Handles the waiting messages, checks for a cancel and raises OnMaxPosition. The next two end with it.
    void PositionChanged();
    void setPosition(std::int64_t position);
    void IncPosition(int delta = 1) override;
    /// Advances by one. In a long run only every `modulo`-th step ends with PositionChanged(); true when this one did.
    bool IncPositionModulo(int modulo);

    /// The window has a close box only together with the cancel button.
    void SetShowCancel(bool show) override;

    bool getShowOk() const { return GetShowOk(); }
    void setShowOk(bool show) { SetShowOk(show); }
    bool getShowCancel() const { return GetShowCancel(); }
    void setShowCancel(bool show) { SetShowCancel(show); }
    void setProgressBar(bool show) { SetProgressBar(show); }
    void setShowText1(bool show) { SetShowText1(show); }
    void setShowText2(bool show) { SetShowText2(show); }
    void setShowLines(bool show) { SetShowLines(show); }
    void setLinesHeight(int height) { SetLinesHeight(height); }
    UnicodeString getText(int index) const { return GetText(index); }
    void setText(int index, const UnicodeString& text) { SetText(index, text); }
    UnicodeString getText1() const { return GetText1(); }
    void setText1(const UnicodeString& text) { SetText1(text); }
    UnicodeString getText2() const { return GetText2(); }
    void setText2(const UnicodeString& text) { SetText2(text); }
    TStrings* getLines() const { return GetLines(); }

    /// The screen coordinate of the top of all dialogs prepared from now on; with 0 they are centred.
    static void SetTop(int top);

    void FormShow(TObject* sender);

    TBevel* Bevel1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;

private:
    static int smTop;

    std::int64_t fMax = 100;
    std::int64_t fPosition = 0;
    std::int64_t fScale = 0; // Units of the position for 1000 steps of the bar; 0 when the bar can count them all.
};

extern BTL_API TProgress64DLG* Progress64DLG;
extern BTL_API BTL::GAuto_FormCreator<TProgress64DLG> gProgress64DLG;

namespace BTL {

/// Owns a progress dialog. While that does not exist, the operations below do nothing.
class BTL_API CProgress64Dialog : public GAuto_FormPtr<TProgress64DLG>, public MProgressOwner {
public:
    explicit CProgress64Dialog(bool createNow = true);

    void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1 = {}, const UnicodeString& text2 = {}, const TStrings* lines = nullptr,
                 int width = 0);
    void Start(std::int64_t max = 0);
    bool IncPositionModulo(int modulo);
    /// Without a dialog, the largest number of 64 bits.
    std::int64_t getPosition() const;
    void setPosition(std::int64_t position);
    /// Without a dialog, the largest number of 32 bits.
    std::int64_t getMax() const;
    void setMax(std::int64_t max);

protected:
    TCustomProgressDLG* ExistingForm() const override { return fForm; }
};

} // namespace BTL
