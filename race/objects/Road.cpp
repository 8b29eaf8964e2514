/*
 * Recolours a road segment when MapManager raises a theme or highlight event. Awake finds the
 * renderer and subscribes, the two handlers write into one shared property block and apply it per
 * material slot, and OnDestroy unsubscribes. A theme change also runs the highlight step, so the
 * sides follow both events.
 */
#include "race/objects/Road.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "framework/events/CallBack.h"
#include "race/track/ColorConfig.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

namespace {

// Channels 2 and 3 (the road after the climax jump) draw with the same two materials as 0 and 1.
constexpr size_t kBodySlots[] = {0, 2};
constexpr size_t kSideSlots[] = {1, 3};

}  // namespace

void Road::Awake() {
    m_PropertyBlock.Clear();
    m_Renderer = GetComponent<Engine::MeshRenderer>();
    if (MapManager* map = MapManager::Instance()) {
        map->onChangeThemeColor.AddListener(
            NimbusFramework::CallBack<ColorConfig>(this, &Road::ChangeThemeColor));
        map->onHighlightColor.AddListener(
            NimbusFramework::CallBack<ColorConfig>(this, &Road::HighlightColor));
        // Stays false when there is no MapManager at this point; OnDestroy then has nothing to
        // undo.
        m_subscribed = true;
    }
}

void Road::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (MapManager* map = MapManager::Instance()) {
        // A fresh CallBack stands for the one added in Awake, so object and method must be the
        // same pair.
        map->onChangeThemeColor.RemoveListener(
            NimbusFramework::CallBack<ColorConfig>(this, &Road::ChangeThemeColor));
        map->onHighlightColor.RemoveListener(
            NimbusFramework::CallBack<ColorConfig>(this, &Road::HighlightColor));
    }
}

void Road::ChangeThemeColor(const ColorConfig& config) {
    m_PropertyBlock.SetColor("_RChannelMaskColor", config.sideDownColor);
    m_PropertyBlock.SetColor("_GChannelMaskColor", config.sideRoadColor);
    m_PropertyBlock.SetColor("_BChannelMaskColor", config.bottomColor);
    // With two materials only slot 0 passes the check here, and only slot 1 in HighlightColor.
    if (m_Renderer)
        for (size_t slot : kBodySlots)
            if (slot < m_Renderer->materialCount())
                m_Renderer->SetPropertyBlock(m_PropertyBlock, slot);
    HighlightColor(config);
}

void Road::HighlightColor(const ColorConfig& config) {
    // The block still holds the mask colours of the last theme change. The body slots are not
    // written here, so a highlight leaves them alone.
    m_PropertyBlock.SetColor("_BaseColor", config.sideRoadColor);
    if (m_Renderer)
        for (size_t slot : kSideSlots)
            if (slot < m_Renderer->materialCount())
                m_Renderer->SetPropertyBlock(m_PropertyBlock, slot);
}

}  // namespace TempoDrive
