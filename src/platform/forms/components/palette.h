#pragma once

#include "platform/forms/components/component.h"

namespace System {

/// Registers the classes, as RegisterClass() does, and lists them for design tools on a page of the palette.
FRAMEWORK_API void RegisterComponents(const UnicodeString& page, std::initializer_list<TMetaClass*> classes);
FRAMEWORK_API std::vector<TMetaClass*> GetPaletteClasses(const UnicodeString& page);

} // namespace System
