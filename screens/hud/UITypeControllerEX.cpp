/*
 * Reads five layout variants from JSON and applies one of them to a control. The layout creator
 * fills oldType and newTypes first and links the images in a deferred step; after that
 * setViewLayoutType switches the visible objects, requests sprites and hands the variant to Place.
 * ApplyLayoutName reaches the same path from text, with a fallback that goes straight to Place.
 * Sprites come in through callbacks, so an image can change its look after the control has been
 * placed.
 */
#include "screens/hud/UITypeControllerEX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "framework/service/AssetService.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

namespace {

// Matches the name exactly, case included, and leaves out untouched on failure, so the caller
// keeps its default.
bool ParseEdge(const std::string& name, UITypeControllerEX::Edge& out) {
    using E = UITypeControllerEX::Edge;
    static const std::pair<const char*, E> kNames[] = {
        {"Left", E::Left}, {"Right", E::Right}, {"Top", E::Top}, {"Bottom", E::Bottom}};
    for (const auto& [text, edge] : kNames)
        if (name == text) {
            out = edge;
            return true;
        }
    return false;
}

// A missing key yields the default variant: zero position, top edge, no inset and no sprites.
UITypeControllerEX::Variant ReadVariant(const Engine::UIJson& json, Engine::UILayoutContext& context,
                                        const char* key) {
    UITypeControllerEX::Variant v;
    const Engine::UIJson entry = json[key];
    if (entry.isNull())
        return v;
    const Engine::UIJson pos = entry["position"];
    // Takes at most three numbers; axes that a shorter array does not reach stay 0, so [10, 20]
    // gives (10, 20, 0).
    for (size_t i = 0; i < 3 && i < pos.size(); ++i)
        v.position[static_cast<int>(i)] = static_cast<float>(pos.at(i).asNumber());
    // An unknown name is reported without stopping the parse, and the edge stays Top; an absent
    // edge is Top without a report.
    if (entry.has("edge") && !ParseEdge(entry.getString("edge"), v.edge))
        context.Error(std::string("UITypeControllerEX: ") + key + " 的 edge \"" + entry.getString("edge") +
                      "\" 未知 (Left, Right, Top, Bottom)");
    v.inset = entry.getFloat("inset", 0.0f);
    v.bgSprite = entry.getString("bgSprite");
    v.iconSprite = entry.getString("iconSprite");
    return v;
}

// The variant's sprite; type 4 takes the sprite's own size once it has arrived.
void LoadSprite(Engine::Image* image, const std::string& address, bool nativeSize) {
    // An empty address leaves the image with the sprite it already has.
    if (!image || address.empty())
        return;
    NimbusFramework::AssetService::Instance()->LoadSprite(address, image, [nativeSize](Engine::Image* img) {
        ViewControls::ShowArt(img);
        if (nativeSize)
            img->SetNativeSize();
    });
}

}  // namespace

void UITypeControllerEX::setViewLayoutType(ViewLayoutTypeEnum value) {
    viewLayoutType = value;
    const int index = static_cast<int>(value);
    if (value == ViewLayoutTypeEnum::old_game_layout_type) {
        if (oldobj)
            oldobj->gameObject()->SetActive(true);
        if (bg)
            bg->gameObject()->SetActive(false);
        if (icon)
            icon->gameObject()->SetActive(false);
        Place(oldType);
        return;
    }
    // The old layout has returned above, so the index is 1 to 4 here and new_game_layout_type3
    // picks newTypes[2]. An index of 0 would wrap to a huge size_t.
    const Variant& variant = newTypes[static_cast<size_t>(index - 1)];
    if (oldobj)
        oldobj->gameObject()->SetActive(false);
    const bool nativeSize = value == ViewLayoutTypeEnum::new_game_layout_type4;
    if (bg) {
        bg->gameObject()->SetActive(true);
        LoadSprite(bg, variant.bgSprite, nativeSize);
    }
    if (icon) {
        icon->gameObject()->SetActive(true);
        LoadSprite(icon, variant.iconSprite, nativeSize);
    }
    Place(variant);
}

// The fallback bypasses setViewLayoutType, so viewLayoutType keeps reporting the variant applied
// before.
void UITypeControllerEX::ApplyLayoutName(const std::string& name) {
    ViewLayoutTypeEnum value;
    if (Engine::EnumTable<ViewLayoutTypeEnum>::TryParse(name, value)) {
        setViewLayoutType(value);
        return;
    }
    // No such variant: the top edge with no inset and no offset, the look untouched.
    Place(Variant{});
}

void UITypeControllerEX::Place(const Variant& variant) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!isUpdatePos || !rect)
        return;
    // The inset and size from the parent edge, the size being the current width.
    const float size = rect->rect().width;
    const int axis = variant.edge == Edge::Top || variant.edge == Edge::Bottom ? 1 : 0;
    // The far edges anchor at 1, and their inset counts backwards from there.
    const bool far = variant.edge == Edge::Top || variant.edge == Edge::Right;
    glm::vec2 anchorMin = rect->anchorMin();
    glm::vec2 anchorMax = rect->anchorMax();
    anchorMin[axis] = anchorMax[axis] = far ? 1.0f : 0.0f;
    glm::vec2 sizeDelta = rect->sizeDelta();
    sizeDelta[axis] = size;
    glm::vec2 pos = rect->anchoredPosition();
    const float pivot = rect->pivot()[axis];
    // Puts the pivot so that the near side sits at the inset: Right with inset 40, size 100 and
    // pivot 0.5 gives -40 - 50 = -90, Left gives 40 + 50 = 90.
    pos[axis] = far ? -variant.inset - size * (1.0f - pivot) : variant.inset + size * pivot;
    rect->SetLayout(anchorMin, anchorMax, rect->pivot(), pos, sizeDelta);
    // Replaces both axes of the position just set, so the variant's position is the one that
    // stays, measured from the new anchors.
    rect->setAnchoredPosition(glm::vec2(variant.position.x, variant.position.y));
}

void UITypeControllerEX::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "UITypeControllerEX",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* controller = object->AddComponent<UITypeControllerEX>();
            controller->isUpdatePos = json.getBool("isUpdatePos", true);
            controller->oldType = ReadVariant(json, context, "old");
            // The order matters: key i fills slot i, which setViewLayoutType looks up as the enum
            // value minus one.
            const char* keys[] = {"new1", "new2", "new3", "new4"};
            for (size_t i = 0; i < 4; ++i)
                controller->newTypes[i] = ReadVariant(json, context, keys[i]);
            // The images belong to later nodes: link them once every creator has run.
            context.Defer([object, controller, json] {
                // An empty path gives null without a search. json is captured by value because
                // this runs after the creator has returned.
                auto below = [object](const std::string& path) -> Engine::Transform* {
                    return path.empty() ? nullptr : object->transform()->Find(path);
                };
                controller->oldobj = below(json.getString("oldobj"));
                // A missing node leaves bg null, and setViewLayoutType then skips it.
                if (Engine::Transform* t = below(json.getString("bg")))
                    controller->bg = t->gameObject()->GetComponent<Engine::Image>();
                if (Engine::Transform* t = below(json.getString("icon")))
                    controller->icon = t->gameObject()->GetComponent<Engine::Image>();
            });
        });
}

}  // namespace TempoDrive
