#include "platform/forms/controls/edits.h"

#include "platform/forms/application.h"
#include "platform/rtl/scope_exit.h"

#include <richedit.h>

namespace System {
namespace {

constexpr std::wstring_view kLineBreak = L"\r\n";

UnicodeString WithWindowsLineBreaks(const UnicodeString& text)
{
    UnicodeString result;
    wchar_t previous = 0;
    for (const wchar_t character : text) {
        if (character == L'\r' || (character == L'\n' && previous != L'\r'))
            result += kLineBreak;
        else if (character != L'\n')
            result += character;
        previous = character;
    }
    return result;
}

DWORD CALLBACK ReadFromView(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* count)
{
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    *count = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), size));
    rest.remove_prefix(*count);
    return 0;
}

DWORD CALLBACK AppendToString(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* count) noexcept
{
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size);
    *count = size;
    return 0;
}

} // namespace

DEFINE_CLASS(TCustomEdit)
{
    PUBLISH_PROPERTY(BorderStyle);
    PUBLISH_PROPERTY(ReadOnly);
    PUBLISH_PROPERTY(MaxLength);
    PUBLISH_PROPERTY(NumbersOnly);
    PUBLISH_EVENT(OnChange);
}

DEFINE_CLASS(TEdit)
{
    PUBLISH_PROPERTY(Text);
}

DEFINE_CLASS(TMaskEdit)
{
    PUBLISH_PROPERTY(Text);
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    InitSize(121, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomEdit::SetReadOnly(bool readOnly)
{
    fReadOnly = readOnly;
    Send(EM_SETREADONLY, readOnly);
}

void TCustomEdit::SetMaxLength(int length)
{
    fMaxLength = std::max(length, 0);
    Send(EM_SETLIMITTEXT, fMaxLength > 0 ? fMaxLength : INT32_MAX - 1);
}

TCustomEdit::Selection TCustomEdit::GetSelection() const
{
    Selection selection = fSelection;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start), reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

void TCustomEdit::Select(int start, int end)
{
    const int length = GetText().Length();
    fSelection.start = std::clamp(start, 0, length);
    fSelection.end = std::clamp(end, fSelection.start, length);
    Send(EM_SETSEL, fSelection.start, fSelection.end);
}

int TCustomEdit::GetSelLength() const
{
    const Selection selection = GetSelection();
    return selection.end - selection.start;
}

UnicodeString TCustomEdit::GetSelText() const
{
    return GetText().SubString(GetSelStart() + 1, GetSelLength());
}

void TCustomEdit::SetSelText(const UnicodeString& text)
{
    Silently([&] { SendMessageW(GetHandle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str())); });
    ChangedByCode();
}

void TCustomEdit::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WinClassName = WC_EDITW;
    params.Style |= ES_AUTOHSCROLL | (fReadOnly ? ES_READONLY : 0) | (fNumbersOnly ? ES_NUMBER : 0);
    if (fBorderStyle != bsNone)
        params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd()
{
    TWinControl::CreateWnd();
    SetMaxLength(fMaxLength);
    Send(EM_SETSEL, fSelection.start, fSelection.end);
}

void TCustomEdit::SaveWindowState()
{
    fSelection = GetSelection();
}

void TCustomEdit::Silently(const std::function<void()>& action)
{
    const ScopedValue silent(fSilent, true);
    action();
}

void TCustomEdit::TextChanged(const UnicodeString& text)
{
    Silently([&] { TWinControl::TextChanged(text); });
    fSelection = {};
    ChangedByCode();
}

void TCustomEdit::ChangedByCode()
{
    fModified = false;
    if (!IsLoading())
        Change();
}

void TCustomEdit::Command(WORD code)
{
    if (code != EN_CHANGE || fSilent)
        return;
    fModified = true;
    Change();
}

/// Keeps the lines that it last split off the memo's text, and splits again when that text has changed.
class TMemo::Lines : public TStrings {
public:
    explicit Lines(TMemo& memo) : fMemo(memo) {}

    int GetCount() const override { return Current().GetCount(); }
    UnicodeString GetString(int index) const override { return Current().GetString(index); }

    void SetString(int index, const UnicodeString& text) override
    {
        Current().SetString(index, text);
        Commit();
    }

    void Insert(int index, const UnicodeString& text) override
    {
        Current().Insert(index, text);
        Commit();
    }

    void Delete(int index) override
    {
        Current().Delete(index);
        Commit();
    }

    void Clear() override
    {
        Current().Clear();
        Commit();
    }

    void LoadFromStream(TStream* stream, const TEncoding* encoding) override
    {
        if (!fMemo.LoadDocument(stream))
            TStrings::LoadFromStream(stream, encoding);
    }

protected:
    void SetUpdateState(bool updating) override
    {
        if (updating) {
            Split();
            return;
        }
        // An update is ended by a scope guard, which must not throw.
        try {
            if (std::exchange(fChangedInUpdate, false))
                Commit();
        } catch (...) {
            HandleCurrentException(&fMemo);
        }
    }

private:
    void Split() const
    {
        if (const UnicodeString text = fMemo.GetText(); text != fSplitText) {
            fLines.SetText(text);
            fSplitText = text;
        }
    }

    TStringList& Current() const
    {
        if (!IsUpdating())
            Split();
        return fLines;
    }

    void Commit()
    {
        if (IsUpdating()) {
            fChangedInUpdate = true;
            return;
        }
        // Only an empty last line needs the break behind it.
        UnicodeString text = WithWindowsLineBreaks(fLines.GetText());
        if (fLines.GetCount() > 0 && !fLines.GetString(fLines.GetCount() - 1).IsEmpty())
            text.SetLength(text.Length() - static_cast<int>(kLineBreak.size()));

        const UnicodeString old = fSplitText;
        fLines.SetText(text);
        fSplitText = text;
        if (fMemo.HandleAllocated() && !old.IsEmpty() && text.Length() > old.Length() && text.view().starts_with(old)) {
            // Appending keeps the formatting, and scrolls to the new lines.
            fMemo.SetSelStart(old.Length());
            fMemo.SetSelText(text.SubString(old.Length() + 1));
        } else {
            fMemo.SetText(text);
        }
    }

    TMemo& fMemo;
    mutable TStringList fLines;
    mutable UnicodeString fSplitText;
    bool fChangedInUpdate = false;
};

DEFINE_CLASS(TMemo)
{
    PUBLISH_PROPERTY(Lines);
    PUBLISH_PROPERTY(Alignment);
    PUBLISH_PROPERTY(ScrollBars);
    PUBLISH_PROPERTY(WordWrap);
    PUBLISH_PROPERTY(WantReturns);
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), fLines(std::make_unique<Lines>(*this))
{
    InitSize(185, 89);
}

TMemo::~TMemo() = default;

void TMemo::CreateParams(TCreateParams& params)
{
    static constexpr DWORD kAlignments[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
    static constexpr DWORD kScrollBars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
    TCustomEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | kAlignments[fAlignment] | kScrollBars[fScrollBars];
    if (fWordWrap)
        params.Style &= ~ES_AUTOHSCROLL;
}

void TMemo::TextChanged(const UnicodeString& text)
{
    const UnicodeString lines = WithWindowsLineBreaks(text);
    StoreText(lines);
    TCustomEdit::TextChanged(lines);
}

bool TMemo::WantsKey(WORD key) const
{
    return key == VK_RETURN ? fWantReturns && !GetReadOnly() : key != VK_TAB && TCustomEdit::WantsKey(key);
}

void TMemo::Dispatch(TMessage& message)
{
    // An edit of several lines would answer Esc by closing its parent.
    const bool isKey = message.Msg == WM_KEYDOWN || message.Msg == WM_CHAR;
    if (isKey && (message.WParam == VK_ESCAPE || (message.WParam == VK_RETURN && !fWantReturns)))
        return;
    TCustomEdit::Dispatch(message);
}

DEFINE_CLASS(TRichEdit)
{
    PUBLISH_PROPERTY(PlainText);
}

void TRichEdit::CreateParams(TCreateParams& params)
{
    TMemo::CreateParams(params);
    params.WinClassName = MSFTEDIT_CLASS;
}

void TRichEdit::CreateWnd()
{
    [[maybe_unused]] static const HMODULE library =
        LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    TMemo::CreateWnd();
    Send(EM_EXLIMITTEXT, 0, GetMaxLength() > 0 ? GetMaxLength() : INT32_MAX - 1);
    StreamIn();
    Send(EM_SETEVENTMASK, 0, ENM_CHANGE);
}

void TRichEdit::SaveWindowState()
{
    TMemo::SaveWindowState();
    if (fDocument.empty() || !Send(EM_GETMODIFY))
        return;
    fDocument.clear();
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&fDocument), 0, AppendToString};
    Send(EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

/// Shows the document, if there is one, and the colours.
void TRichEdit::StreamIn()
{
    if (!fDocument.empty()) {
        std::string_view rest = fDocument;
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rest), 0, ReadFromView};
        Silently([&] { Send(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream)); });
    }
    ApplyColors();
    Send(EM_SETMODIFY, FALSE);
}

void TRichEdit::ApplyColors()
{
    Send(EM_SETBKGNDCOLOR, 0, ColorToRGB(GetColor()));
    // A document keeps its own colours, unless a palette has changed the background that they were chosen for.
    if (!fDocument.empty() && !(IsCustomPaletteActive() && GetColor() == clWindow))
        return;
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ColorToRGB(GetFont()->GetColor());
    Silently([&] { Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format)); });
}

void TRichEdit::TextChanged(const UnicodeString& text)
{
    const bool hadDocument = !std::exchange(fDocument, {}).empty();
    // Only a new window is rid of all the formatting.
    if (hadDocument)
        RecreateWnd();
    TMemo::TextChanged(text);
}

void TRichEdit::FontChanged()
{
    if (!fDocument.empty())
        return;
    Silently([&] { TMemo::FontChanged(); });
    ApplyColors();
}

void TRichEdit::ColorChanged()
{
    TMemo::ColorChanged();
    ApplyColors();
}

bool TRichEdit::LoadDocument(TStream* stream)
{
    const std::int64_t start = stream->GetPosition();
    const std::vector<BYTE> bytes = stream->ReadToEnd();
    std::string document(bytes.begin(), bytes.end());
    if (fPlainText || !document.starts_with("{\\rtf")) {
        stream->SetPosition(start);
        return false;
    }
    GetHandle();
    fDocument = std::move(document);
    StreamIn();
    ChangedByCode();
    return true;
}

// Its positions count a line break as one character, so the selection cannot be cut out of the text.
UnicodeString TRichEdit::GetSelText() const
{
    if (!HandleAllocated())
        return TMemo::GetSelText();
    UnicodeString text;
    text.SetLength(GetSelLength() + 1);
    return text.SetLength(static_cast<int>(Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()))));
}

} // namespace System
