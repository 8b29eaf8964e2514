/*
 * Decorates a road spline with neon rings and, when switched on, a tube with a portal. GenerateMap
 * drops the previous road's state, fills one shared property block and starts GenerateElements, a
 * routine that lays a ring, waits and repeats. Each ring's transform and renderer are kept in
 * m_MapEnvs and m_AllMeshRenderers, through which UpdateMap spins and OnChangeColor recolours them
 * later. m_generation ties a running routine to the GenerateMap call that started it, so a newer
 * call ends the older routine.
 */
#include "race/track/MapScene1.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "data/operation/OperationManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "framework/service/AssetService.h"
#include "race/objects/TrackMaterials.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/track/MapManager.h"
#include "race/track/SplineExtension.h"
#include "race/track/SplineMeshExtension.h"

namespace TempoDrive {

namespace {

// Turns t about its own forward axis, through its own position.
void Twist(Engine::Transform* t, float degrees) {
    // The turn is multiplied on the left because its axis, forward(), already includes the current
    // rotation; with the factors swapped it would turn about another axis.
    t->setRotation(glm::angleAxis(glm::radians(degrees), t->forward()) * t->rotation());
}

}  // namespace

void MapScene1::Register() {
    if (Engine::AssetStore::HasRegistration(kAddress))
        return;
    Engine::AssetStore::RegisterAssetFactory(kAddress, [] { return std::make_unique<MapScene1>(); });
}

MapScene1::MapScene1() : BaseMapScene("MapScene1") {
    mainTemplate = TrackObjectTemplates::kMapSceneTube;
    elementTemplate = TrackObjectTemplates::kMapSceneElement;
    portalTemplate = TrackObjectTemplates::kMapScenePortal;
}

MapScene1::~MapScene1() = default;

void MapScene1::LoadTextures() {
    if (m_texturesLoaded)
        return;
    // Set before the loop, so a load that finds no textures is not repeated until ReleaseResources
    // clears the flag.
    m_texturesLoaded = true;
    // Missing textures are skipped, so positions in texture2Ds can differ from decoration numbers:
    // starting from an empty list, if number 1 is missing, number 2 lands at index 1.
    // testTextureID counts in this shortened list.
    for (int i = 0; i < TrackObjectTemplates::kMapSceneTextureCount; ++i)
        if (Engine::Texture2D* texture = TrackMaterials::DecorationTexture(i))
            texture2Ds.emplace_back(texture);
}

void MapScene1::ReleaseResources() {
    // The textures are shared track assets: only the links go.
    texture2Ds.clear();
    // Without this reset the next LoadTextures would return early and leave the list empty.
    m_texturesLoaded = false;
}

void MapScene1::GenerateMap(Engine::SplineComputer* computer) {
    BaseMapScene::GenerateMap(computer);
    // Raised before the early return below, so even a call without a spline stops the routine of
    // the previous road.
    ++m_generation;
    m_generating = false;
    m_MapEnvs.clear();
    m_AllMeshRenderers.clear();
    m_ClimaxRoad_Outline = nullptr;
    m_ClimaxRoad_Inline = nullptr;
    // A fresh block keeps the previous road's texture from staying when none is chosen this time.
    m_Block = Engine::MaterialPropertyBlock();
    MapManager* map = MapManager::Instance();
    if (!computer || !m_Root || !map)
        return;
    LoadTextures();

    if (OperationManager::rc_show_tube() == 1)
        GenerateTube(computer);

    // Rings stop at the climax. A road of 2000 units with a ratio of 0.4 gives 800, so with 25
    // units between rings they stand at 0, 25 and so on up to 775, which makes 32.
    const float length = static_cast<float>(computer->CalculateLength()) * map->climaxRhypointRatio();
    m_Block.SetFloat("_ShowDistance", showDistance);
    m_Block.SetColor("_BaseColor", map->currentColorConfig().sideRoadColor);
    if (!texture2Ds.empty()) {
        const int count = static_cast<int>(texture2Ds.size());
        // Any testTextureID other than -1 is taken as it is; one outside the list leaves _MainTex
        // unset and logs a warning, and the rings are still laid.
        const int index = testTextureID == -1 ? Engine::Random::Range(0, count) : testTextureID;
        if (index >= 0 && index < count)
            m_Block.SetTexture("_MainTex", texture2Ds[index].get());
        else
            Engine::Log::Warning("MapScene1: 贴图编号超出范围: " + std::to_string(index));
    }
    // With a step of zero or less, d would not reach length and the routine would lay rings
    // without end. The tube is already built at this point and stays.
    if (distanceInterval <= 0.0f) {
        Engine::Log::Error("MapScene1: distanceInterval 必须大于0");
        return;
    }
    m_generating = true;
    map->StartRoutine(GenerateElements(Engine::Ref<MapScene1>(this), m_generation, length));
}

Engine::Routine MapScene1::GenerateElements(Engine::Ref<MapScene1> self, uint64_t generation, float length) {
    int k = 0;
    float d = 0.0f;
    while (true) {
        MapScene1* scene = self.get();
        // The scene is looked up again after each wait, as it may have gone or moved to another
        // road meanwhile. A stale routine leaves m_generating alone, because the flag now belongs
        // to the newer run.
        if (!scene || scene->m_generation != generation)
            co_return;
        Engine::Transform* root = scene->m_Root.get();
        Engine::SplineComputer* spline = scene->m_Computer.get();
        // Written as a negated comparison so that a NaN length ends the routine too.
        if (!(d < length) || !root || root->gameObject()->destroyRequested() || !spline) {
            scene->m_generating = false;
            co_return;
        }
        if (Engine::GameObject* element =
                NimbusFramework::AssetService::Instance()->Instantiate(scene->elementTemplate, root)) {
            const Engine::SplineSample sample = SplineExtension::EvaluateByDistance(spline, d);
            Engine::Transform* t = element->transform();
            t->setPosition(sample.position);
            t->setRotation(sample.rotation());
            t->setLocalScale(t->localScale() * scene->scaleRatio);
            // The twist grows with the ring's number: at 15 degrees per ring, ring 3 starts at 45.
            Twist(t, scene->rotateInterval * static_cast<float>(k));
            if (Engine::Transform* quad = t->Find("Quad"))
                if (auto* renderer = quad->GetComponent<Engine::MeshRenderer>()) {
                    renderer->SetPropertyBlock(scene->m_Block);
                    scene->m_AllMeshRenderers.emplace_back(renderer);
                }
            scene->m_MapEnvs.emplace_back(t);
        }
        // The number and distance advance even when the ring could not be created, so a failure
        // leaves a gap and the later rings keep their places.
        ++k;
        d = std::min(d + scene->distanceInterval, length);
        // The wait also follows the last ring, so generating() stays true for one more interval:
        // 32 rings at 0.25 s clear the flag after about 8 s.
        co_await Engine::WaitSeconds{scene->generateInterval};
    }
}

void MapScene1::GenerateTube(Engine::SplineComputer* spline) {
    MapManager* map = MapManager::Instance();
    Engine::Transform* root = m_Root.get();
    auto* assets = NimbusFramework::AssetService::Instance();
    // Tube and portal share this start, slightly ahead of the climax jump. With a ratio of 0.5 on
    // a 2000 unit road, p is 0.495 and the tube runs from 990 to 1990.
    const double p = static_cast<double>(map->climaxNextRhypointRatio()) - 0.005;
    const double length = spline->CalculateLength();
    if (Engine::GameObject* tube = assets->Instantiate(mainTemplate, root)) {
        tube->transform()->setPosition(glm::vec3(0.0f));
        tube->transform()->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Clips one child mesh to the stretch after the jump. If the child or its component is
        // missing, the slot keeps the null set by GenerateMap.
        auto clip = [&](const char* name, Engine::Ref<Engine::SplineMesh>& slot) {
            Engine::Transform* child = tube->transform()->Find(name);
            auto* mesh = child ? child->GetComponent<Engine::SplineMesh>() : nullptr;
            if (!mesh)
                return;
            // The spline must be set first: SetClipRangeByDistance reads it from the mesh and does
            // nothing without one. Rebuild follows once the range is in place.
            mesh->setSpline(spline);
            SplineMeshExtension::SetClipRangeByDistance(mesh, p * length, length - 10.0);
            mesh->Rebuild();
            slot = mesh;
        };
        clip("ClimaxRoad_Outline", m_ClimaxRoad_Outline);
        clip("ClimaxRoad_Inline", m_ClimaxRoad_Inline);
    }
    if (Engine::GameObject* portal = assets->Instantiate(portalTemplate, root)) {
        const Engine::SplineSample sample = spline->Evaluate(std::clamp(p, 0.0, 1.0));
        portal->transform()->setPosition(sample.position);
        portal->transform()->setRotation(sample.rotation());
    }
}

void MapScene1::OnChangeColor(ColorConfig colorConfig) {
    // Changing the shared block as well as the existing rings gives the new colour to rings the
    // routine has yet to lay.
    m_Block.SetColor("_BaseColor", colorConfig.sideRoadColor);
    for (auto& renderer : m_AllMeshRenderers)
        if (Engine::MeshRenderer* r = renderer.get())
            r->SetPropertyBlock(m_Block);
}

void MapScene1::UpdateMap(float deltaTime) {
    for (auto& env : m_MapEnvs)
        if (Engine::Transform* t = env.get())
            Twist(t, rotateSpeed * deltaTime);
}

}  // namespace TempoDrive
