#pragma once

#include "platform/forms/controls/win_control.h"
#include "platform/rtl/string_list.h"

namespace System {

/// OnChange is raised by every change of the text, also by one that code makes while there is no window.
class FRAMEWORK_API TCustomEdit : public TWinControl {
    DECLARE_CLASS(TCustomEdit, TWinControl)

    explicit TCustomEdit(TComponent* owner);

    TBorderStyle GetBorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle style) { SetWindowOption(fBorderStyle, style); }
    bool GetReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool readOnly);
    /// Limits what the user types; 0 is no limit.
    int GetMaxLength() const { return fMaxLength; }
    void SetMaxLength(int length);
    bool GetNumbersOnly() const { return fNumbersOnly; }
    void SetNumbersOnly(bool only) { SetWindowOption(fNumbersOnly, only); }
    /// Whether the user has changed the text since code last set it.
    bool GetModified() const { return fModified; }
    void SetModified(bool modified) { fModified = modified; }

    /// Positions count from 0. Setting the start selects nothing.
    int GetSelStart() const { return GetSelection().start; }
    void SetSelStart(int start) { Select(start, start); }
    int GetSelLength() const;
    void SetSelLength(int length) { Select(GetSelStart(), GetSelStart() + length); }
    virtual UnicodeString GetSelText() const;
    void SetSelText(const UnicodeString& text);
    void SelectAll() { Select(0, GetText().Length()); }
    virtual void Clear() { SetText({}); }

    TNotifyEvent OnChange;

protected:
    virtual void Change() { OnChange(this); }
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void SaveWindowState() override;
    bool WindowHoldsText() const override { return true; }
    void TextChanged(const UnicodeString& text) override;
    void Command(WORD code) override;
    void EnteredByKeyboard() override { SelectAll(); }

    template <typename T>
    void SetWindowOption(T& member, T value)
    {
        if (std::exchange(member, value) != value)
            RecreateWnd();
    }
    /// Runs an action whose changes to the window's text are not the user's, and raises no event for them.
    void Silently(const std::function<void()>& action);
    /// Announces a change that code has made.
    void ChangedByCode();

private:
    struct Selection {
        int start = 0;
        int end = 0;
    };
    Selection GetSelection() const;
    void Select(int start, int end);

    Selection fSelection;
    int fMaxLength = 0;
    TBorderStyle fBorderStyle = bsSingle;
    bool fReadOnly = false;
    bool fNumbersOnly = false;
    bool fModified = false;
    bool fSilent = false;
};

class FRAMEWORK_API TEdit : public TCustomEdit {
    DECLARE_CLASS(TEdit, TCustomEdit)
    using TCustomEdit::TCustomEdit;
};

/// The base of edits that check their own input. It has no input masks.
class FRAMEWORK_API TMaskEdit : public TCustomEdit {
    DECLARE_CLASS(TMaskEdit, TCustomEdit)
    using TCustomEdit::TCustomEdit;
};

PUBLISHED_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

/// An edit of several lines. Its text has CR LF as line break, whatever it was given.
class FRAMEWORK_API TMemo : public TCustomEdit {
    DECLARE_CLASS(TMemo, TCustomEdit)

    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    /// The text, split at its line breaks; word wrap does not count.
    TStrings* GetLines() const { return fLines.get(); }
    void SetLines(const TStrings* lines) { fLines->Assign(lines); }
    TAlignment GetAlignment() const { return fAlignment; }
    void SetAlignment(TAlignment alignment) { SetWindowOption(fAlignment, alignment); }
    TScrollStyle GetScrollBars() const { return fScrollBars; }
    void SetScrollBars(TScrollStyle bars) { SetWindowOption(fScrollBars, bars); }
    bool GetWordWrap() const { return fWordWrap; }
    void SetWordWrap(bool wrap) { SetWindowOption(fWordWrap, wrap); }
    /// Whether Enter starts a line. When it does not, or the memo is read-only, Enter is the form's.
    bool GetWantReturns() const { return fWantReturns; }
    void SetWantReturns(bool want) { fWantReturns = want; }
    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void TextChanged(const UnicodeString& text) override;
    bool WantsKey(WORD key) const override;
    void EnteredByKeyboard() override {}
    /// For GetLines()->LoadFromStream(): true when the memo has taken the stream as a document of its own format.
    virtual bool LoadDocument(TStream* /*stream*/) { return false; }

private:
    class Lines;

    std::unique_ptr<TStrings> fLines;
    TAlignment fAlignment = taLeftJustify;
    TScrollStyle fScrollBars = ssNone;
    bool fWordWrap = true;
    bool fWantReturns = true;
};

/// A memo whose GetLines()->LoadFromFile() and LoadFromStream() read rich text. Other files are shown as plain text.
class FRAMEWORK_API TRichEdit : public TMemo {
    DECLARE_CLASS(TRichEdit, TMemo)

    using TMemo::TMemo;
    /// When on, rich text is loaded as its source.
    bool GetPlainText() const { return fPlainText; }
    void SetPlainText(bool plain) { fPlainText = plain; }
    UnicodeString GetSelText() const override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void SaveWindowState() override;
    void TextChanged(const UnicodeString& text) override;
    void FontChanged() override;
    void ColorChanged() override;
    bool LoadDocument(TStream* stream) override;

private:
    void ApplyColors();
    void StreamIn();

    std::string fDocument; // Rich text; empty while the control holds plain text.
    bool fPlainText = false;
};

} // namespace System
