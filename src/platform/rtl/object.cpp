#include "platform/rtl/exceptions.h"
#include "platform/rtl/metaclass.h"

namespace System {

TMetaClass* TObject::Class()
{
    static TMetaClass metaClass(L"TObject", nullptr, [](TComponent*) { return new TObject; });
    return &metaClass;
}

const wchar_t* TObject::ClassName() const
{
    return ClassType()->ClassName();
}

bool TObject::InheritsFrom(const TMetaClass* ancestor) const
{
    return ClassType()->InheritsFrom(ancestor);
}

DEFINE_CLASS(TPersistent) {}

void TPersistent::Assign(const TPersistent* source)
{
    const UnicodeString sourceName = source ? source->ClassName() : L"nothing";
    throw EConvertError(L"Cannot assign " + sourceName + L" to a " + ClassName());
}

} // namespace System
