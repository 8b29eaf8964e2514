#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

// The root of a UI tree drawn over the screen. Canvas space is in reference pixels: a root canvas is
// sized screen / scaleFactor and centred on its object, so layouts written for the reference resolution
// (1125 x 2436, portrait) fit any screen. Screen space is in pixels with the origin at the lower-left
// corner and y up; the platform layer flips window coordinates that grow downwards.
//
// Canvases draw in ascending sortingOrder (ties: the one enabled first draws first); within a canvas,
// objects draw in hierarchy order (a parent before its children, later siblings on top). A canvas nested
// in another is part of it unless overrideSorting is set, in which case it sorts on its own.
class Canvas : public Component {
public:
    static glm::vec2 defaultReferenceResolution() { return {1125.0f, 2436.0f}; }

    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool on);

    const glm::vec2& referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(const glm::vec2& resolution);
    // 0 scales by width, 1 by height, in between blends the two logarithmically.
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit (the root canvas's, for a nested one).
    float scaleFactor() const;
    // Size of the root canvas in canvas units.
    glm::vec2 canvasSize() const;

    RectTransform* rectTransform() const;
    // Not below another enabled canvas.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws on its own: a root canvas or a nested one with overrideSorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || m_overrideSorting; }

    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen) const;
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;

    // Screen size in pixels; headless it is the reference resolution.
    static void SetScreenSize(const glm::vec2& pixels);
    static glm::vec2 screenSize();
    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match);

    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();
    // The canvases that draw on their own, bottom to top.
    static std::vector<Canvas*> DrawOrder();
    // The nearest enabled canvas at or above the object, or null.
    static Canvas* FindFor(const GameObject* object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyRootSize();

    glm::vec2 m_referenceResolution = defaultReferenceResolution();
    float m_match = 0.5f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

}  // namespace Engine
