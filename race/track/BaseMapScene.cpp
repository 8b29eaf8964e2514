/*
 * Keeps a decoration's road references and its single subscription to the MapManager's theme
 * colour event. Init may be called again with another root without subscribing twice, and UnInit
 * undoes the subscription.
 */
#include "race/track/BaseMapScene.h"

#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

BaseMapScene::~BaseMapScene() {
    // Inside a destructor the call reaches this class's UnInit, not an override in a derived
    // class.
    UnInit();
}

Engine::SplineComputer* BaseMapScene::computer() const {
    return m_Computer.get();
}

Engine::Transform* BaseMapScene::root() const {
    return m_Root.get();
}

void BaseMapScene::Init(Engine::Transform* root) {
    m_Root = root;
    if (m_subscribed)
        return;
    // Without a manager the flag stays false, so a later Init tries again.
    if (MapManager* map = MapManager::Instance()) {
        map->onChangeThemeColor.AddListener(
            NimbusFramework::CallBack<ColorConfig>(this, &BaseMapScene::OnChangeColor));
        m_subscribed = true;
    }
}

void BaseMapScene::UnInit() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (MapManager* map = MapManager::Instance())
        map->onChangeThemeColor.RemoveListener(
            NimbusFramework::CallBack<ColorConfig>(this, &BaseMapScene::OnChangeColor));
}

void BaseMapScene::GenerateMap(Engine::SplineComputer* computer) {
    m_Computer = computer;
}

}  // namespace TempoDrive
