#pragma once

#include <any>

#include "engine/core/Component.h"

namespace NimbusFramework {

// The component every virtual-list row template carries. The list calls, for one pooled object:
// OnSpawn(data) each time it shows a data item, OnCreate() right after the first OnSpawn of the object's
// life, and OnUnSpawn() when the row leaves the list (scrolled out or reloaded).
class IVirtualListItem : public Engine::Component {
public:
    // Index of the data item shown; meaningful only while the row is in the list.
    int sortIndex = 0;
    bool isCreated = false;

    virtual void OnCreate() {}
    virtual void OnSpawn(const std::any& data) {}
    virtual void OnUnSpawn() {}
};

}  // namespace NimbusFramework
