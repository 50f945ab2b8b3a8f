#pragma once

#include "platform/rtl/variant.h"

#include <iosfwd>

namespace BTL {

/// A text with positions that count from 0, and a form for the standard streams, in which a wide text is UTF-8. Exists
/// for AnsiString and UnicodeString.
template <typename Text>
class GString {
public:
    using Char = typename Text::value_type;

    BTL_API const Char* c_str() const { return fText.c_str(); }
    BTL_API Text LowerCase() const { return fText.LowerCase(); }
    BTL_API Text UpperCase() const { return fText.UpperCase(); }
    BTL_API Text Trim() const { return fText.Trim(); }
    BTL_API Text TrimLeft() const { return fText.TrimLeft(); }
    BTL_API Text TrimRight() const { return fText.TrimRight(); }
    BTL_API Text SubString(int start, int count) const;

    // -1 when there is none. The search ends at a NUL character.
    BTL_API int find_first_of(Char character, int start) const;
    BTL_API int find_first_not_of(Char character, int start) const;
    BTL_API int find_first_of2(Char first, Char second, int start) const;

    /// The number of bytes, a blank, and the bytes.
    BTL_API void Write(std::ostream& stream) const;
    /// Keeps what stands before the first NUL. Trouble shows only in the stream's state.
    BTL_API void Read(std::istream& stream);

protected:
    explicit GString(const Text& text) : fText(text) {}

    Text fText;
};

class BTL_API CAnsiString : public GString<AnsiString> {
public:
    CAnsiString();
    CAnsiString(const AnsiString& text);
    CAnsiString(const char* text);
    CAnsiString(const char* text, int length);

    int size() const;
    int Length() const;
};

class BTL_API CUnicodeString : public GString<UnicodeString> {
public:
    CUnicodeString();
    CUnicodeString(const UnicodeString& text);
    CUnicodeString(const UTF8String& text);
    CUnicodeString(const wchar_t* text);

    int length() const;
    const UnicodeString& vcl_str() const;
    /// Both raise ERangeError outside the text.
    wchar_t& operator[](int index);
    wchar_t operator[](int index) const;
    int ToIntDef(int defaultValue) const;
};

// The text alone, and one word of any length.
BTL_API std::ostream& operator<<(std::ostream& stream, const CAnsiString& text);
BTL_API std::ostream& operator<<(std::ostream& stream, const CUnicodeString& text);
BTL_API std::istream& operator>>(std::istream& stream, CAnsiString& word);
BTL_API std::istream& operator>>(std::istream& stream, CUnicodeString& word);

/// A value as 8-bit text in the user's locale.
class BTL_API CAStrVariant {
public:
    CAStrVariant(short value);
    CAStrVariant(int value);
    CAStrVariant(bool value);
    /// A number, not a character.
    CAStrVariant(unsigned char value);
    CAStrVariant(__int64 value);
    CAStrVariant(float value);
    CAStrVariant(double value);
    CAStrVariant(Currency value);
    /// The date, the time or both, whichever the value has.
    CAStrVariant(TDateTime value);
    CAStrVariant(const AnsiString& text);
    CAStrVariant(const char* text);
    CAStrVariant(const UnicodeString& text);
    CAStrVariant(const wchar_t* text);
    CAStrVariant(const Variant& value);

    const AnsiString& GetText() const { return fText; }

    /// The leading integer, or 0.
    operator __int64() const;
    // These raise EConvertError. The first two take '.' and ',' in any locale.
    operator double() const;
    operator float() const;
    operator Currency() const;
    operator TDateTime() const;

private:
    AnsiString fText;
};

} // namespace BTL
