#pragma once

#include "platform/forms/controls/control.h"
#include "platform/forms/menus.h"

// Each of these puts back, when the scope is left, the state that it found. With null they do nothing.

namespace BTL {

class BTL_API AResetVisibleControl {
public:
    explicit AResetVisibleControl(TControl* control);
    AResetVisibleControl(const AResetVisibleControl&) = delete;
    AResetVisibleControl& operator=(const AResetVisibleControl&) = delete;
    ~AResetVisibleControl();

private:
    TControl* fControl;
    bool fVisible;
};

class BTL_API CShowControl : public AResetVisibleControl {
public:
    explicit CShowControl(TControl* control);
};

class BTL_API CHideControl : public AResetVisibleControl {
public:
    explicit CHideControl(TControl* control);
};

class BTL_API AResetEnableControl {
public:
    explicit AResetEnableControl(TControl* control);
    AResetEnableControl(const AResetEnableControl&) = delete;
    AResetEnableControl& operator=(const AResetEnableControl&) = delete;
    ~AResetEnableControl();

private:
    TControl* fControl;
    bool fEnabled;
};

class BTL_API CEnableControl : public AResetEnableControl {
public:
    explicit CEnableControl(TControl* control);
};

class BTL_API CDisableControl : public AResetEnableControl {
public:
    explicit CDisableControl(TControl* control);
};

class BTL_API CDisableMenu {
public:
    explicit CDisableMenu(TMenuItem* item);
    CDisableMenu(const CDisableMenu&) = delete;
    CDisableMenu& operator=(const CDisableMenu&) = delete;
    ~CDisableMenu();

private:
    TMenuItem* fItem;
    bool fEnabled;
};

} // namespace BTL
