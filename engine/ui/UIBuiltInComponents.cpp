/*
 * Supplies the creators that turn a layout template's JSON entry into a configured UI component.
 * RegisterInto passes name and creator pairs to a sink; a creator, when run, adds its component to
 * the object and copies the entry's settings onto it, partly through shared field helpers. A
 * missing setting falls back either to the value the fresh component already has or to a constant
 * written here. References to other nodes go to ctx.Defer as closures that copy the JSON view but
 * hold a raw component pointer and a context reference, so component and context must still exist
 * when a closure runs.
 */
#include "engine/ui/UIBuiltInComponents.h"

#include <initializer_list>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UILayoutContext.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

// Maps a JSON string to an enumerator by exact, case-sensitive comparison with the names in order.
// A missing key gives the fallback silently, while a present key that matches nothing gives the
// fallback and an error, so a typing mistake in a template is reported without stopping the
// component from being made.
template <class E>
E EnumField(const UIJson& json, std::string_view key, std::initializer_list<std::pair<const char*, E>> names,
            E fallback, UILayoutContext& ctx) {
    if (!json.has(key))
        return fallback;
    // A value that is not a string, such as a number, reads as getString's default here and so
    // normally ends in the error below.
    std::string v = json.getString(key);
    for (auto& [name, value] : names)
        if (v == name)
            return value;
    ctx.Error(std::string(key) + " \"" + v + "\" is not a known value");
    return fallback;
}

// Shared by text alignment and the layout groups' child alignment, so both accept the same nine
// names.
TextAnchor AnchorField(const UIJson& json, std::string_view key, TextAnchor fallback, UILayoutContext& ctx) {
    return EnumField<TextAnchor>(json, key,
                                 {{"UpperLeft", TextAnchor::UpperLeft},
                                  {"UpperCenter", TextAnchor::UpperCenter},
                                  {"UpperRight", TextAnchor::UpperRight},
                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                  {"MiddleRight", TextAnchor::MiddleRight},
                                  {"LowerLeft", TextAnchor::LowerLeft},
                                  {"LowerCenter", TextAnchor::LowerCenter},
                                  {"LowerRight", TextAnchor::LowerRight}},
                                 fallback, ctx);
}

// Applies to any Graphic, so Image, RawImage and Text share it. The colour setter is skipped when
// the key is missing; a malformed colour falls back to the current one, so it changes nothing.
void GraphicFields(Graphic* g, const UIJson& j) {
    if (j.has("color"))
        g->setColor(j.getColor("color", g->color()));
    g->setRaycastTarget(j.getBool("raycastTarget", g->raycastTarget()));
}

// Common part of Button, Toggle, Slider and InputField. Interactable defaults to true whatever the
// component holds, while transition, pressed scale and colours default to the component's own
// values.
void SelectableFields(Selectable* s, const UIJson& j, UILayoutContext& ctx) {
    s->setInteractable(j.getBool("interactable", true));
    s->setTransition(EnumField<Selectable::Transition>(j, "transition",
                                                       {{"None", Selectable::Transition::None},
                                                        {"ColorTint", Selectable::Transition::ColorTint},
                                                        {"Scale", Selectable::Transition::Scale}},
                                                       s->transition(), ctx));
    s->setPressedScale(j.getFloat("pressedScale", s->pressedScale()));
    if (j.has("colors")) {
        UIJson c = j["colors"];
        // Starts from the current block so that a template can override single entries:
        // {"pressed": "#808080"} changes only pressedColor, to about 0.502 in each of red, green
        // and blue with alpha 1. If "colors" is not an object, each lookup misses and the same
        // block is written back.
        ColorBlock b = s->colors();
        b.normalColor = c.getColor("normal", b.normalColor);
        b.highlightedColor = c.getColor("highlighted", b.highlightedColor);
        b.pressedColor = c.getColor("pressed", b.pressedColor);
        b.selectedColor = c.getColor("selected", b.selectedColor);
        b.disabledColor = c.getColor("disabled", b.disabledColor);
        b.colorMultiplier = c.getFloat("multiplier", b.colorMultiplier);
        b.fadeDuration = c.getFloat("fadeDuration", b.fadeDuration);
        s->setColors(b);
    }
    if (j.has("targetGraphic"))
        ctx.Defer(
            [s, j, &ctx] { s->setTargetGraphic(ctx.Reference<Graphic>(j, "targetGraphic", "graphic")); });
}

// Accepts three forms: a single number for all sides, an array of four in the order left, right,
// top, bottom, or an object with named sides. So 8 gives 8 on each side, and [1, 2, 3, 4] gives
// left 1, right 2, top 3 and bottom 4. Anything else, including an array of another length, yields
// a default Padding without an error.
LayoutGroup::Padding PaddingField(const UIJson& j) {
    LayoutGroup::Padding p;
    UIJson v = j["padding"];
    if (v.isNumber()) {
        float all = static_cast<float>(v.asNumber());
        p = {all, all, all, all};
    } else if (v.size() == 4) {
        p = {static_cast<float>(v.at(0).asNumber()), static_cast<float>(v.at(1).asNumber()),
             static_cast<float>(v.at(2).asNumber()), static_cast<float>(v.at(3).asNumber())};
    } else if (v.isObject()) {
        p = {v.getFloat("left"), v.getFloat("right"), v.getFloat("top"), v.getFloat("bottom")};
    }
    return p;
}

// Fields shared by the vertical and horizontal groups, set through their common base. Padding is
// replaced even when the key is missing, whereas the other fields keep the component's value in
// that case.
void HVGroupFields(HorizontalOrVerticalLayoutGroup* g, const UIJson& j, UILayoutContext& ctx) {
    g->padding = PaddingField(j);
    g->spacing = j.getFloat("spacing", g->spacing);
    g->childAlignment = AnchorField(j, "childAlignment", g->childAlignment, ctx);
    g->childControlWidth = j.getBool("childControlWidth", g->childControlWidth);
    g->childControlHeight = j.getBool("childControlHeight", g->childControlHeight);
    g->childForceExpandWidth = j.getBool("childForceExpandWidth", g->childForceExpandWidth);
    g->childForceExpandHeight = j.getBool("childForceExpandHeight", g->childForceExpandHeight);
    g->reverseArrangement = j.getBool("reverseArrangement", g->reverseArrangement);
}

}  // namespace

// Calls the sink once per component, before returning. The creators capture nothing, so the
// receiver may store them for as long as it likes.
void UIBuiltInComponents::RegisterInto(const Sink& sink) {
    sink("Canvas", [](GameObject* o, const UIJson& j, UILayoutContext&) {
        auto* c = o->AddComponent<Canvas>();
        c->setSortingOrder(j.getInt("sortingOrder", 0));
        c->setOverrideSorting(j.getBool("overrideSorting", false));
        // A single number is accepted for both axes, so 1080 means 1080 by 1080; an unusable value
        // gives the canvas default.
        c->setReferenceResolution(j.getVec2("referenceResolution", Canvas::defaultReferenceResolution()));
        c->setMatchWidthOrHeight(j.getFloat("match", c->matchWidthOrHeight()));
    });

    sink("CanvasGroup", [](GameObject* o, const UIJson& j, UILayoutContext&) {
        auto* g = o->AddComponent<CanvasGroup>();
        // The defaults are fixed here, not read from the component: fully opaque, interactable,
        // blocking raycasts and subject to parent groups.
        g->setAlpha(j.getFloat("alpha", 1.0f));
        g->setInteractable(j.getBool("interactable", true));
        g->setBlocksRaycasts(j.getBool("blocksRaycasts", true));
        g->setIgnoreParentGroups(j.getBool("ignoreParentGroups", false));
    });

    sink("Image", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* img = o->AddComponent<Image>();
        GraphicFields(img, j);
        // The key is "imageType" because "type" in the same entry already names the component to
        // create. An unknown or missing name gives Simple.
        img->setType(EnumField<Image::Type>(j, "imageType",
                                            {{"Simple", Image::Type::Simple},
                                             {"Sliced", Image::Type::Sliced},
                                             {"Tiled", Image::Type::Tiled},
                                             {"Filled", Image::Type::Filled}},
                                            Image::Type::Simple, ctx));
        // The fill settings are applied whatever the image type is, so an entry may carry them
        // without being Filled.
        img->setFillMethod(EnumField<Image::FillMethod>(j, "fillMethod",
                                                        {{"Horizontal", Image::FillMethod::Horizontal},
                                                         {"Vertical", Image::FillMethod::Vertical},
                                                         {"Radial90", Image::FillMethod::Radial90},
                                                         {"Radial180", Image::FillMethod::Radial180},
                                                         {"Radial360", Image::FillMethod::Radial360}},
                                                        img->fillMethod(), ctx));
        // Read as a plain integer, not by name, and a fractional number is truncated toward zero.
        img->setFillOrigin(j.getInt("fillOrigin", 0));
        img->setFillAmount(j.getFloat("fillAmount", 1.0f));
        img->setFillClockwise(j.getBool("fillClockwise", true));
        img->setFillCenter(j.getBool("fillCenter", true));
        img->setPreserveAspect(j.getBool("preserveAspect", false));
        img->setPixelsPerUnitMultiplier(j.getFloat("pixelsPerUnitMultiplier", 1.0f));
        std::string address = j.getString("sprite");
        // Read before the sprite is looked up, so an active ReadLog counts this key as read even
        // when no sprite is named or the load fails.
        const bool nativeSize = j.getBool("nativeSize", false);
        // No address is a valid case and leaves the image without a sprite from here. A failed
        // load is reported, but the image and the settings already applied to it stay.
        if (!address.empty()) {
            if (Sprite* s = AssetStore::Instance().LoadAsset<Sprite>(address)) {
                img->setSprite(s);
                img->HoldSpriteReference(s);
                // Must follow setSprite, because the rect is sized to the sprite just assigned.
                if (nativeSize)
                    img->SetNativeSize();
            } else {
                ctx.Error("sprite \"" + address + "\" could not be loaded");
            }
        }
    });

    sink("RawImage", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* raw = o->AddComponent<RawImage>();
        GraphicFields(raw, j);
        UIJson uv = j["uvRect"];
        // Only an array of exactly four, in the order x, y, width, height, changes the UV rect;
        // any other shape is ignored without an error and the component keeps its own.
        if (uv.size() == 4)
            raw->setUVRect({static_cast<float>(uv.at(0).asNumber()), static_cast<float>(uv.at(1).asNumber()),
                            static_cast<float>(uv.at(2).asNumber()),
                            static_cast<float>(uv.at(3).asNumber())});
        std::string address = j.getString("texture");
        if (!address.empty()) {
            // As with Image, a failed load is reported and the component is kept, only without the
            // texture.
            if (Texture2D* t = AssetStore::Instance().LoadAsset<Texture2D>(address))
                raw->setTexture(t);
            else
                ctx.Error("texture \"" + address + "\" could not be loaded");
        }
    });

    sink("Text", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* t = o->AddComponent<Text>();
        GraphicFields(t, j);
        t->setText(j.getString("text"));
        t->setFont(j.getString("font"));
        // Font size, alignment and both overflow modes default to what the new component has,
        // whereas bold, italic and line spacing use the constants given here.
        t->setFontSize(j.getInt("fontSize", t->fontSize()));
        t->setBold(j.getBool("bold", false));
        t->setItalic(j.getBool("italic", false));
        t->setLineSpacing(j.getFloat("lineSpacing", 1.0f));
        // Names must match exactly: "MiddleCenter" is accepted, while "middlecenter" is reported
        // and leaves the alignment as it was.
        t->setAlignment(AnchorField(j, "alignment", t->alignment(), ctx));
        t->setHorizontalOverflow(EnumField<Text::HorizontalWrapMode>(
            j, "horizontalOverflow",
            {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}},
            t->horizontalOverflow(), ctx));
        t->setVerticalOverflow(EnumField<Text::VerticalWrapMode>(
            j, "verticalOverflow",
            {{"Truncate", Text::VerticalWrapMode::Truncate}, {"Overflow", Text::VerticalWrapMode::Overflow}},
            t->verticalOverflow(), ctx));
    });

    sink("Button", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        // A button has no layout fields beyond those shared by all selectables; its click
        // listeners are not part of the template.
        SelectableFields(o->AddComponent<Button>(), j, ctx);
    });

    sink("ToggleGroup", [](GameObject* o, const UIJson& j, UILayoutContext&) {
        // With the default of false, the group turns on its first registered toggle when it starts
        // with none on.
        o->AddComponent<ToggleGroup>()->setAllowSwitchOff(j.getBool("allowSwitchOff", false));
    });

    sink("Toggle", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* t = o->AddComponent<Toggle>();
        SelectableFields(t, j, ctx);
        // A missing "isOn" means on, so toggles that all omit it can come up on together;
        // ToggleGroup::EnsureValidState then keeps the first and turns the rest off.
        t->SetIsOnWithoutNotify(j.getBool("isOn", true));
        // The graphic is assigned before the group, so it is already in place if the group later
        // switches this toggle off and calls ShowGraphic. Each key is checked first, so a missing
        // one leaves that member alone and makes no lookup.
        ctx.Defer([t, j, &ctx] {
            if (j.has("graphic"))
                t->setGraphic(ctx.Reference<Graphic>(j, "graphic", "graphic"));
            if (j.has("group"))
                t->setGroup(ctx.Reference<ToggleGroup>(j, "group", "toggle group"));
        });
    });

    sink("Slider", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* s = o->AddComponent<Slider>();
        SelectableFields(s, j, ctx);
        // Without a "direction" the slider keeps the one it was created with.
        s->setDirection(EnumField<Slider::Direction>(j, "direction",
                                                     {{"LeftToRight", Slider::Direction::LeftToRight},
                                                      {"RightToLeft", Slider::Direction::RightToLeft},
                                                      {"BottomToTop", Slider::Direction::BottomToTop},
                                                      {"TopToBottom", Slider::Direction::TopToBottom}},
                                                     s->direction(), ctx));
        // The range and whole-number mode are set before the value, so the value arrives under its
        // final limits: with minValue 10, maxValue 20 and value 15, the slider already spans 10 to
        // 20 when 15 is set. Keep this order when adding fields. A missing value is passed as 0,
        // not as minValue.
        s->setMinValue(j.getFloat("minValue", 0.0f));
        s->setMaxValue(j.getFloat("maxValue", 1.0f));
        s->setWholeNumbers(j.getBool("wholeNumbers", false));
        s->SetValueWithoutNotify(j.getFloat("value", 0.0f));
        // Fill and handle are independent and optional; a slider may name either, both or neither.
        ctx.Defer([s, j, &ctx] {
            if (j.has("fillRect"))
                s->setFillRect(ctx.Reference<RectTransform>(j, "fillRect", "rect"));
            if (j.has("handleRect"))
                s->setHandleRect(ctx.Reference<RectTransform>(j, "handleRect", "rect"));
        });
    });

    sink("InputField", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* f = o->AddComponent<InputField>();
        SelectableFields(f, j, ctx);
        // Character limit, content type and line type are set before the text, so the initial text
        // is assigned to a field that already has its final configuration.
        f->setCharacterLimit(j.getInt("characterLimit", 0));
        f->setContentType(
            EnumField<InputField::ContentType>(j, "contentType",
                                               {{"Standard", InputField::ContentType::Standard},
                                                {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                                {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                                {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                                {"Name", InputField::ContentType::Name},
                                                {"EmailAddress", InputField::ContentType::EmailAddress},
                                                {"Password", InputField::ContentType::Password},
                                                {"Pin", InputField::ContentType::Pin}},
                                               InputField::ContentType::Standard, ctx));
        // Content type and line type fall back to the plain constants Standard and SingleLine, not
        // to the component's current values.
        f->setLineType(
            EnumField<InputField::LineType>(j, "lineType",
                                            {{"SingleLine", InputField::LineType::SingleLine},
                                             {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                             {"MultiLineNewline", InputField::LineType::MultiLineNewline}},
                                            InputField::LineType::SingleLine, ctx));
        f->SetTextWithoutNotify(j.getString("text"));
        // Any Graphic can serve as the placeholder, but the text component is looked up
        // specifically as a Text.
        ctx.Defer([f, j, &ctx] {
            if (j.has("textComponent"))
                f->setTextComponent(ctx.Reference<Text>(j, "textComponent", "text"));
            if (j.has("placeholder"))
                f->setPlaceholder(ctx.Reference<Graphic>(j, "placeholder", "graphic"));
        });
    });

    sink("ScrollRect", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* s = o->AddComponent<ScrollRect>();
        // Scrolling is enabled on both axes unless the template turns one off. The movement type
        // and the numbers that tune motion default to the component's own values instead.
        s->setHorizontal(j.getBool("horizontal", true));
        s->setVertical(j.getBool("vertical", true));
        s->setMovementType(
            EnumField<ScrollRect::MovementType>(j, "movementType",
                                                {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                 {"Elastic", ScrollRect::MovementType::Elastic},
                                                 {"Clamped", ScrollRect::MovementType::Clamped}},
                                                s->movementType(), ctx));
        s->setElasticity(j.getFloat("elasticity", s->elasticity()));
        s->setInertia(j.getBool("inertia", s->inertia()));
        s->setDecelerationRate(j.getFloat("decelerationRate", s->decelerationRate()));
        s->setScrollSensitivity(j.getFloat("scrollSensitivity", s->scrollSensitivity()));
        // Content and viewport are looked up as RectTransform references, and an entry that omits
        // one leaves it as the component had it.
        ctx.Defer([s, j, &ctx] {
            if (j.has("content"))
                s->setContent(ctx.Reference<RectTransform>(j, "content", "rect"));
            if (j.has("viewport"))
                s->setViewport(ctx.Reference<RectTransform>(j, "viewport", "rect"));
        });
    });

    sink("Mask", [](GameObject* o, const UIJson& j, UILayoutContext&) {
        o->AddComponent<Mask>()->setShowMaskGraphic(j.getBool("showMaskGraphic", true));
    });

    // Takes no settings, so the JSON is not read and any extra keys in the entry stay unread in a
    // ReadLog.
    sink("RectMask2D", [](GameObject* o, const UIJson&, UILayoutContext&) { o->AddComponent<RectMask2D>(); });

    // Differs from the horizontal version below only in the component it adds; a field added to
    // HVGroupFields reaches both.
    sink("VerticalLayoutGroup", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        HVGroupFields(o->AddComponent<VerticalLayoutGroup>(), j, ctx);
    });

    sink("HorizontalLayoutGroup", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        HVGroupFields(o->AddComponent<HorizontalLayoutGroup>(), j, ctx);
    });

    sink("GridLayoutGroup", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* g = o->AddComponent<GridLayoutGroup>();
        g->padding = PaddingField(j);
        g->childAlignment = AnchorField(j, "childAlignment", g->childAlignment, ctx);
        // Both cell size and spacing are two-dimensional here, unlike the single spacing of the
        // vertical and horizontal groups. One number fills both axes, so a cellSize of 64 makes 64
        // by 64 cells.
        g->cellSize = j.getVec2("cellSize", g->cellSize);
        g->spacing = j.getVec2("spacing", g->spacing);
        g->startCorner =
            EnumField<GridLayoutGroup::Corner>(j, "startCorner",
                                               {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                {"LowerRight", GridLayoutGroup::Corner::LowerRight}},
                                               g->startCorner, ctx);
        // Corner, axis and constraint keep the component's value when their key is missing or
        // unknown, and each unknown name gives its own error.
        g->startAxis = EnumField<GridLayoutGroup::Axis>(j, "startAxis",
                                                        {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                         {"Vertical", GridLayoutGroup::Axis::Vertical}},
                                                        g->startAxis, ctx);
        g->constraint = EnumField<GridLayoutGroup::Constraint>(
            j, "constraint",
            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}},
            g->constraint, ctx);
        // Read whatever the constraint is, so a count given together with Flexible is still
        // stored.
        g->constraintCount = j.getInt("constraintCount", g->constraintCount);
    });

    sink("ContentSizeFitter", [](GameObject* o, const UIJson& j, UILayoutContext& ctx) {
        auto* f = o->AddComponent<ContentSizeFitter>();
        // Both axes take the same three names, so the lookup is written once. It captures the
        // entry and context by reference, which is sound because it is used only within this call.
        auto fit = [&](const char* key) {
            return EnumField<ContentSizeFitter::FitMode>(
                j, key,
                {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                 {"MinSize", ContentSizeFitter::FitMode::MinSize},
                 {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}},
                ContentSizeFitter::FitMode::Unconstrained, ctx);
        };
        f->horizontalFit = fit("horizontalFit");
        f->verticalFit = fit("verticalFit");
    });

    sink("LayoutElement", [](GameObject* o, const UIJson& j, UILayoutContext&) {
        auto* e = o->AddComponent<LayoutElement>();
        e->ignoreLayout = j.getBool("ignoreLayout", false);
        // A missing size is stored as -1, which keeps it distinct from an explicit 0 in the
        // template.
        e->minWidth = j.getFloat("minWidth", -1.0f);
        e->minHeight = j.getFloat("minHeight", -1.0f);
        e->preferredWidth = j.getFloat("preferredWidth", -1.0f);
        e->preferredHeight = j.getFloat("preferredHeight", -1.0f);
        e->flexibleWidth = j.getFloat("flexibleWidth", -1.0f);
        e->flexibleHeight = j.getFloat("flexibleHeight", -1.0f);
    });
}

}  // namespace Engine
