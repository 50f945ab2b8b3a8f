#pragma once

#include "platform/rtl/strings.h"

#include <cstdarg>
#include <string>

namespace UTL {

/// A standard string that mixes with the framework's 8-bit string.
class BTL_API CString : public std::string {
public:
    CString() = default;
    /// Null gives the empty string.
    CString(const char* text);
    CString(const char* text, int count);
    CString(const std::string& text);
    /// Throws std::out_of_range for a start beyond the size.
    CString(const std::string& text, int start);
    CString(const AnsiString& text);

    CString& operator=(const AnsiString& text);
    CString& operator=(const char* text) { return *this = AnsiString(text); }
    CString& operator+=(const AnsiString& text);
    CString operator+(const AnsiString& text) const;
    bool operator==(const AnsiString& text) const;
    bool operator<(const AnsiString& text) const;

    // These and the conversion see the text up to its first zero.

    operator AnsiString() const;
    bool GetLong(long& value) const;
    bool GetDouble(double& value) const;
    bool IsDigitString(bool allowSign, bool allowSpaces) const;
    int ToInt() const;
    float ToFloat() const;
    CString UpperCase() const;
    CString Trim() const;
    CString TrimLeft() const;
    CString TrimRight() const;
};

BTL_API CString IntToString(int value);
/// Six significant digits, with '.' as the decimal point.
BTL_API CString FloatToString(float value);
/// printf formatting, cut at 1,023 characters.
BTL_API CString SPrintf(const char* format, ...);
BTL_API CString VSPrintf(const char* format, va_list arguments);

} // namespace UTL
