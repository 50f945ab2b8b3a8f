#include "foundation/text/std_string.h"

#include "foundation/text/raw_text.h"
#include "platform/rtl/format.h"

namespace UTL {

CString::CString(const char* text) : std::string(text ? text : "") {}

CString::CString(const char* text, int count) : std::string(AnsiString(text, count).view()) {}

CString::CString(const std::string& text) : std::string(text) {}

CString::CString(const std::string& text, int start) : std::string(text, start) {}

CString::CString(const AnsiString& text) : std::string(text.view()) {}

CString& CString::operator=(const AnsiString& text)
{
    assign(text.view());
    return *this;
}

CString& CString::operator+=(const AnsiString& text)
{
    append(text.view());
    return *this;
}

CString CString::operator+(const AnsiString& text) const
{
    return CString(*this) += text;
}

bool CString::operator==(const AnsiString& text) const
{
    return compare(text.view()) == 0;
}

bool CString::operator<(const AnsiString& text) const
{
    return compare(text.view()) < 0;
}

CString::operator AnsiString() const
{
    return c_str();
}

bool CString::GetLong(long& value) const
{
    return UTL::GetLong(c_str(), value);
}

bool CString::GetDouble(double& value) const
{
    return UTL::GetDouble(c_str(), value);
}

bool CString::IsDigitString(bool allowSign, bool allowSpaces) const
{
    return UTL::IsDigitString(c_str(), allowSign, allowSpaces);
}

int CString::ToInt() const
{
    return UTL::ToInt(c_str());
}

float CString::ToFloat() const
{
    return UTL::ToFloat(c_str());
}

CString CString::UpperCase() const
{
    return AnsiString(c_str()).UpperCase();
}

CString CString::Trim() const
{
    return AnsiString(c_str()).Trim();
}

CString CString::TrimLeft() const
{
    return AnsiString(c_str()).TrimLeft();
}

CString CString::TrimRight() const
{
    return AnsiString(c_str()).TrimRight();
}

CString IntToString(int value)
{
    return std::to_string(value);
}

CString FloatToString(float value)
{
    return FormatText("%g", static_cast<double>(value));
}

CString SPrintf(const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    return VSPrintf(format, arguments);
}

CString VSPrintf(const char* format, va_list arguments)
{
    constexpr int kMaxLength = 1023;
    return FormatTextV(format ? format : "", arguments, kMaxLength).c_str();
}

} // namespace UTL
