/*
 * Checks that the form pointer registers its class when constructed, makes the form only when
 * first used and destroys it at the end of its scope.
 */
#include "host/form_creator.h"
#include "host_fixture.h"

namespace {

using FormPointer = HostTest;

TEST_F(FormPointer, RegistersItsClassAtOnceAndOwnsTheFormFromItsFirstUse)
{
    std::vector<const TMetaClass*> registered;
    functions.Serve<AW::Host::AddIn::RegisterFormClass>(
        [&](AW::HostContext, const TMetaClass* formClass) { registered.push_back(formClass); });
    {
        AWE::GAuto_FormPtr<TForm> form;
        EXPECT_THAT(AllForms(), testing::IsEmpty());
        // Having no owner, the form is left to this pointer alone to delete.
        EXPECT_EQ(form->GetOwner(), nullptr);
        EXPECT_THAT(AllForms(), testing::ElementsAre(form.get()));
    }
    EXPECT_THAT(AllForms(), testing::IsEmpty());
    EXPECT_THAT(registered, testing::ElementsAre(TForm::Class()));
}

} // namespace
