#pragma once

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
class MeshRenderer;
}

namespace TempoDrive {

struct ColorConfig;

// A road segment's renderer: slot 0 is the road body (three channel mask colours), slot 1 the side road.
// Follows the track generator's theme and highlight colour events while it exists.
class Road : public Engine::Component {
public:
    void ChangeThemeColor(const ColorConfig& config);
    void HighlightColor(const ColorConfig& config);

    void Awake() override;
    void OnDestroy() override;

    Engine::MaterialPropertyBlock m_PropertyBlock;
    Engine::MeshRenderer* m_Renderer = nullptr;

private:
    bool m_subscribed = false;
};

}  // namespace TempoDrive
