#pragma once

#include <string>
#include <string_view>

#include "engine/ui/UIJson.h"

namespace Engine {

class GameObject;
class Transform;

// Builds UI trees from JSON layout templates (".tpl" files; a view's is "UI/UIView/{ViewName}.tpl").
//
// A node:
//   {"name": "BtnStart", "active": true, "tag": "Untagged",
//    "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
//             "pos": [0, 120], "size": [400, 150]},       // pos = anchoredPosition, size = sizeDelta
//    "scale": 1, "rotation": 0,                            // uniform or [x, y]; degrees about z
//    "components": [{"type": "Image", "color": "#FFFFFF"}, {"type": "Button"}],
//    "children": [ ...nodes... ]}
// Every member is optional. rect defaults: anchors and pivot (0.5, 0.5), pos (0, 0), size (100, 100);
// "stretch": true fills the parent (anchors 0..1, size 0). Component entries are made by
// UIComponentFactory (see UIBuiltInComponents for the engine's types; views are
// {"type": "View", "class": "GameView", "layer": "Middle"}).
//
// The whole template is checked before anything is made; a malformed one builds nothing and logs why.
// A key the loader or the component's creator does not read (a misspelt or unsupported setting) is
// logged as an error naming the layout, the node path and the key, and the rest is built.
// The tree is built inactive; creators run in document order, then their deferred links; then the
// root is activated, so Awake and OnEnable see the finished tree.
class UILayoutLoader {
public:
    static constexpr const char* kViewFolder = "UI/UIView/";
    static constexpr const char* kSuffix = ".tpl";

    // Builds under parent (null: the root of the active scene) and returns the root, active unless the
    // template says "active": false; null (error logged) for a malformed template. templateName names
    // the template in error lines and is the root's name when the template has none.
    static GameObject* Build(std::string_view jsonText, Transform* parent,
                             const std::string& templateName = {});
    static GameObject* Build(const UIJson& layout, Transform* parent, const std::string& templateName = {});
    // The same, leaving the root inactive (for template builders that activate it themselves). file, when
    // given, names the layout in error lines instead of templateName ("UI/UIView/GameView.tpl").
    static GameObject* BuildInactive(const UIJson& layout, Transform* parent, const std::string& templateName,
                                     const std::string& file = {});

    // Empty when the layout is well formed, else what is wrong and where.
    static std::string Validate(const UIJson& layout);

    // Lets the AssetStore load ".tpl" files as Prefabs (checked at load; built at each Instantiate).
    // Call once at start-up before loading any view; repeated calls do nothing more.
    static void RegisterAssetLoader();
};

}  // namespace Engine
