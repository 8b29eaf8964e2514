#pragma once

#include <functional>
#include <string>

#include "engine/ui/UIJson.h"

namespace Engine {

class GameObject;
class UILayoutContext;

// Makes the components named in layout templates. A component entry {"type": "Image", ...} is made by
// the creator registered under its "class" when it has one ({"type": "View", "class": "GameView"}), else
// under its "type". The engine registers its own controls (Canvas, Image, Text, Button, ...) before any
// other registration; the game registers its views and row components by class name, and a later
// registration under a name replaces the earlier one.
//
// A creator adds its component(s) to the object and reads its settings from the entry's JSON; see
// UILayoutContext for references to other nodes.
class UIComponentFactory {
public:
    using Creator = std::function<void(GameObject* object, const UIJson& json, UILayoutContext& context)>;
    using SimpleCreator = std::function<void(GameObject* object, const UIJson& json)>;

    static void Register(const std::string& name, Creator creator);
    static void Register(const std::string& name, SimpleCreator creator);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);

    // The registry key of a component entry: its "class", else its "type".
    static std::string KeyOf(const UIJson& json);
    // Runs the creator for the entry; false (and an error through the context) when none is registered.
    static bool Create(GameObject* object, const UIJson& json, UILayoutContext& context);
};

}  // namespace Engine
