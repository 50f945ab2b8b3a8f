#include "ui/forms/form_creator.h"

#include "settings/environment/class_registry.h"
#include "ui/forms/hide_form.h"
#include "ui/forms/wait_cursor.h"
#include "ui/progress/wait_splash.h"

namespace BTL {

AAuto_FormCreator::AAuto_FormCreator(FormVariable variable, bool splash, bool owning)
    : formRef(variable), withSplash(splash), freeOnDestroy(owning)
{}

AAuto_FormCreator::~AAuto_FormCreator()
{
    if (freeOnDestroy)
        Free();
}

void AAuto_FormCreator::CreateForm()
{
    CreateForm(withSplash);
}

void AAuto_FormCreator::CreateForm(bool splash)
{
    if (formRef.Get())
        return;
    const CWaitForDataSplash waitSplash(splash);
    const CHourGlassCursor cursor(true);
    // The application would make the first form that it creates its main form.
    if (!Application || !Application->GetMainForm())
        freeOnDestroy = true;
    DoCreateForm(freeOnDestroy);
}

void AAuto_FormCreator::Free()
{
    delete formRef.Get();
    formRef.Clear();
}

int AAuto_FormCreator::ShowModal(TForm* caller)
{
    CreateForm();
    const CHideForm hidden(caller, false);
    auto* form = dynamic_cast<TForm*>(formRef.Get());
    return form ? form->ShowModal() : mrNone;
}

AAuto_FormCreatorStd::AAuto_FormCreatorStd(FormVariable variable, TMetaClass* formClass, bool splash, bool owning)
    : AAuto_FormCreator(variable, splash, owning)
{
    RegisterFormClass(formClass);
}

} // namespace BTL
