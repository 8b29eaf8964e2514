/*
 * Holds the process-wide table from component name to creator and runs the matching creator for a
 * JSON entry. The table fills itself with the built-in components on first use, so game
 * registrations come later and can replace them.
 */
#include "engine/ui/UIComponentFactory.h"

#include <unordered_map>

#include "engine/ui/UIBuiltInComponents.h"
#include "engine/ui/UILayoutContext.h"

namespace Engine {
namespace {
std::unordered_map<std::string, UIComponentFactory::Creator>& Registry() {
    static std::unordered_map<std::string, UIComponentFactory::Creator> registry = [] {
        std::unordered_map<std::string, UIComponentFactory::Creator> r;
        // Writes straight into r: going through Register would re-enter Registry() while its
        // static is still being initialised.
        UIBuiltInComponents::RegisterInto(
            [&r](const std::string& name, UIComponentFactory::Creator c) { r[name] = std::move(c); });
        return r;
    }();
    return registry;
}
}  // namespace

void UIComponentFactory::Register(const std::string& name, Creator creator) {
    Registry()[name] = std::move(creator);
}

void UIComponentFactory::Register(const std::string& name, SimpleCreator creator) {
    // Adapts the two-argument form to the stored signature by dropping the context.
    Registry()[name] = [creator = std::move(creator)](GameObject* o, const UIJson& j, UILayoutContext&) {
        creator(o, j);
    };
}

void UIComponentFactory::Unregister(const std::string& name) {
    Registry().erase(name);
}

bool UIComponentFactory::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

std::string UIComponentFactory::KeyOf(const UIJson& json) {
    std::string cls = json.getString("class");
    return cls.empty() ? json.getString("type") : cls;
}

bool UIComponentFactory::Create(GameObject* object, const UIJson& json, UILayoutContext& context) {
    std::string key = KeyOf(json);
    auto& r = Registry();
    auto it = r.find(key);
    if (it == r.end() || !it->second) {
        context.Error("no component type \"" + key + "\" is registered; the component is left out");
        return false;
    }
    // The copy keeps the running function alive even if it replaces or unregisters its own name.
    Creator creator = it->second;  // a creator may register more
    creator(object, json, context);
    return true;
}

}  // namespace Engine
