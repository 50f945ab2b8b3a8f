#include "platform/forms/components/palette.h"

namespace System {

void RegisterComponents(const UnicodeString&, std::initializer_list<TMetaClass*> classes)
{
    for (TMetaClass* metaClass : classes)
        RegisterClass(metaClass);
}

} // namespace System
