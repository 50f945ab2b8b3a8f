#include "foundation/core/assertion.h"

#include "foundation/core/localized_texts.h"
#include "platform/rtl/numbers.h"

namespace UTL {
namespace {

UnicodeString Compose(const UnicodeString& condition, const UnicodeString& file, int line)
{
    return Ci18nRep::GetString(L"ids_HK", L"kXS_Assert") + condition + L"\n" + file + L"\nLine " + IntToStr(line);
}

} // namespace

XAssert::XAssert(const char* condition, const char* file, int line)
    : Exception(Msg(condition, file, line)), fCondition(condition), fFile(file), fLine(line)
{}

XAssert::XAssert(const wchar_t* condition, const char* file, int line)
    : Exception(Msg(condition, file, line)), fCondition(condition), fFile(file), fLine(line)
{}

XAssert::~XAssert() = default;

const wchar_t* XAssert::what(std::nullptr_t) const
{
    return Msg(fCondition.c_str(), fFile.c_str(), fLine);
}

const wchar_t* XAssert::Msg(const char* condition, const char* file, int line)
{
    static UnicodeString message;
    message = Compose(condition, file, line);
    return message.c_str();
}

const wchar_t* XAssert::Msg(const wchar_t* condition, const char* file, int line)
{
    static UnicodeString message;
    message = Narrow(Compose(condition, file, line));
    return message.c_str();
}

} // namespace UTL
