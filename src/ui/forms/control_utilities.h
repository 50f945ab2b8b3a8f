#pragma once

#include "platform/forms/form.h"

// Where a class is given, its descendants count too.

namespace BTL {

BTL_API bool InheritsFrom(TObject* object, TMetaClass* cls);

// Over the controls that `owner` owns directly.
BTL_API void EnableControls(TComponent* owner, TMetaClass* cls, bool enabled);
BTL_API void DisableControls(TComponent* owner, TMetaClass* cls);
// Over the direct children.
BTL_API void EnableControlsOf(TWinControl* parent, TMetaClass* cls, bool enabled);
BTL_API void EnableControlsOf(TWinControl* parent, bool enabled);
BTL_API void DeleteChildren(TWinControl* parent);
BTL_API void DeleteChilds(TWinControl* parent);

/// The nearest one, or null.
BTL_API TWinControl* FindParentOf(TControl* control, TMetaClass* cls);
/// Whether `root` is the control or one of its parents. Null is rooted only in null.
BTL_API bool IsRoot(TControl* control, TControl* root);
/// The topmost parent, if that is a form; else null.
BTL_API TForm* GetFormOf(TWinControl* control);

/// Whether the control and all its parents are visible. A page counts as visible when its tab is.
BTL_API bool IsControlRecursiveVisible(TControl* control);
/// Turns to the pages on which a visible control lies, as far out as the parents are visible.
BTL_API void ShowControlRecursive(TControl* control);
BTL_API void ShowEnableControl(TControl* control, bool visible, bool enabled);
BTL_API void ShowEnableControl(TControl* control, bool on);

/// Brings back a form that lies wholly outside the desktop. One that overlaps it stays.
BTL_API void MakeFullyVisible(TForm* form);

} // namespace BTL
