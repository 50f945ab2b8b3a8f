#include "ui/forms/control_utilities.h"

#include "platform/forms/application.h"
#include "ui/properties/property_access.h"

namespace BTL {
namespace {

bool IsPropertyTrue(TControl* control, const UnicodeString& name)
{
    const Variant value = PROP::GetPropValueAsVariant(control, name);
    return !value.IsNull() && static_cast<bool>(value);
}

bool CountsAsVisible(TControl* control)
{
    return IsPropertyTrue(control, L"Visible") || IsPropertyTrue(control, L"TabVisible");
}

} // namespace

bool InheritsFrom(TObject* object, TMetaClass* cls)
{
    return object->InheritsFrom(cls);
}

void EnableControls(TComponent* owner, TMetaClass* cls, bool enabled)
{
    for (TComponent* component : std::vector(owner->GetComponents()))
        if (auto* control = dynamic_cast<TControl*>(component); control && control->InheritsFrom(cls))
            control->SetEnabled(enabled);
}

void DisableControls(TComponent* owner, TMetaClass* cls)
{
    EnableControls(owner, cls, false);
}

void EnableControlsOf(TWinControl* parent, TMetaClass* cls, bool enabled)
{
    for (TControl* control : std::vector(parent->GetControls()))
        if (control->InheritsFrom(cls))
            control->SetEnabled(enabled);
}

void EnableControlsOf(TWinControl* parent, bool enabled)
{
    EnableControlsOf(parent, TControl::Class(), enabled);
}

void DeleteChildren(TWinControl* parent)
{
    while (parent->GetControlCount() > 0)
        delete parent->GetControl(0);
}

void DeleteChilds(TWinControl* parent)
{
    DeleteChildren(parent);
}

TWinControl* FindParentOf(TControl* control, TMetaClass* cls)
{
    TWinControl* parent = control ? control->GetParent() : nullptr;
    return !parent || parent->InheritsFrom(cls) ? parent : FindParentOf(parent, cls);
}

bool IsRoot(TControl* control, TControl* root)
{
    return control == root || (control && control->GetParent() && IsRoot(control->GetParent(), root));
}

TForm* GetFormOf(TWinControl* control)
{
    return dynamic_cast<TForm*>(control->GetParentForm());
}

bool IsControlRecursiveVisible(TControl* control)
{
    return control && CountsAsVisible(control) &&
           (!control->GetParent() || IsControlRecursiveVisible(control->GetParent()));
}

void ShowControlRecursive(TControl* control)
{
    if (!control || !control->GetVisible())
        return;
    for (; control->GetParent() && CountsAsVisible(control->GetParent()); control = control->GetParent())
        control->GetParent()->ShowControl(control);
}

void ShowEnableControl(TControl* control, bool visible, bool enabled)
{
    control->SetVisible(visible);
    control->SetEnabled(enabled);
}

void ShowEnableControl(TControl* control, bool on)
{
    ShowEnableControl(control, on, on);
}

void MakeFullyVisible(TForm* form)
{
    if (!Screen)
        return;
    const TRect bounds = form->GetBoundsRect();
    const TRect desktop = Screen->GetDesktopRect();
    if (bounds.bottom <= desktop.top || bounds.left >= desktop.right || bounds.top >= desktop.bottom ||
        bounds.right <= desktop.left)
        form->MakeFullyVisible();
}

} // namespace BTL
