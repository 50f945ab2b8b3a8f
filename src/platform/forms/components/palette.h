#pragma once

#include "platform/forms/components/component.h"

namespace System {

/// Registers the classes, as RegisterClass() does. The page names where a design tool would offer them.
FRAMEWORK_API void RegisterComponents(const UnicodeString& page, std::initializer_list<TMetaClass*> classes);

} // namespace System
