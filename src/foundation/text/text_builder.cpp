#include "foundation/text/text_builder.h"

namespace BTL {

CStringBuilder::CStringBuilder() : CStringBuilder(512) {}

CStringBuilder::CStringBuilder(int capacity) : fBuilder(new TStringBuilder(capacity)) {}

CStringBuilder::~CStringBuilder() = default;

CStringBuilder& CStringBuilder::operator<<(wchar_t character)
{
    fBuilder->Append(character);
    return *this;
}

CStringBuilder& CStringBuilder::operator<<(const UnicodeString& text)
{
    fBuilder->Append(text);
    return *this;
}

wchar_t CStringBuilder::LastChar() const
{
    const int length = fBuilder->GetLength();
    return length == 0 ? L'\0' : fBuilder->GetChar(length - 1);
}

UnicodeString CStringBuilder::ToString() const
{
    return fBuilder->ToString();
}

} // namespace BTL
