/*
 * Registers metaclasses and looks them up again, first in a registry of its own and then through
 * the process-wide functions, which sort classes by the module that holds them. Registries hand
 * back the very pointers they were given, so a registered class has to outlive its registry. What
 * the free functions register stays for later tests in the same process.
 */
#include "settings/environment/class_registry.h"

#include "platform/forms/controls/panel.h"
#include "platform/forms/form.h"
#include "platform/rtl/files.h"
#include "platform/rtl/metaclass.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

// Forms the chain TLeafForm, TBaseForm, TForm that the expected lists follow. These objects live
// as long as the program because they go into the process-wide registry.
TMetaClass gBaseForm(L"TBaseForm", TForm::Class(), nullptr);
TMetaClass gLeafForm(L"TLeafForm", &gBaseForm, nullptr);
TMetaClass gFrame(L"TOwnFrame", TFrame::Class(), nullptr);
TMetaClass gData(L"TOwnData", TDataModule::Class(), nullptr);

} // namespace

TEST(ClassRegistry, ANameHoldsTheClassRegisteredLast)
{
    // Declared before the registry, and therefore destroyed after it.
    TMetaClass namesake(L"TLeafForm", TObject::Class(), nullptr);
    BTL::CClasses classes;
    // The flag also adds the ancestors below TForm, which is how TBaseForm gets into the list.
    classes.Add(&gLeafForm, true);
    classes.Add(&namesake, false);
    classes.Add(nullptr, true);
    // Fails because another class now holds the name; gFrame passes although it was never added,
    // since its name is free.
    EXPECT_FALSE(classes.CheckClass(&gLeafForm));
    EXPECT_TRUE(classes.CheckClass(&gFrame));
    TStringList list;
    classes.GetClasses(&list);
    EXPECT_EQ(list.GetCommaText(), L"TBaseForm,TLeafForm");
    EXPECT_EQ(reinterpret_cast<TMetaClass*>(list.GetObject(1)), &namesake);

    BTL::RegisterComponentClass(&gLeafForm);
    EXPECT_EQ(BTL::GetComponentClass(L"TLeafForm"), &gLeafForm);
    EXPECT_EQ(BTL::GetComponentClass(L"tleafform"), nullptr);
    EXPECT_EQ(BTL::GetComponentClass(L"TBaseForm"), nullptr);
}

TEST(ClassRegistry, ClassesGoToTheModuleThatHoldsThem)
{
    const UnicodeString program = ExtractFileName(GetModuleName(nullptr));
    TStringList list;
    // Neither TForm nor a data module gets into the program's list through this function, as the
    // exact list below shows.
    BTL::RegisterFormClass(TForm::Class());
    BTL::RegisterFormClass(&gData);
    BTL::RegisterFormClass(&gLeafForm);
    BTL::GetClasses(program.UpperCase(), &list);
    EXPECT_EQ(list.GetCommaText(), L"TBaseForm,TLeafForm");
    EXPECT_EQ(BTL::FindClass(L"framework.dll", L"TForm"), nullptr);

    BTL::RegisterDataModuleClass(&gData);
    BTL::RegisterFrameClass(&gFrame);
    EXPECT_EQ(BTL::FindClass(program, L"TOwnData"), &gData);
    EXPECT_EQ(BTL::FindClass(L"framework.dll", L"TObject"), TObject::Class());
    BTL::GetClassModules(&list);
    EXPECT_LT(list.IndexOf(L"framework.dll"), list.IndexOf(program));
    BTL::GetClasses(&list);
    EXPECT_LT(list.IndexOf(L"TObject"), list.IndexOf(L"TBaseForm"));
    // An unknown module empties the list instead of leaving the earlier entries in it.
    BTL::GetClasses(L"unknown.dll", &list);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ClassRegistry, AncestorsEndBelowTheFrameworksForm)
{
    TStringList list;
    BTL::GetClasses(&gLeafForm, &list);
    EXPECT_EQ(list.GetCommaText(), L"TLeafForm,TBaseForm");
    EXPECT_TRUE(BTL::InheritsFrom(&gLeafForm, L"TComponent"));
    EXPECT_FALSE(BTL::InheritsFrom(&gLeafForm, L"tcomponent"));
}
