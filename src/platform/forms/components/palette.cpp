#include "platform/forms/components/palette.h"

namespace System {

namespace {
std::map<UnicodeString, std::vector<TMetaClass*>> pages;
}

void RegisterComponents(const UnicodeString& page, std::initializer_list<TMetaClass*> classes)
{
    std::vector<TMetaClass*>& listed = pages[page];
    for (TMetaClass* metaClass : classes) {
        RegisterClass(metaClass);
        if (std::ranges::find(listed, metaClass) == listed.end())
            listed.push_back(metaClass);
    }
}

std::vector<TMetaClass*> GetPaletteClasses(const UnicodeString& page)
{
    const auto found = pages.find(page);
    return found == pages.end() ? std::vector<TMetaClass*>() : found->second;
}

} // namespace System
