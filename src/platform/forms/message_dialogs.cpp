/*
 * Builds message and input dialogs as forms whose size follows from measured text and the set of
 * buttons asked for. A derived constructor first places its contents from the top down, then calls
 * Finish with their right and bottom edge, which adds the button row and sizes the form.
 * MessageDlg and InputQuery create such a form, fill in what the constructor does not take, and
 * turn the modal result into their answer. ShowMessageBox takes another path: a dialog hook may
 * answer for it, otherwise Windows shows its own box.
 */
#include "platform/forms/application.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialog_hook.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/modal_scope.h"

namespace System {
namespace {

/// These dialogs stand beside the message box of Windows, and speak its language.
struct Translation {
    const wchar_t* english;
    const wchar_t* german;

    // PRIMARYLANGID drops the regional part, so Austrian or Swiss German also gets the German
    // text. Every other language gets English.
    const wchar_t* Text() const { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? german : english; }
};

struct ButtonKind {
    TMsgDlgBtn button;
    TModalResult result;
    Translation caption;
};

// In the order shown.
constexpr ButtonKind kButtonKinds[] = {{mbYes, mrYes, {L"&Yes", L"&Ja"}},
                                       {mbYesToAll, mrYesToAll, {L"Y&es to All", L"Ja, all&e"}},
                                       {mbNo, mrNo, {L"&No", L"&Nein"}},
                                       {mbNoToAll, mrNoToAll, {L"N&o to All", L"Nein, &keine"}},
                                       {mbOK, mrOk, {L"OK", L"OK"}},
                                       {mbAbort, mrAbort, {L"&Abort", L"&Beenden"}},
                                       {mbRetry, mrRetry, {L"&Retry", L"&Wiederholen"}},
                                       {mbIgnore, mrIgnore, {L"&Ignore", L"&Ignorieren"}},
                                       {mbAll, mrAll, {L"A&ll", L"&Alle"}},
                                       {mbCancel, mrCancel, {L"Cancel", L"Abbrechen"}},
                                       {mbClose, mrClose, {L"&Close", L"&Schließen"}},
                                       {mbHelp, mrNone, {L"&Help", L"&Hilfe"}}};

// The flags only describe the dialog in DescribeDialog. A null icon means that the form shows no
// image and is titled after the application.
struct MessageKind {
    UINT flags;
    const wchar_t* icon;
    Translation title;
};

// By TMsgDlgType.
const MessageKind kMessageKinds[] = {{MB_ICONWARNING, IDI_WARNING, {L"Warning", L"Warnung"}},
                                     {MB_ICONERROR, IDI_ERROR, {L"Error", L"Fehler"}},
                                     {MB_ICONINFORMATION, IDI_INFORMATION, {L"Information", L"Information"}},
                                     {MB_ICONQUESTION, IDI_QUESTION, {L"Confirm", L"Bestätigen"}},
                                     {0, nullptr, {L"", L""}}};

// These measures are unscaled, so each use has to go through Scaled().
constexpr int kMargin = 12;
constexpr int kButtonGap = 6;
constexpr int kWidestText = 440;

/// A text above a row of buttons, laid out in code because both vary.
class TStandardDialog : public TForm {
public:
    explicit TStandardDialog(const UnicodeString& caption) : TForm(nullptr)
    {
        SetCaption(caption);
        SetBorderStyle(bsDialog);
        SetColor(clWindow);
        // The assignment to cbSize also yields the size argument, so the structure is ready before
        // the call reads it. If the call fails, the form keeps the font it had.
        if (NONCLIENTMETRICSW metrics{};
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize = sizeof metrics, &metrics, 0)) {
            GetFont()->SetName(metrics.lfMessageFont.lfFaceName);
            GetFont()->SetHeight(metrics.lfMessageFont.lfHeight);
        }
    }

protected:
    template <typename Control>
    Control* Add(TWinControl* parent)
    {
        auto* control = NewComponent<Control>(this);
        control->SetParent(parent);
        return control;
    }

    TLabel* AddText(const UnicodeString& text, int left)
    {
        // The flags have to match the label's settings below: DT_WORDBREAK goes with word wrap,
        // and DT_NOPREFIX with the accelerator character switched off, which shows an ampersand as
        // itself. If they differed, the measured size would not fit what is drawn.
        const SIZE size =
            GetCanvas()->MeasureText(text, Scaled(kWidestText), DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        auto* label = Add<TLabel>(this);
        label->SetAutoSize(false);
        label->SetWordWrap(true);
        label->SetShowAccelChar(false);
        label->SetCaption(text);
        label->SetBounds(left, Scaled(kMargin), size.cx, size.cy);
        return label;
    }

    /// Adds the buttons below contents that end at `contentEnd`, and sizes the form around both.
    void Finish(TPoint contentEnd, TMsgDlgButtons buttons)
    {
        auto* panel = Add<TPanel>(this);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clBtnFace);
        // Starting one gap below zero cancels the gap counted after the last button. Unscaled, two
        // buttons of 75 give -6 + 81 + 81 = 156.
        int rowWidth = -Scaled(kButtonGap);
        for (const ButtonKind& kind : kButtonKinds)
            if (buttons.Contains(kind.button))
                rowWidth += AddButton(panel, kind, buttons)->GetWidth() + Scaled(kButtonGap);

        // The content's right edge already includes the left margin, while the row still needs
        // one; the right margin is then added to whichever is widest. Unscaled, contents ending at
        // 300 and a row of 156 give max(300, 168, 180) + 12 = 312.
        const int width = std::max<int>({contentEnd.x, rowWidth + Scaled(kMargin), Scaled(180)}) + Scaled(kMargin);
        panel->SetBounds(0, contentEnd.y + Scaled(kMargin), width, Scaled(43));
        // The row is aligned to the right: with a width of 312 and a row of 156 it starts at 144
        // and ends at 300, one margin before the edge.
        for (int left = width - Scaled(kMargin) - rowWidth; TControl * button : panel->GetControls()) {
            button->SetBounds(left, Scaled(9), button->GetWidth(), button->GetHeight());
            left += button->GetWidth() + Scaled(kButtonGap);
        }
        SetClientWidth(width);
        SetClientHeight(panel->GetBoundsRect().bottom);
    }

private:
    TButton* AddButton(TPanel* panel, const ButtonKind& kind, TMsgDlgButtons all)
    {
        // Later entries of the list win, so Escape means Cancel before No, No before Close, and OK
        // if none of them is present. With Yes and No it is No; with Abort, Retry and Ignore no
        // button matches, and none becomes the cancel button.
        TMsgDlgBtn escape = mbOK;
        for (const TMsgDlgBtn stronger : {mbClose, mbNo, mbCancel})
            if (all.Contains(stronger))
                escape = stronger;

        auto* button = Add<TButton>(panel);
        button->SetCaption(kind.caption.Text());
        button->SetWidth(std::max(button->GetWidth(), GetCanvas()->TextWidth(button->GetCaption()) + Scaled(kMargin)));
        button->SetModalResult(kind.result);
        // Add has already put this button on the panel, so the count is 1 just for the first one,
        // which becomes the default.
        button->SetDefault(panel->GetControlCount() == 1);
        button->SetCancel(kind.button == escape);
        if (kind.button == mbHelp)
            button->OnClick = Bind<&TStandardDialog::ShowHelp>(this);
        return button;
    }

    void ShowHelp(TObject*)
    {
        if (Application)
            Application->HelpContext(GetHelpContext());
    }
};

class TMessageDialog : public TStandardDialog {
public:
    TMessageDialog(const UnicodeString& text, const MessageKind& kind, TMsgDlgButtons buttons)
        : TStandardDialog(kind.icon || !Application ? kind.title.Text() : Application->GetTitle()), fMessage(text),
          fFlags(kind.flags)
    {
        // This empty rectangle stands in when there is no icon: its right edge of 0 puts the text
        // one margin from the left, and its height of 0 leaves the text's position alone.
        TRect icon = Bounds(0, Scaled(kMargin), 0, 0);
        if (kind.icon) {
            auto* image = Add<TImage>(this);
            image->SetBounds(Scaled(kMargin), Scaled(kMargin), 0, 0);
            image->SetAutoSize(true);
            // The icon that LoadIconW returns is shared and must not be destroyed, so the picture
            // gets a copy.
            image->GetPicture()->GetIcon()->SetHandle(CopyIcon(LoadIconW(nullptr, kind.icon)));
            icon = image->GetBoundsRect();
        }
        TLabel* label = AddText(text, icon.right + Scaled(kMargin));
        // Text lower than the icon is centred beside it: 15 against 32 moves it down by 8. Taller
        // text stays at the top margin.
        label->SetTop(label->GetTop() + std::max(icon.Height() - label->GetHeight(), 0) / 2);
        Finish({label->GetBoundsRect().right, std::max(icon.bottom, label->GetBoundsRect().bottom)}, buttons);
    }

protected:
    void DescribeDialog(Dialog& dialog) override
    {
        TForm::DescribeDialog(dialog);
        dialog.kind = Dialog::Kind::Message;
        dialog.text = fMessage;
        dialog.flags = fFlags;
    }

private:
    UnicodeString fMessage;
    UINT fFlags;
};

class TInputDialog : public TStandardDialog {
public:
    TInputDialog(const UnicodeString& caption, const UnicodeString& prompt) : TStandardDialog(caption)
    {
        const TLabel* label = AddText(prompt, Scaled(kMargin));
        edit = Add<TEdit>(this);
        edit->SetBounds(label->GetLeft(), label->GetBoundsRect().bottom + Scaled(kButtonGap),
                        std::max(label->GetWidth(), Scaled(280)), Scaled(23));
        Finish({edit->GetBoundsRect().right, edit->GetBoundsRect().bottom}, {mbOK, mbCancel});
    }

    TEdit* edit;
};

} // namespace

TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    // A type above mtCustom is treated as mtCustom, which keeps the index from running past that
    // entry.
    const auto dialog = MakeComponent<TMessageDialog>(text, kMessageKinds[std::min(type, mtCustom)], buttons);
    dialog->SetHelpContext(helpContext);
    return dialog->ShowModal();
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags)
{
    // An answer of 0 from the hook means that it has not answered, and the real box is shown.
    if (const int answer =
            OfferToDialogHook({.kind = Dialog::Kind::Message, .caption = caption, .text = text, .flags = flags}))
        return answer;
    const ModalScope scope(owner);
    return MessageBoxW(owner, text, caption, flags);
}

bool InputQuery(const UnicodeString& caption, const UnicodeString& prompt, UnicodeString& value)
{
    const auto dialog = MakeComponent<TInputDialog>(caption, prompt);
    dialog->edit->SetText(value);
    // On any result but OK the caller's value stays as it was; InputBox relies on this to return
    // its default text.
    if (dialog->ShowModal() != mrOk)
        return false;
    value = dialog->edit->GetText();
    return true;
}

UnicodeString InputBox(const UnicodeString& caption, const UnicodeString& prompt, const UnicodeString& defaultText)
{
    UnicodeString value = defaultText;
    InputQuery(caption, prompt, value);
    return value;
}

} // namespace System
