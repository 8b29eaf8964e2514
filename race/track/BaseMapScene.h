#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "race/track/ColorConfig.h"

namespace Engine {
class SplineComputer;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Road-side decoration of a main road: a data asset the track generator loads per main road. It places
// its objects under the road (so they go with it), follows the theme colour while initialised and is
// animated by the generator every frame.
class BaseMapScene : public Engine::Asset {
public:
    explicit BaseMapScene(std::string name = {}) : Engine::Asset(std::move(name)) {}
    ~BaseMapScene() override;

    // root: the main road's transform. Starts following the track's theme colour.
    virtual void Init(Engine::Transform* root);
    // Stops following the theme colour.
    virtual void UnInit();
    virtual void GenerateMap(Engine::SplineComputer* computer);
    virtual void OnChangeColor(ColorConfig colorConfig) {}
    virtual void UpdateMap(float deltaTime) {}
    // Gives back what the decoration loaded, before its owner releases it for good.
    virtual void ReleaseResources() {}

    Engine::SplineComputer* computer() const;
    Engine::Transform* root() const;
    bool initialized() const { return m_subscribed; }

protected:
    Engine::Ref<Engine::SplineComputer> m_Computer;
    Engine::Ref<Engine::Transform> m_Root;

private:
    bool m_subscribed = false;
};

}  // namespace TempoDrive
