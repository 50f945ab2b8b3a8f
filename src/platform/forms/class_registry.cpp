#include "platform/forms/components/class_module.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls/animate.h"
#include "platform/forms/controls/grid_panel.h"
#include "platform/forms/controls/grids.h"
#include "platform/forms/controls/radio_buttons.h"
#include "platform/forms/controls/shape.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/text_utils.h"

namespace System {
namespace {

std::vector<TMetaClass*>& RegisteredClasses()
{
    static std::vector<TMetaClass*> classes{
        TBevel::Class(),       TBitBtn::Class(),      TButton::Class(),     TCheckBox::Class(),
        TComboBox::Class(),    TEdit::Class(),        TImage::Class(),      TImageList::Class(),
        TLabel::Class(),       TMainMenu::Class(),    TMemo::Class(),       TMenuItem::Class(),
        TOpenDialog::Class(),  TPageControl::Class(), TPanel::Class(),      TPopupMenu::Class(),
        TProgressBar::Class(), TRichEdit::Class(),    TSaveDialog::Class(), TSpeedButton::Class(),
        TTabSheet::Class(),    TTimer::Class(),       TAnimate::Class(),    TDrawGrid::Class(),
        TGridPanel::Class(),   TRadioButton::Class(), TRadioGroup::Class(), TShape::Class(),
        TStringGrid::Class()};
    return classes;
}

} // namespace

void RegisterClass(TMetaClass* metaClass)
{
    PinModuleOf(metaClass);
    std::erase(RegisteredClasses(), GetClass(metaClass->ClassName()));
    RegisteredClasses().push_back(metaClass);
}

TMetaClass* GetClass(const UnicodeString& name)
{
    for (TMetaClass* metaClass : RegisteredClasses())
        if (SameText(metaClass->ClassName(), name))
            return metaClass;
    return nullptr;
}

} // namespace System
