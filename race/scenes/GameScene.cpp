#include "race/scenes/GameScene.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "race/bootstrap/TagConstant.h"
#include "race/manager/GameManager.h"
#include "race/manager/RaceRig.h"
#include "race/objects/ProceduralMeshes.h"
#include "race/objects/RecycleCollider.h"
#include "race/objects/TrackMaterials.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/objects/TriggerVolumes.h"
#include "race/track/MapManager.h"

namespace TempoDrive {

namespace {

// The recycle volume trails the vehicle by this much, across the whole road and a little more.
constexpr float kRecycleBehind = 8.0f;
const glm::vec3 kRecycleSize{14.0f, 8.0f, 2.0f};
// The light streaks across the road: width, length along it, height above it (world units), and the
// colour sweep's speed (faster than the vehicle, so it runs ahead).
constexpr float kStreakWidth = 10.5f;
constexpr float kStreakLength = 3.0f;
constexpr float kStreakLift = 0.05f;
constexpr float kSweepSpeed = 150.0f;

// A light streak the track generator puts on the main road: a follower carrying a glowing strip across the
// road. The colour-change sweep runs ahead of the vehicle and goes out at the road's end; the climax wave
// is placed by the generator itself.
Engine::SplineFollower* MakeStreak(const char* name, Engine::Transform* parent, float speed) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* follower = go->AddComponent<Engine::SplineFollower>();
    follower->setFollow(false);
    follower->setFollowMode(Engine::SplineFollower::FollowMode::Uniform);
    follower->setFollowSpeed(speed);
    follower->setWrapMode(Engine::SplineFollower::Wrap::Default);
    Engine::Ref<Engine::GameObject> self(go);
    follower->onEndReached.Add([self](double) {
        if (Engine::GameObject* g = self.get())
            g->SetActive(false);
    });
    Engine::GameObject* strip = Engine::GameObject::Create("Streak", go->transform());
    strip->transform()->setLocalPosition({0.0f, kStreakLift, 0.0f});
    strip->transform()->setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    strip->AddComponent<Engine::MeshFilter>()->setMesh(ProceduralMeshes::Quad(kStreakWidth, kStreakLength));
    strip->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(
        TrackMaterials::Glowing("TempoDrive/Streak", glm::vec4(0.8f, 0.9f, 1.0f, 0.7f)));
    go->SetActive(false);
    return follower;
}

}  // namespace

void GameScene::Build(Engine::Scene&) {
    // The road's pieces, pickups, obstacles and props (idempotent); the rig registers the vehicles.
    TrackObjectTemplates::RegisterAll();
    GameManager* manager = RaceRig::Build();

    Engine::GameObject* light = Engine::GameObject::Create("Directional Light");
    light->transform()->setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    light->AddComponent<Engine::Light>();
    Engine::GameObject* fill = Engine::GameObject::Create("Fill Light");
    fill->transform()->setLocalEulerAngles({20.0f, 150.0f, 0.0f});
    auto* fillLight = fill->AddComponent<Engine::Light>();
    fillLight->intensity = 0.35f;

    Engine::GameObject* mapObject = Engine::GameObject::Create(kMapManager);
    mapObject->setTag(TagConstant::MapManager);
    auto* map = mapObject->AddComponent<MapManager>();
    map->SetColorChangeFollower(MakeStreak("ColorChange", mapObject->transform(), kSweepSpeed));
    map->SetClimaxFollower(MakeStreak("ClimaxWave", mapObject->transform(), 0.0f));

    if (manager && manager->follower) {
        Engine::GameObject* recycle =
            Engine::GameObject::Create(kRecycleVolume, manager->follower->transform());
        recycle->transform()->setLocalPosition({0.0f, 0.0f, -kRecycleBehind});
        TriggerVolumes::AddBox(recycle, glm::vec3(0.0f, kRecycleSize.y * 0.5f, 0.0f), kRecycleSize);
        recycle->AddComponent<RecycleCollider>();
    }
}

}  // namespace TempoDrive
