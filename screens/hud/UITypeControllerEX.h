#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "screens/hud/ViewLayoutTypeEnum.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Moves one lobby control to where the remote layout variant wants it, and shows the old or the new look.
//
// Layout: {"type": "UITypeControllerEX", "oldobj": "Old", "bg": "Bg", "icon": "Icon", "isUpdatePos": true,
//          "old": {"position": [0, 0, 0], "edge": "Top", "inset": 300},
//          "new1": {"position": [...], "edge": "Right", "inset": 40, "bgSprite": "UI/Lobby/bg1",
//                   "iconSprite": "UI/Lobby/icon1"}, "new2": {...}, "new3": {...}, "new4": {...}}
// oldobj, bg and icon are paths below this object. Sprites are loaded by address when a variant applies.
class UITypeControllerEX : public Engine::Component {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    struct Variant {
        glm::vec3 position{0.0f};
        Edge edge = Edge::Top;
        float inset = 0.0f;
        std::string bgSprite;
        std::string iconSprite;
    };

    Engine::Transform* oldobj = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Image* icon = nullptr;
    bool isUpdatePos = true;
    Variant oldType;
    std::array<Variant, 4> newTypes;  // new_game_layout_type1 .. 4

    ViewLayoutTypeEnum ViewLayoutType() const { return viewLayoutType; }
    // Applies the variant: look, then (with isUpdatePos) the place at the variant's inset from its parent
    // edge, keeping the current width, and finally the variant's anchored position.
    void setViewLayoutType(ViewLayoutTypeEnum value);
    // The same from the remote text; a text that names no member places the control at the top edge with
    // no inset and no offset and leaves the images as they are.
    void ApplyLayoutName(const std::string& name);

    static void RegisterLayoutComponent();

private:
    void Place(const Variant& variant);
    ViewLayoutTypeEnum viewLayoutType = ViewLayoutTypeEnum::old_game_layout_type;
};

}  // namespace TempoDrive
