/*
 * Filters what is typed into an edit by comparing the text before a key with the text after the
 * change. KeyDown() takes a snapshot, Change() validates the new text and corrects it, restores
 * the snapshot or clears the edit, and Exit() lets a verifier tidy the text in some of the
 * classes. The derived classes mostly just choose the verifier.
 */
#include "ui/input/text_validators.h"

#include "foundation/core/toggle.h"
#include "platform/forms/controls/edits.h"

namespace BTL {

namespace {

TCustomEdit* AsEdit(TObject* object)
{
    return dynamic_cast<TCustomEdit*>(object);
}

} // namespace

void ATextValidator::KeyDown(TObject* sender, WORD&, TShiftState)
{
    SetObject(sender);
    SetOldText();
}

void ATextValidator::Change(TObject* sender)
{
    if (!active)
        return;
    // Writing to the edit below can raise its change event again; the flag makes that nested call
    // return at once.
    const UTL::CToggle changing(active);
    SetObject(sender);
    if (UnicodeString text = GetObjectText(); !Validate(text)) {
        if (GetValidText(text))
            SetObjectText(text);
        else
            DoObjectUndo();
    }
    // A snapshot serves one change. The next needs a new KeyDown(), or an undo will clear the
    // edit.
    oldTextValid = false;
}

void ATextValidator::SetObject(TObject* target)
{
    // A snapshot of another edit must not be written into this one.
    if (std::exchange(object, target) != target)
        oldTextValid = false;
}

void ATextValidator::SetOldText()
{
    if (const TCustomEdit* edit = AsEdit(object)) {
        oldSelStart = edit->GetSelStart();
        oldSelLength = edit->GetSelLength();
    }
    oldText = GetObjectText();
    // The old text is judged too, so that an undo does not bring back an unacceptable one.
    oldTextValid = Validate(oldText);
}

UnicodeString ATextValidator::GetObjectText() const
{
    const TCustomEdit* edit = AsEdit(object);
    return edit ? edit->GetText() : UnicodeString();
}

void ATextValidator::SetObjectText(const UnicodeString& text)
{
    if (TCustomEdit* edit = AsEdit(object))
        edit->SetText(text);
}

void ATextValidator::DoObjectUndo()
{
    TCustomEdit* edit = AsEdit(object);
    if (!edit)
        return;
    if (!oldTextValid) {
        edit->Clear();
        return;
    }
    // The text goes first, because the saved selection refers to positions in it.
    edit->SetText(oldText);
    edit->SetSelStart(oldSelStart);
    edit->SetSelLength(oldSelLength);
}

void ATextValidator::DoExit(TObject* sender, ATextVerifier& verifier)
{
    SetObject(sender);
    if (UnicodeString text = GetObjectText(); verifier.ExitText(text))
        SetObjectText(text);
}

// Equal limits switch the range off.
CNumberTextValidator CNumberTextValidator::StdValidator(0, 0);

void CNumberTextValidator::Exit(TObject* sender)
{
    CFloatTextVerifier verifier(min, max);
    DoExit(sender, verifier);
}

bool CNumberTextValidator::Validate(const UnicodeString& text)
{
    // The limits have no effect on this test. With a range of 10 to 50, a 5 has to pass, or 50
    // could not be typed; Exit() applies the range.
    return IsAllowedEmpty(text) || CNumberTextVerifier(min, max)(text);
}

bool CFloatTextValidator::Validate(const UnicodeString& text)
{
    return IsAllowedEmpty(text) || CFloatTextVerifier(min, max)(text);
}

bool CUnitTextValidator::Validate(const UnicodeString& text)
{
    return IsAllowedEmpty(text) || CUnitTextVerifier(unit)(text);
}

bool CCurrencyTextValidator::Validate(const UnicodeString& text)
{
    return CCurrencyTextVerifier()(text);
}

bool CTimeTextValidator::Validate(const UnicodeString& text)
{
    return CTimeTextVerifier()(text);
}

void CDateTextValidator::Exit(TObject* sender)
{
    CDateTextVerifier verifier;
    DoExit(sender, verifier);
}

bool CDateTextValidator::Validate(const UnicodeString& text)
{
    return CDateTextVerifier()(text);
}

} // namespace BTL
