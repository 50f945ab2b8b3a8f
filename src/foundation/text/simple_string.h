#pragma once

#include "platform/rtl/strings.h"

#include <memory>
#include <string_view>

namespace UTL {

/// An 8-bit string that is one pointer wide and keeps no spare room. It is either null or holds a text, and null is not
/// equal to the empty text. Wide texts are converted to the system's code page, numbers to their decimal text.
class BTL_API CSimpleString {
public:
    CSimpleString();
    CSimpleString(const CSimpleString& other);
    CSimpleString(const char* text);
    CSimpleString(const wchar_t* text);
    CSimpleString(const AnsiString& text);
    CSimpleString(const UnicodeString& text);
    /// The text from the 0-based `start` on; null when nothing is left there.
    CSimpleString(const char* text, int start);
    CSimpleString(const wchar_t* text, int start);
    CSimpleString(const CSimpleString& text, int start);
    explicit CSimpleString(short value);
    explicit CSimpleString(int value);
    explicit CSimpleString(long value);
    explicit CSimpleString(__int64 value);
    explicit CSimpleString(unsigned short value);
    explicit CSimpleString(unsigned int value);
    explicit CSimpleString(unsigned long value);
    explicit CSimpleString(unsigned __int64 value);
    explicit CSimpleString(float value);
    explicit CSimpleString(double value);
    explicit CSimpleString(long double value);
    ~CSimpleString();

    CSimpleString& operator=(const CSimpleString& other);
    CSimpleString& operator=(const char* text);
    CSimpleString& operator=(const wchar_t* text) { return *this = CSimpleString(text); }
    CSimpleString& operator=(const AnsiString& text) { return *this = text.c_str(); }
    CSimpleString& operator=(const UnicodeString& text) { return *this = CSimpleString(text); }
    CSimpleString& operator=(short value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(int value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(long value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(__int64 value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(unsigned short value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(unsigned int value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(unsigned long value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(unsigned __int64 value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(float value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(double value) { return *this = CSimpleString(value); }
    CSimpleString& operator=(long double value) { return *this = CSimpleString(value); }

    /// As the constructors with a start.
    void _assign(const char* text, int start);
    void _assign(const wchar_t* text, int start);
    void _assign(const CSimpleString& text, int start);
    /// Makes the string null.
    void clear();

    CSimpleString& operator+=(const char* text);
    CSimpleString& operator+=(const wchar_t* text);
    CSimpleString operator+(const char* text) const;
    CSimpleString operator+(const wchar_t* text) const;

    bool operator==(const char* text) const;
    bool operator==(const CSimpleString& other) const { return *this == other.fText.get(); }
    bool operator==(const wchar_t* text) const { return *this == CSimpleString(text); }
    bool operator==(const AnsiString& text) const { return *this == text.c_str(); }
    bool operator==(const UnicodeString& text) const { return *this == CSimpleString(text); }
    bool operator<(const char* text) const;
    bool operator<(const CSimpleString& other) const { return *this < other.fText.get(); }
    bool operator<(const wchar_t* text) const { return *this < CSimpleString(text); }
    bool operator<(const AnsiString& text) const { return *this < text.c_str(); }
    bool operator<(const UnicodeString& text) const { return *this < CSimpleString(text); }

    /// 0-based and unchecked.
    char& operator[](int index) { return fText[index]; }
    char operator[](int index) const { return fText[index]; }
    int length() const;
    int Length() const { return length(); }
    /// Never null.
    const char* c_str() const;

    bool GetLong(long& value) const;
    bool GetDouble(double& value) const;
    double ToDoubleDef(double defaultValue) const;
    int ToIntDef(int defaultValue) const;

    operator AnsiString() const;
    operator UnicodeString() const;

private:
    /// Both pieces may lie in the present text.
    void Store(std::string_view head, std::string_view tail = {});

    std::unique_ptr<char[]> fText;
};

} // namespace UTL
