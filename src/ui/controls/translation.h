#pragma once

#include "platform/forms/components/component.h"

/// The place on a form where a translation tool hooks in. It does nothing by itself.
class BTL_API TCTL_i18n : public TComponent {
    DECLARE_CLASS(TCTL_i18n, TComponent)

    using TComponent::TComponent;
    void Execute() { DoExecute(this); }
    void Apply() { DoApply(this); }

protected:
    void Loaded() override;
    virtual void DoExecute(TObject* /*sender*/) {}
    virtual void DoSave(TObject* /*sender*/) {}
    virtual void DoApply(TObject* /*sender*/) {}
    void InsertMenuItems() {}
};
