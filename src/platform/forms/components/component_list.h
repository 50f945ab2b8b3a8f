#pragma once

#include "platform/forms/components/component.h"

#include <vector>

namespace System {

/// Components that belong to others. One that is freed drops out of the list.
class TComponentList : public TObject {
public:
    /// Null is ignored.
    void Add(TComponent* component)
    {
        if (!component)
            return;
        fWatcher.items.push_back(component);
        fWatcher.FreeNotification(component);
    }

    const std::vector<TComponent*>& GetItems() const { return fWatcher.items; }

private:
    struct Watcher : TComponent {
        Watcher() : TComponent(nullptr) {}
        void ComponentFreed(TComponent* component) override { std::erase(items, component); }

        std::vector<TComponent*> items;
    };

    Watcher fWatcher;
};

} // namespace System
