#include "foundation/text/simple_string.h"

#include "foundation/text/empty_strings.h"
#include "foundation/text/number_conversion.h"
#include "foundation/text/raw_text.h"
#include "platform/rtl/numbers.h"

namespace UTL {
namespace {

template <typename Char>
std::basic_string_view<Char> Tail(const Char* text, int start)
{
    const auto whole = Detail::ViewOf<Char>(text);
    return whole.substr(std::min<std::size_t>(std::max(start, 0), whole.size()));
}

} // namespace

static_assert(sizeof(CSimpleString) == sizeof(char*));

CSimpleString::CSimpleString() = default;
CSimpleString::CSimpleString(const CSimpleString& other) : CSimpleString(other.fText.get()) {}
CSimpleString::CSimpleString(const wchar_t* text) : CSimpleString(AnsiString(text)) {}
CSimpleString::CSimpleString(const AnsiString& text) : CSimpleString(text.c_str()) {}
CSimpleString::CSimpleString(const UnicodeString& text) : CSimpleString(text.c_str()) {}
CSimpleString::CSimpleString(const CSimpleString& text, int start) : CSimpleString(text.c_str(), start) {}
CSimpleString::CSimpleString(short value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(int value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(long value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(__int64 value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(unsigned short value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(unsigned int value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(unsigned long value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(unsigned __int64 value) : CSimpleString(IntToStr(value)) {}
CSimpleString::CSimpleString(float value) : CSimpleString(static_cast<double>(value)) {}
CSimpleString::CSimpleString(double value) : CSimpleString(FloatToStr(value)) {}
CSimpleString::CSimpleString(long double value) : CSimpleString(FloatToStr(value)) {}
CSimpleString::~CSimpleString() = default;

CSimpleString::CSimpleString(const char* text)
{
    *this = text;
}

CSimpleString::CSimpleString(const char* text, int start)
{
    _assign(text, start);
}

CSimpleString::CSimpleString(const wchar_t* text, int start)
{
    _assign(text, start);
}

CSimpleString& CSimpleString::operator=(const CSimpleString& other)
{
    return *this = other.fText.get();
}

CSimpleString& CSimpleString::operator=(const char* text)
{
    if (!text)
        clear();
    else if (text != fText.get())
        Store(text);
    return *this;
}

void CSimpleString::_assign(const char* text, int start)
{
    if (const std::string_view rest = Tail(text, start); rest.empty())
        clear();
    else
        Store(rest);
}

void CSimpleString::_assign(const wchar_t* text, int start)
{
    _assign(Narrow(Tail(text, start)).c_str(), 0);
}

void CSimpleString::_assign(const CSimpleString& text, int start)
{
    _assign(text.c_str(), start);
}

void CSimpleString::clear()
{
    fText.reset();
}

void CSimpleString::Store(std::string_view head, std::string_view tail)
{
    auto block = std::make_unique<char[]>(head.size() + tail.size() + 1);
    std::ranges::copy(tail, std::ranges::copy(head, block.get()).out);
    fText = std::move(block);
}

CSimpleString& CSimpleString::operator+=(const char* text)
{
    if (text)
        Store(c_str(), text);
    return *this;
}

CSimpleString& CSimpleString::operator+=(const wchar_t* text)
{
    return *this += AnsiString(text).c_str();
}

CSimpleString CSimpleString::operator+(const char* text) const
{
    return CSimpleString(*this) += text;
}

CSimpleString CSimpleString::operator+(const wchar_t* text) const
{
    return CSimpleString(*this) += text;
}

bool CSimpleString::operator==(const char* text) const
{
    return IsEqual<char>(fText.get(), text);
}

bool CSimpleString::operator<(const char* text) const
{
    return IsLess<char>(fText.get(), text);
}

int CSimpleString::length() const
{
    return static_cast<int>(std::string_view(c_str()).size());
}

const char* CSimpleString::c_str() const
{
    return fText ? fText.get() : kEmptyACharString;
}

bool CSimpleString::GetLong(long& value) const
{
    return UTL::GetLong(c_str(), value);
}

bool CSimpleString::GetDouble(double& value) const
{
    return UTL::GetDouble(c_str(), value);
}

double CSimpleString::ToDoubleDef(double defaultValue) const
{
    return BTL::ToDoubleDef(c_str(), defaultValue);
}

int CSimpleString::ToIntDef(int defaultValue) const
{
    return StrToIntDef(Widen(c_str()), defaultValue);
}

CSimpleString::operator AnsiString() const
{
    return c_str();
}

CSimpleString::operator UnicodeString() const
{
    return Widen(c_str());
}

} // namespace UTL
