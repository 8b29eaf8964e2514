#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {

// Scene-wide rendering values: fog, sky and ambient light.
class RenderSettings {
public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    inline static bool fog = false;
    inline static glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    inline static FogMode fogMode = FogMode::ExponentialSquared;
    inline static float fogDensity = 0.01f;
    inline static float fogStartDistance = 0.0f;  // linear fog, world units
    inline static float fogEndDistance = 300.0f;
    inline static glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    inline static float ambientIntensity = 1.0f;

    // Not owned; reads null once the material is freed. Cameras with a Skybox component use theirs instead.
    static Material* skybox() { return s_skybox.get(); }
    static void setSkybox(Material* m) { s_skybox = m; }

    // Fog factor at a distance: 1 = no fog, 0 = all fog colour.
    static float FogFactor(float distance);
    // Back to the defaults above (scene change, tests).
    static void Reset();

private:
    inline static Ref<Material> s_skybox;
};

}  // namespace Engine
