#pragma once

#include "platform/forms/input.h"
#include "ui/input/text_verifiers.h"

#include <memory>

namespace BTL {

/// Watches an edit through its events, and takes back a change that leaves an unacceptable text. It serves one edit at
/// a time: the sender of the last event. For any other object the text is empty and cannot be written.
class BTL_API ATextValidator {
public:
    virtual ~ATextValidator() = default;

    virtual void Exit(TObject* /*sender*/) {}
    virtual bool Validate(const UnicodeString& /*text*/) { return true; }
    /// May correct an unacceptable text, in the place of the undo.
    virtual bool GetValidText(UnicodeString& /*text*/) { return false; }

    /// Remembers the text and the selection.
    void KeyDown(TObject* sender, WORD& key, TShiftState shift);
    /// An unacceptable change that no key preceded, such as a paste with the mouse, empties the edit.
    void Change(TObject* sender);

    void SetObject(TObject* target);
    void SetOldText();
    UnicodeString GetObjectText() const;
    void SetObjectText(const UnicodeString& text);
    void DoObjectUndo();
    void DoExit(TObject* sender, ATextVerifier& verifier);

private:
    TObject* object = nullptr;
    bool oldTextValid = true;
    int oldSelStart = 0;
    int oldSelLength = 0;
    UnicodeString oldText;
    bool active = true;
};

/// Accepts what its verifier accepts, and nothing without one.
class BTL_API CTextValidator : public ATextValidator {
public:
    /// Takes over the verifier.
    explicit CTextValidator(ATextVerifier* rule) : verifier(rule) {}
    bool Validate(const UnicodeString& text) override { return verifier && (*verifier)(text); }

private:
    std::unique_ptr<ATextVerifier> verifier;
};

class BTL_API CNumberTextValidator : public ATextValidator {
public:
    CNumberTextValidator(double minimum, double maximum) : min(minimum), max(maximum) {}
    /// Applies the rule for floating-point numbers, also here.
    void Exit(TObject* sender) override;
    bool Validate(const UnicodeString& text) override;

    static CNumberTextValidator StdValidator;

    /// Whether the empty text is refused.
    bool required = true;
    double min;
    double max;

protected:
    bool IsAllowedEmpty(const UnicodeString& text) const { return !required && text.IsEmpty(); }
};

class BTL_API CFloatTextValidator : public CNumberTextValidator {
public:
    using CNumberTextValidator::CNumberTextValidator;
    bool Validate(const UnicodeString& text) override;
};

class BTL_API CUnitTextValidator : public CFloatTextValidator {
public:
    explicit CUnitTextValidator(const UnicodeString& unitText) : CFloatTextValidator(0, 0), unit(unitText) {}
    bool Validate(const UnicodeString& text) override;

    UnicodeString unit;
};

class BTL_API CCurrencyTextValidator : public ATextValidator {
public:
    bool Validate(const UnicodeString& text) override;
};

class BTL_API CTimeTextValidator : public ATextValidator {
public:
    bool Validate(const UnicodeString& text) override;
};

class BTL_API CDateTextValidator : public ATextValidator {
public:
    void Exit(TObject* sender) override;
    bool Validate(const UnicodeString& text) override;
};

} // namespace BTL
