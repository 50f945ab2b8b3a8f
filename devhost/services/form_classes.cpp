/*
 * Keeps distinct form classes under names that are unique apart from letter case. Register checks
 * for null, then ancestry, then the name, and adds the class only when Find knows none of that
 * name.
 */
#include "devhost/services/form_classes.h"

#include "devhost/protocol/function_table.h"
#include "platform/forms/components/component.h"
#include "platform/forms/form.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text_utils.h"

namespace DevHost {

void FormClasses::Register(const TMetaClass* formClass)
{
    if (!formClass)
        throw HostError(L"The add-in registered a form class that is null.");
    if (!formClass->InheritsFrom(TCustomForm::Class()) && !formClass->InheritsFrom(TDataModule::Class()))
        throw HostError(FormatText(L"The add-in registered %s, which is no form class.", formClass->ClassName()));
    if (const TMetaClass* kept = Find(formClass->ClassName())) {
        // Find goes by name, so the pointers tell a repeat from a clash: with TForm1 kept, another
        // class named TFORM1 is refused.
        if (kept != formClass)
            throw HostError(FormatText(L"The add-in registered a second form class named %s.", formClass->ClassName()));
        return;
    }
    fClasses.push_back(formClass);
}

const TMetaClass* FormClasses::Find(const UnicodeString& name) const
{
    const auto found = std::ranges::find_if(
        fClasses, [&](const TMetaClass* formClass) { return SameText(formClass->ClassName(), name.c_str()); });
    return found == fClasses.end() ? nullptr : *found;
}

} // namespace DevHost
