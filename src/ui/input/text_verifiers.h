#pragma once

#include "platform/rtl/strings.h"

// Rules for the text of an input field. Numbers may have '.' or ',' as their decimal separator in every locale.

namespace BTL {

class BTL_API ATextVerifier {
public:
    virtual ~ATextVerifier() = default;
    /// Whether the text may stand while the user types.
    virtual bool operator()(const UnicodeString& /*text*/) { return true; }
    /// Normalises the text of a field that is being left, and says whether that changed it.
    virtual bool ExitText(UnicodeString& /*text*/) { return false; }
};

class BTL_API ATextVerifierWithSeperator : public ATextVerifier {
public:
    explicit ATextVerifierWithSeperator(const UnicodeString& text = {}) : separator(text) {}

    UnicodeString separator;
};

/// An integer or a lone sign. The range applies on leaving, unless its limits are equal.
class BTL_API CNumberTextVerifier : public ATextVerifier {
public:
    CNumberTextVerifier(double minimum, double maximum) : min(minimum), max(maximum) {}
    bool operator()(const UnicodeString& text) override;
    /// A text that is neither empty nor an integer becomes the minimum.
    bool ExitText(UnicodeString& text) override;
    static bool PlusMinusCheck(const UnicodeString& text);

    double min;
    double max;
};

/// A number or a lone sign, which becomes 0 on leaving whatever the range is.
class BTL_API CFloatTextVerifier : public CNumberTextVerifier {
public:
    CFloatTextVerifier(double minimum, double maximum);
    explicit CFloatTextVerifier(char separator) : CNumberTextVerifier(0, 0), decimalSeparator(separator) {}
    bool operator()(const UnicodeString& text) override;
    bool ExitText(UnicodeString& text) override;

    /// Replaces the first '.', or without one the first ','.
    void ClearDecimalSeparator(UnicodeString& text) const;
    /// Replaces the first '.'.
    void SetDecimalSeparator(UnicodeString& text) const;

    char decimalSeparator;
};

/// A number that may carry its unit.
class BTL_API CUnitTextVerifier : public CFloatTextVerifier {
public:
    explicit CUnitTextVerifier(const UnicodeString& unitText) : CFloatTextVerifier(0, 0), unit(unitText) {}
    CUnitTextVerifier(const UnicodeString& unitText, char separator) : CFloatTextVerifier(separator), unit(unitText) {}
    bool operator()(const UnicodeString& text) override;

    void ClearUnit(UnicodeString& text) const;
    void SetUnit(UnicodeString& text) const;

    UnicodeString unit;
};

class BTL_API CCurrencyTextVerifier : public CUnitTextVerifier {
public:
    CCurrencyTextVerifier();
};

/// Up to three parts, of at most 23, 59 and 999; or any text with a wildcard, '%' or '_'.
class BTL_API CTimeTextVerifier : public ATextVerifierWithSeperator {
public:
    CTimeTextVerifier();
    explicit CTimeTextVerifier(const UnicodeString& separatorText) : ATextVerifierWithSeperator(separatorText) {}
    bool operator()(const UnicodeString& text) override;
    virtual bool IsValueOk(int value, int index) const;
};

/// Up to three integers, which may hold wildcards, in the locale's order.
class BTL_API CDateTextVerifier : public CTimeTextVerifier {
public:
    CDateTextVerifier();
    bool operator()(const UnicodeString& text) override;
    /// Makes the nearest valid date, with today's parts for those that are missing. A text with wildcards is trimmed.
    bool ExitText(UnicodeString& text) override;
    /// The index counts day, month, year.
    bool IsValueOk(int value, int index) const override;
};

} // namespace BTL
