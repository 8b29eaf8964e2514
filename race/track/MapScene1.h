#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "race/track/BaseMapScene.h"

namespace Engine {
class Component;
class MeshRenderer;
class SplineMesh;
class Texture2D;
}  // namespace Engine

namespace TempoDrive {

// The neon decoration of a main road: rings spaced along the road up to the climax, each turned a little
// further than the last and spinning slowly; with rc_show_tube a glowing tube over the road after the
// climax jump and a portal at its mouth.
class MapScene1 : public BaseMapScene {
public:
    static constexpr const char* kAddress = "Map/MapScene1";

    // Registers the data asset under kAddress with its authored values (idempotent).
    static void Register();

    MapScene1();
    ~MapScene1() override;

    void GenerateMap(Engine::SplineComputer* computer) override;
    void OnChangeColor(ColorConfig colorConfig) override;
    void UpdateMap(float deltaTime) override;

    // Authored values.
    std::string mainTemplate;     // tube, with child spline meshes "ClimaxRoad_Outline", "ClimaxRoad_Inline"
    std::string elementTemplate;  // ring, with child mesh "Quad"
    std::string portalTemplate;
    std::vector<Engine::Ref<Engine::Texture2D>> texture2Ds;
    float generateInterval = 0.25f;  // seconds between two rings
    float scaleRatio = 50.0f;
    float distanceInterval = 25.0f;  // world units between two rings
    float rotateSpeed = 20.0f;       // degrees per second
    float rotateInterval = 15.0f;    // degrees of twist from one ring to the next
    float showDistance = 200.0f;
    int testTextureID = -1;  // -1: a random texture per road

    // Working state of the current road.
    std::vector<Engine::Ref<Engine::Transform>> m_MapEnvs;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_AllMeshRenderers;
    Engine::Ref<Engine::SplineMesh> m_ClimaxRoad_Outline;
    Engine::Ref<Engine::SplineMesh> m_ClimaxRoad_Inline;
    Engine::MaterialPropertyBlock m_Block;

    // The rings are still being laid (a routine on the track generator).
    bool generating() const { return m_generating; }
    // Drops the links to the element textures.
    void ReleaseResources() override;

private:
    static Engine::Routine GenerateElements(Engine::Ref<MapScene1> self, uint64_t generation, float length);
    void LoadTextures();
    void GenerateTube(Engine::SplineComputer* spline);

    bool m_texturesLoaded = false;
    uint64_t m_generation = 0;
    bool m_generating = false;
};

}  // namespace TempoDrive
