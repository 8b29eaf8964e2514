/*
 * Builds the track and keeps it stocked while the vehicle drives. Init loads the pools and the
 * palette and lays the first loop roads; AppendMainRoad then grows a random spline over several
 * frames until it is long enough for the song, and plans and places what stands on it. Beats and
 * obstacles appear through a rolling window: recycling one object shows the next planned entry.
 * All road pieces start at the joint point, which moves on as they are laid. Themes wait in a
 * queue whose front colours the road and whose back colours the newest beats and springboards.
 */
#include "race/track/MapManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/SettingDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplinePositioner.h"
#include "framework/events/CallBack.h"
#include "framework/pool/ObjectPool.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameConfig.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/Obstacle.h"
#include "race/objects/Rhythm.h"
#include "race/objects/Road.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/BaseMapScene.h"
#include "race/track/MapScene1.h"
#include "race/track/RhythmPlanner.h"
#include "race/track/TrackRaceLink.h"
#include "race/track/TrapConfig.h"

namespace TempoDrive {

namespace {

using NimbusFramework::AssetService;

std::string TemplateAddress(const char* address) {
    return std::string(address) + AssetName::kPrefabSuffix;
}

// Material slots of a road piece that draw its side road (before and after the climax jump).
constexpr size_t kSideRoadSlots[] = {1, 3};

// Accepts null, so the result of a failed Spawn or Instantiate can be passed straight in. A spline
// on the object itself wins over one on a child.
Engine::SplineComputer* SplineOf(Engine::GameObject* go) {
    if (!go)
        return nullptr;
    if (auto* spline = go->GetComponent<Engine::SplineComputer>())
        return spline;
    return go->GetComponentInChildren<Engine::SplineComputer>(true);
}

void Place(Engine::Transform* t, const glm::vec3& position, const glm::quat& rotation) {
    t->setPosition(position);
    t->setRotation(rotation);
}

}  // namespace

MapManager* MapManager::Instance() {
    return s_instance.get();
}

// --- Lifecycle ---

MapManager::MapManager() = default;
MapManager::~MapManager() = default;

void MapManager::Awake() {
    s_instance = this;
    auto child = [this](const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), true);
        return go->transform();
    };
    m_locator = child("Locator");
    m_jointPoint = child("JointPoint");
    m_mapRoot = child("MapRoot");
    m_propRoot = child("PropRoot");
    Engine::Transform* positioner = child("Positioner");
    auto* own = positioner->gameObject()->AddComponent<Engine::SplinePositioner>();
    // Stays disabled, since the placement code moves it through explicit SetPercent calls and then
    // reads its transform.
    own->setEnabled(false);
    m_ownPositioner = own;
    MapScene1::Register();
}

void MapManager::OnDestroy() {
    // Another manager may have taken over the instance in its own Awake, and that one must stay
    // registered.
    if (s_instance.get() == this)
        s_instance = nullptr;
    for (auto* pool : {m_roadPool.get(), m_rhythmPool.get(), m_obstaclePool.get()})
        if (pool)
            pool->Dispose();
    // UnInit clears the scene's subscribed flag, so the same asset can subscribe again under a
    // later manager. ReleaseResources has to run while the reference is still held, before Release
    // gives it back.
    if (BaseMapScene* scene = m_baseMapScene.get()) {
        scene->UnInit();
        scene->ReleaseResources();
        Engine::AssetStore::Instance().Release(scene);
    }
    m_baseMapScene = nullptr;
}

void MapManager::Update() {
    if (BaseMapScene* scene = m_baseMapScene.get())
        scene->UpdateMap(Engine::Time::deltaTime());
}

void MapManager::FixedUpdate() {
    if (m_climaxEffectSwitch)
        UpdateClimaxEffect();
}

// --- Links to the race ---

TrackRaceLink* MapManager::link() const {
    return TrackRaceLink::Current();
}

MusicMedia* MapManager::music() const {
    TrackRaceLink* race = link();
    return race ? race->musicMedia() : nullptr;
}

// The race's positioner is preferred and the manager's own one is the fallback. Callers share
// whichever they get, so each has to set spline and percent again before it reads the transform.
Engine::SplinePositioner* MapManager::placementPositioner() const {
    if (TrackRaceLink* race = link())
        if (Engine::SplinePositioner* p = race->positioner())
            return p;
    return m_ownPositioner.get();
}

bool MapManager::IsPvp() const {
    TrackRaceLink* race = link();
    return race && race->IsPvp();
}

bool MapManager::IsInfinite() const {
    TrackRaceLink* race = link();
    return race && race->IsInfinite();
}

// Without a music store the count is 0, for which neither the key nor the door is placed.
int MapManager::SuccTimes() const {
    MusicDB* db = DBManager::music();
    return db ? db->succTimes.value() : 0;
}

// Gives 0 without a timeline, so code that divides by the result has to test it first.
float MapManager::SongLength() const {
    MusicMedia* m = music();
    return m ? m->OriginalMusicTime() : 0.0f;
}

// --- Asset loading ---

void MapManager::Init(std::function<void()> completed) {
    StartRoutine(LoadSequence(std::move(completed)));
}

Engine::Routine MapManager::LoadSequence(std::function<void()> completed) {
    AssetService* assets = AssetService::Instance();
    Engine::Ref<MapManager> self(this);
    // One existing pool is enough to show that an earlier call has started the loads. Such a call
    // starts nothing new and only waits for the roads before it reports completion.
    if (!m_rhythmPool && !m_obstaclePool && !m_roadPool) {
        assets->LoadAssetAsync<Engine::Prefab>(AssetName::prefab_rhythm, [self](Engine::Prefab* prefab) {
            // The load can finish after the manager is gone. The callbacks therefore hold a Ref
            // instead of this, and give the loaded asset back when the Ref is empty.
            MapManager* map = self.get();
            if (!map) {
                Engine::AssetStore::Instance().Release(prefab);
                return;
            }
            map->m_rhythmPool = std::make_unique<NimbusFramework::ObjectPool>(map->m_propRoot.get(), prefab,
                                                                              GameConfig::rhythm_show_amount);
            // Added before InitPool, so the listener is in place when the pool begins to create
            // its objects.
            map->m_rhythmPool->OnCreate.Add(
                NimbusFramework::CallBack<Engine::GameObject*>(map, &MapManager::OnRhythmCreated));
            map->m_rhythmPool->InitPool();
        });
        assets->LoadAssetAsync<Engine::Prefab>(
            TemplateAddress(TrackObjectTemplates::kObstacle), [self](Engine::Prefab* prefab) {
                MapManager* map = self.get();
                if (!map) {
                    Engine::AssetStore::Instance().Release(prefab);
                    return;
                }
                map->m_obstaclePool = std::make_unique<NimbusFramework::ObjectPool>(
                    map->m_propRoot.get(), prefab, GameConfig::obstacle_show_amount);
                map->m_obstaclePool->InitPool();
            });
        // Read as plain text so that a damaged palette reaches the parser and falls back to the default.
        assets->LoadAssetAsync<Engine::TextAsset>(ColorPalette::kAddress, [self](Engine::TextAsset* text) {
            if (MapManager* map = self.get())
                map->OnPaletteLoaded(text->text());
            // Runs with or without a manager. The palette has been parsed into values of its own
            // by now, so the text is no longer needed.
            Engine::AssetStore::Instance().Release(text);
        });

        // Loop roads take their colour while they are appended, so the palette and the first theme
        // must exist before the road pool is filled.
        co_await Engine::WaitUntil{[this] { return m_paletteStored; }};

        assets->LoadAssetAsync<Engine::Prefab>(
            TemplateAddress(TrackObjectTemplates::kRoad), [self](Engine::Prefab* prefab) {
                MapManager* map = self.get();
                if (!map) {
                    Engine::AssetStore::Instance().Release(prefab);
                    return;
                }
                map->m_roadPool = std::make_unique<NimbusFramework::ObjectPool>(map->m_mapRoot.get(), prefab,
                                                                                kRoadPoolCapacity);
                map->m_roadPool->InitPool([self] {
                    MapManager* m = self.get();
                    if (!m)
                        return;
                    for (int i = 0; i < 3; ++i)
                        m->AppendLoopRoad();
                    // Set after the three pieces are laid, because this flag ends the wait in
                    // LoadSequence.
                    m->m_roadPoolReady = true;
                });
            });
    } else {
        Engine::Log::Warning("MapManager.Init: 已初始化,等待现有的加载完成");
    }
    // The ready state drives over the loop roads at once, so they must exist before completion.
    co_await Engine::WaitUntil{[this] { return m_roadPoolReady; }};
    m_initialized = true;
    if (completed)
        completed();
}

void MapManager::OnPaletteLoaded(const std::string& json) {
    // Must come before AddThemeColor: storing a palette empties the theme queue, and the theme
    // added afterwards becomes the first one.
    SetColorPalette(ColorPalette::FromJsonOrDefault(json));
    m_paletteStored = true;
    AddThemeColor();
    if (TrackRaceLink* race = link())
        race->LoadSkybox();
}

void MapManager::OnRhythmCreated(Engine::GameObject* rhythm) {
    if (!GameData::isNewUser || !rhythm)
        return;
    // The arrows are switched on once, when the pool creates the object, and for new users alone.
    // A rhythm object that lacks one of the paths is tolerated.
    for (const char* path : {"Root/Rhythm1/Arrow", "Root/Rhythm2/Arrow"})
        if (Engine::Transform* arrow = rhythm->transform()->Find(path))
            arrow->gameObject()->SetActive(true);
}

// --- Road pieces ---

void MapManager::AppendLoopRoad() {
    Engine::GameObject* piece = m_roadPool ? m_roadPool->Spawn() : nullptr;
    if (!piece) {
        Engine::Log::Error("MapManager.AppendLoopRoad: 道路对象池未就绪");
        return;
    }
    Engine::Transform* joint = m_jointPoint.get();
    // ReCycleRoad goes by this name when it decides whether a piece returns to the pool.
    piece->setName(kLoopRoadName);
    Place(piece->transform(), joint->position(), joint->rotation());
    piece->transform()->SetAsLastSibling();
    // Moves the joint to the far end of the piece just laid, so the next one starts there. The
    // piece must take its pose before this step.
    joint->setPosition(joint->position() + joint->forward() * static_cast<float>(m_loopRoadLength));
    m_roadSpline.emplace_back(SplineOf(piece));
    if (auto* road = piece->GetComponent<Road>())
        road->ChangeThemeColor(currentColorConfig());
    ReCycleRoad();
}

// Drops at most one piece, the oldest, so it has to run after each append to hold the list at
// kMaxRoadPieces.
void MapManager::ReCycleRoad() {
    if (static_cast<int>(m_roadSpline.size()) <= kMaxRoadPieces)
        return;
    Engine::SplineComputer* oldest = m_roadSpline.front().get();
    m_roadSpline.erase(m_roadSpline.begin());
    if (!oldest)
        return;
    Engine::GameObject* piece = oldest->gameObject();
    // Loop pieces go back to the pool. A main road is destroyed instead, because its spline has
    // been rewritten and springboards, traps and other props hang under it.
    if (piece->name() == kLoopRoadName && m_roadPool)
        m_roadPool->UnSpawn(piece);
    else
        Engine::Destroy(piece);
}

Engine::SplineComputer* MapManager::mainPath() const {
    return m_mainPath.get();
}

Engine::SplineComputer* MapManager::endPath() const {
    return m_endPath.get();
}

Engine::Transform* MapManager::jointPoint() const {
    return m_jointPoint.get();
}

Engine::Transform* MapManager::mapRoot() const {
    return m_mapRoot.get();
}

Engine::Transform* MapManager::propRoot() const {
    return m_propRoot.get();
}

// Keeps the order of the road, oldest first. A piece whose Ref has run empty appears as null, so
// callers need to check each entry.
std::vector<Engine::SplineComputer*> MapManager::roadSplines() const {
    std::vector<Engine::SplineComputer*> out;
    out.reserve(m_roadSpline.size());
    for (const auto& s : m_roadSpline)
        out.push_back(s.get());
    return out;
}

Engine::SplineComputer* MapManager::GetPenultSpline() const {
    return m_roadSpline.size() >= 2 ? m_roadSpline[m_roadSpline.size() - 2].get() : nullptr;
}

Engine::SplineComputer* MapManager::GetLastSpline() const {
    return m_roadSpline.empty() ? nullptr : m_roadSpline.back().get();
}

// Searches for the piece the race's follower is on and returns the one laid after it. The result
// is null when the follower is on the last piece, on a spline outside the list such as the end
// path, or on none.
Engine::SplineComputer* MapManager::GetNextSpline() const {
    TrackRaceLink* race = link();
    Engine::SplineFollower* follower = race ? race->follower() : nullptr;
    Engine::SplineComputer* current = follower ? follower->spline() : nullptr;
    if (!current)
        return nullptr;
    for (size_t i = 0; i + 1 < m_roadSpline.size(); ++i)
        if (m_roadSpline[i].get() == current)
            return m_roadSpline[i + 1].get();
    return nullptr;
}

// --- Main road ---

void MapManager::CalculateData() {
    // Reset before the timeline is looked up, so key beats of the previous song do not carry over
    // when there is none.
    m_keyBeats = KeyBeats{};
    m_hasDoor = false;
    InitClimaxEffect();
    if (MusicMedia* m = music())
        m_keyBeats = KeyBeats::Calculate(m->RhythmPoints(), SongLength());
}

void MapManager::AppendMainRoad() {
    // A build spans many frames and works on the joint point and m_mainPath throughout. A second
    // one running in between would mix its points into the first.
    if (m_building) {
        Engine::Log::Warning("MapManager.AppendMainRoad: 主路仍在生成中,忽略本次调用");
        return;
    }
    if (!music()) {
        Engine::Log::Error("MapManager.AppendMainRoad: 没有音乐时间线,无法生成主路");
        return;
    }
    StartRoutine(BuildMainRoad());
}

// Writes the joint's present pose as one control point, in world space. m_mainPath must be set,
// and the caller moves the joint between calls.
void MapManager::SetControlPoint(int index) {
    Engine::Transform* joint = m_jointPoint.get();
    Engine::SplinePoint point;
    point.position = joint->position();
    point.tangent = joint->forward();
    point.tangent2 = joint->right();
    point.normal = joint->up();
    point.size = 1.0f;
    point.color = glm::vec4(1.0f);
    m_mainPath->SetPoint(index, point, Engine::SplineComputer::Space::World);
}

// Lays three straight points, then adds one turned segment per frame until the spline reaches its
// target length. Everything placed on the road follows after that loop, since it needs the
// finished spline. Each early exit has to clear m_building, or later calls of AppendMainRoad would
// be ignored.
Engine::Routine MapManager::BuildMainRoad() {
    m_building = true;
    CalculateData();
    Engine::GameObject* piece = m_roadPool ? m_roadPool->Spawn() : nullptr;
    Engine::SplineComputer* spline = SplineOf(piece);
    if (!spline) {
        Engine::Log::Error("MapManager.AppendMainRoad: 道路对象池未就绪");
        m_building = false;
        co_return;
    }
    Engine::Transform* joint = m_jointPoint.get();
    piece->setName(kMainRoadName);
    Place(piece->transform(), joint->position(), joint->rotation());
    piece->transform()->SetAsLastSibling();
    m_mainPath = spline;
    m_endPath = nullptr;
    // Removes the control points the pooled piece came with, so the road consists of the points
    // set below.
    spline->SetPoints({}, Engine::SplineComputer::Space::World);
    spline->Rebuild();
    m_roadSpline.emplace_back(spline);

    // The joint moves on after each point, so it ends one spacing past the third, with its
    // direction unchanged.
    for (int k = 0; k < 3; ++k) {
        SetControlPoint(k);
        spline->Rebuild();
        joint->setPosition(joint->position() + joint->forward() * kStraightPointSpacing);
    }

    // Road length is song seconds times vehicle speed: 120 s at a speed of 20 asks for 2400 units.
    const float target = SongLength() * static_cast<float>(OperationManager::rc_vehicle_speed());
    float pitch = 0.0f;
    float yaw = 0.0f;
    int next = 3;
    while (true) {
        // Read again on each pass, because the road may have been destroyed while the routine
        // waited for the next frame.
        spline = m_mainPath.get();
        if (!spline || spline->gameObject()->destroyRequested()) {
            m_building = false;
            co_return;
        }
        // Tested before a segment is added, so the finished road is at least target long and may
        // run past it by part of a segment.
        if (!(spline->CalculateLength() < target))
            break;
        // The axes are the joint's current world axes, applied in its own frame.
        joint->setLocalRotation(joint->localRotation() * glm::angleAxis(glm::radians(pitch), joint->right()));
        joint->setLocalRotation(joint->localRotation() * glm::angleAxis(glm::radians(yaw), joint->up()));
        joint->setPosition(joint->position() + joint->forward() * kSegmentLength);
        SetControlPoint(next++);
        spline->Rebuild();
        // These angles, in whole degrees, turn the joint on the next pass. The first pass runs
        // with 0 and 0, so its segment goes straight on.
        pitch = static_cast<float>(Engine::Random::Range(-20, 5));
        yaw = static_cast<float>(Engine::Random::Range(-35, 35));
        co_await Engine::WaitNextFrame{};
    }

    // The steps below build on each other: the end road needs the sampled last point, and ShowMap
    // needs the lists that planning fills.
    m_mapData = RoadSampleData(spline, SongLength());
    ClipMainRoadMesh();
    GenerateRhythmPointAndObstacle();
    CreateTrap();
    AppendEndRoad();
    GenerateEnv();
    ShowMap();
    // Passing false repaints with the theme at the front of the queue and does not advance it.
    ChangeThemeColor(false);
    ReCycleRoad();
    m_building = false;
}

void MapManager::ClipMainRoadMesh() {
    Engine::SplineComputer* spline = m_mainPath.get();
    auto* mesh = spline ? spline->gameObject()->GetComponent<Engine::SplineMesh>() : nullptr;
    if (!mesh)
        return;
    // A ratio of 0 means there is no climax, and channels 0 and 1 then cover the whole road. With
    // ratios 0.5 and 0.5125 those channels stop at 0.5, channels 2 and 3 start at 0.5125, and the
    // stretch between them stays open for the jump.
    const double ratio = m_keyBeats.climaxRatio;
    mesh->SetChannelClipRange(0, 0.0, ratio != 0.0 ? ratio : 1.0);
    mesh->SetChannelClipRange(1, 0.0, ratio != 0.0 ? ratio : 1.0);
    if (ratio != 0.0) {
        mesh->SetChannelClipRange(2, m_keyBeats.climaxNextRatio, 1.0);
        mesh->SetChannelClipRange(3, m_keyBeats.climaxNextRatio, 1.0);
    }
    mesh->Rebuild();
    // The climax jump flies over a cut in the road: a ghost of the lanes keeps the landing in sight.
    TrackObjectTemplates::SetLandingGuide(spline->gameObject(), ratio,
                                          ratio != 0.0 ? m_keyBeats.climaxNextRatio : 0.0);
}

// Parents the object to the main road, so it shares the road's lifetime, and then sets its world
// pose. Returns null when there is no road or the object could not be made.
Engine::GameObject* MapManager::InstantiateOnMainRoad(const std::string& address,
                                                      const PositionAndRotation& placement) {
    Engine::SplineComputer* road = m_mainPath.get();
    if (!road)
        return nullptr;
    Engine::GameObject* go = AssetService::Instance()->Instantiate(address, road->transform());
    if (go)
        Place(go->transform(), placement.position, placement.rotation);
    return go;
}

void MapManager::AppendEndRoad() {
    // Without samples there is no last point to build on.
    if (m_mapData.Points.empty())
        return;
    const PositionAndRotation last{0, m_mapData.LastPoint.position, m_mapData.LastPoint.rotation};
    // An infinite run gets a platform and no end path; a song gets an end piece with a spline of
    // its own.
    if (IsInfinite()) {
        InstantiateOnMainRoad(TemplateAddress(TrackObjectTemplates::kRoadPlatform), last);
        m_endPath = nullptr;
        return;
    }
    Engine::GameObject* end = InstantiateOnMainRoad(TemplateAddress(TrackObjectTemplates::kRoadEnd), last);
    Engine::SplineComputer* path = SplineOf(end);
    if (!path) {
        m_endPath = nullptr;
        return;
    }
    Engine::Transform* t = end->transform();
    auto point = [t](const glm::vec3& position) {
        Engine::SplinePoint p;
        p.position = position;
        p.tangent = t->forward();
        p.tangent2 = t->right();
        p.normal = t->up();
        p.size = 1.0f;
        p.color = glm::vec4(1.0f);
        return p;
    };
    // Two points make a straight path from the end piece's origin, kEndPathLength along its
    // forward axis.
    path->SetPoints({point(t->position()), point(t->position() + t->forward() * kEndPathLength)},
                    Engine::SplineComputer::Space::World);
    path->Rebuild();
    m_endPath = path;
}

void MapManager::GenerateEnv() {
    if (GameData::isNewUser || OperationManager::rc_show_wireframe() == 0)
        return;
    // The old decoration stops following the theme at once but is released in the callback. If the
    // load returns the same asset, its cleared flag lets Init subscribe again.
    if (BaseMapScene* previous = m_baseMapScene.get())
        previous->UnInit();
    Engine::Ref<MapManager> self(this);
    // Remembers the road this request was made for. m_mainPath may point to another road by the
    // time the asset arrives.
    Engine::Ref<Engine::SplineComputer> road = m_mainPath;
    AssetService::Instance()->LoadAssetAsync<BaseMapScene>(
        MapScene1::kAddress, [self, road](BaseMapScene* scene) {
            MapManager* map = self.get();
            Engine::SplineComputer* spline = road.get();
            if (!map || !spline || spline->gameObject()->destroyRequested()) {
                Engine::AssetStore::Instance().Release(scene);
                return;
            }
            // The new reference is taken before the old one is given back, so a shared asset stays loaded.
            if (BaseMapScene* previous = map->m_baseMapScene.get())
                Engine::AssetStore::Instance().Release(previous);
            map->m_baseMapScene = scene;
            scene->Init(spline->transform());
            scene->GenerateMap(spline);
        });
}

// --- Planning ---

float MapManager::DealDiffFactor() const {
    return DiffFactor::Resolve(DiffFactor::Parse(OperationManager::rc_diff_changes_first_level()),
                               OperationManager::rc_obstacle_density(), SuccTimes());
}

// Up to 10 wins the key appears at 1, 2, 3, 6 and 9; from there on at each even count, so 10 and
// 11 give none and 12 does.
bool MapManager::ShowKey(int s) {
    if (s <= 10)
        return s == 1 || s == 2 || s == 3 || s == 6 || s == 9;
    return s % 2 == 0;
}

bool MapManager::ShowKey() const {
    return ShowKey(SuccTimes());
}

void MapManager::GenerateRhythmPointAndObstacle() {
    // Whatever is still out belongs to the previous road, which the vehicle has left behind.
    for (auto& item : m_liveRhythms)
        if (Engine::GameObject* go = item.object.get(); go && m_rhythmPool)
            m_rhythmPool->UnSpawn(go);
    for (auto& item : m_liveObstacles)
        if (Engine::GameObject* go = item.object.get(); go && m_obstaclePool)
            m_obstaclePool->UnSpawn(go);
    m_liveRhythms.clear();
    m_liveObstacles.clear();
    // The indices restart together with the lists, because they count how many entries of each
    // list have been handed out.
    m_showRhythmShowIndex = 0;
    m_currentObstacleShowIndex = 0;
    m_rhythmConfigList.clear();
    m_obstacleConfigList.clear();
    m_posList.clear();

    MusicMedia* m = music();
    if (!m)
        return;
    RhythmPlanner::Input input;
    input.beats = &m->RhythmPoints();
    input.songLength = SongLength();
    input.keys = m_keyBeats;
    input.pvp = IsPvp();
    input.infinite = IsInfinite();
    input.newUser = GameData::isNewUser;
    input.laneInterval = input.infinite ? OperationManager::rc_rhythm_infinite_interval()
                                        : OperationManager::rc_rhythm_interval();
    // Passed as a function because each call parses the difficulty table again and logs all of it.
    input.density = [this] { return DealDiffFactor(); };
    RhythmPlanner::Output out;
    RhythmPlanner::Plan(input, m_mainPath.get(), placementPositioner(), m_locator.get(), out);
    // ShowNextRhythmPoint compares positions in this list with the key beat indices, so it relies
    // on entry i belonging to beat i.
    m_rhythmConfigList = std::move(out.rhythms);
    m_obstacleConfigList = std::move(out.obstacles);
    m_posList = std::move(out.posList);
    if (out.densityComputed)
        m_densityTemp = out.density;
}

// Walks the gaps between neighbouring beats and may put one trap in the middle of each. Gaps that
// start at a key beat are left free, as springboards stand there.
void MapManager::CreateTrap() {
    MusicMedia* m = music();
    Engine::SplinePositioner* positioner = placementPositioner();
    if (!m || !positioner || !m_mainPath)
        return;
    const std::vector<RhythmPoint>& beats = m->RhythmPoints();
    const int n = static_cast<int>(beats.size());
    if (n < 2)
        return;
    const int playCounter = link() ? link()->playCounter() : 0;
    const std::vector<TrapConfig> traps = TrapConfig::Parse(OperationManager::rc_trap_first_show_level());
    const float length = SongLength();
    positioner->setSpline(m_mainPath.get());
    std::vector<const TrapConfig*> candidates;
    candidates.reserve(traps.size());
    // Starting at 0 makes the first trap wait for the spacing too, so none appears in the opening
    // 3 seconds.
    int lastTrapTime = 0;
    for (int i = 0; i + 1 < n; ++i) {
        if (m_keyBeats.IsKeyBeat(i))
            continue;
        // Milliseconds, drawn anew for each gap, so the distance between traps varies.
        const int spacing = Engine::Random::Range(3000, 5000);
        const int time = beats[i].Time;
        const int gap = beats[i + 1].Time - time;
        candidates.clear();
        // All comparisons are strict: a trap with minPlayCounter 4 needs a play counter of 5 or
        // more.
        for (const TrapConfig& trap : traps)
            if (trap.minPlayCounter < playCounter && time - lastTrapTime > spacing && gap > trap.minGapMs)
                candidates.push_back(&trap);
        if (candidates.empty())
            continue;
        const TrapConfig* pick = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
        // The midpoint of the two beats as a fraction of the song: beats at 40000 and 41200 ms in
        // a 100 s song give 0.406.
        positioner->SetPercent(length > 0.0f ? (time + beats[i + 1].Time) * 0.5 / 1000.0 / length : 0.0);
        Engine::Transform* at = positioner->transform();
        InstantiateOnMainRoad(
            AssetName::prefab_trap + std::to_string(pick->trapNumber) + AssetName::kPrefabSuffix,
            PositionAndRotation{0, at->position(), at->rotation()});
        lastTrapTime = time;
    }
}

// --- The rolling window ---

void MapManager::ShowMap() {
    // Fills the window once, up to the pool amounts or the end of the list. After that
    // RecycleRhythm and RecycleObstacle pull in the entries one by one.
    const int rhythms = std::min(GameConfig::rhythm_show_amount, static_cast<int>(m_rhythmConfigList.size()));
    for (int i = 0; i < rhythms; ++i)
        ShowNextRhythmPoint();
    const int obstacles =
        std::min(GameConfig::obstacle_show_amount, static_cast<int>(m_obstacleConfigList.size()));
    for (int i = 0; i < obstacles; ++i)
        ShowNextObstacle();
}

void MapManager::GenerateSpringBoard(int index, bool isClimax, const std::string& name) {
    MusicMedia* m = music();
    Engine::SplinePositioner* positioner = placementPositioner();
    if (!m || !positioner || !m_mainPath || index < 0 || index >= m->RhythmCount())
        return;
    const float length = SongLength();
    positioner->setSpline(m_mainPath.get());
    // A beat at 30000 ms in a 120 s song sits at 0.25 of the road.
    positioner->SetPercent(length > 0.0f ? m->RhythmPoints()[index].Time / 1000.0 / length : 0.0);
    Engine::Transform* at = positioner->transform();
    Engine::GameObject* board = InstantiateOnMainRoad(AssetName::prefab_springBoard,
                                                      PositionAndRotation{0, at->position(), at->rotation()});
    if (!board)
        return;
    board->setName(name);
    if (isClimax)
        board->setTag(TagConstant::ClimaxSpringBoard);
    Engine::MaterialPropertyBlock block;
    // Uses the newest theme in the queue, which ShowNextRhythmPoint has added just before this
    // call. The board thus shows the colour that is still to come.
    block.SetColor("_MainColor", rhythmColorConfig().sideRoadColor);
    for (auto* renderer : board->GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->SetPropertyBlock(block);
}

void MapManager::ShowNextRhythmPoint() {
    const int size = static_cast<int>(m_rhythmConfigList.size());
    const int index = m_showRhythmShowIndex;
    if (index >= size)
        return;
    // Advanced before anything is placed, so an entry that becomes a key or a door, or finds no
    // pooled object, is used up as well.
    ++m_showRhythmShowIndex;
    const RhythmData& data = m_rhythmConfigList[index];

    if (m_keyBeats.IsKeyBeat(index)) {
        // Must precede GenerateSpringBoard, which colours the board with the back of the queue.
        // Beats shown from here on take the new theme as well.
        AddThemeColor();
        if (index == m_keyBeats.thirtyPercentIndex)
            GenerateSpringBoard(index, false, "ThirtyPercentSpringBoard");
        else if (index == m_keyBeats.sixtyPercentIndex)
            GenerateSpringBoard(index, false, "SixtyPercentSpringBoard");
        else
            GenerateSpringBoard(index, true, "ClimaxSpringBoard");
    }

    const bool songMode = !IsPvp() && !IsInfinite();
    if (data.rhythmType != RhythmType::Hight) {
        // The key takes the place of the middle beat: with 101 entries that is index 50.
        if (ShowKey() && index == size / 2 && songMode) {
            InstantiateOnMainRoad(AssetName::prefab_key, data.positionAndRotation);
            return;
        }
        // One door at most per main road, as CalculateData resets m_hasDoor. With 100 entries the
        // candidates run from index 31 to the beat before the climax, each with an even chance
        // until one is taken.
        if (SuccTimes() >= 3 && index < m_keyBeats.climaxIndex && !m_hasDoor &&
            static_cast<float>(index) > static_cast<float>(size) * 0.3f && Engine::Random::value() < 0.5f &&
            !IsPvp()) {
            InstantiateOnMainRoad(AssetName::prefab_door, data.positionAndRotation);
            m_hasDoor = true;
            return;
        }
    }

    Engine::GameObject* go = m_rhythmPool ? m_rhythmPool->Spawn() : nullptr;
    if (!go)
        return;
    Place(go->transform(), data.positionAndRotation.position, data.positionAndRotation.rotation);
    if (auto* rhythm = go->GetComponent<Rhythm>()) {
        rhythm->Show(data.rhythmType, rhythmColorConfig().id);
        // Pooled objects keep the values of their previous beat, so both fields are written on
        // each use.
        rhythm->beatIndex = index;
        rhythm->soundPlaced = false;
    }
    m_liveRhythms.push_back(LiveItem{go, Engine::Time::frameCount()});
}

std::vector<Rhythm*> MapManager::LiveRhythms() const {
    std::vector<Rhythm*> out;
    for (const LiveItem& item : m_liveRhythms)
        if (Engine::GameObject* go = item.object.get(); go && go->activeInHierarchy())
            if (auto* rhythm = go->GetComponent<Rhythm>())
                out.push_back(rhythm);
    return out;
}

void MapManager::ShowNextObstacle() {
    const int index = m_currentObstacleShowIndex;
    if (index >= static_cast<int>(m_obstacleConfigList.size()))
        return;
    ++m_currentObstacleShowIndex;
    Engine::GameObject* go = m_obstaclePool ? m_obstaclePool->Spawn() : nullptr;
    if (!go)
        return;
    // An Obstacle component with a filled list picks its own variant. Otherwise all children are
    // hidden first, since a reused object still shows its last choice, and one random child is
    // switched on.
    if (auto* obstacle = go->GetComponent<Obstacle>(); obstacle && !obstacle->obstacles.empty()) {
        obstacle->RandomShowObstacle();
    } else {
        Engine::Transform* t = go->transform();
        const int count = t->childCount();
        for (int c = 0; c < count; ++c)
            t->GetChild(c)->gameObject()->SetActive(false);
        if (count > 0)
            t->GetChild(Engine::Random::Range(0, count))->gameObject()->SetActive(true);
    }
    const PositionAndRotation& placement = m_obstacleConfigList[index];
    Place(go->transform(), placement.position, placement.rotation);
    m_liveObstacles.push_back(LiveItem{go, Engine::Time::frameCount()});
}

// Climbs from target through its parents, so a hit on a child part still finds the pooled object.
// A match is removed from live before it is returned, so a repeated report finds nothing and
// cannot return it to the pool twice.
Engine::GameObject* MapManager::FindLive(std::vector<LiveItem>& live, Engine::GameObject* target) {
    for (Engine::Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) {
        Engine::GameObject* go = t->gameObject();
        for (auto it = live.begin(); it != live.end(); ++it)
            if (it->object.get() == go) {
                // Guards against several reports in one frame. The first recycles the object, the
                // pool may hand the same one out again for the next beat, and a second report must
                // not take that new beat away.
                if (it->shownFrame == Engine::Time::frameCount())
                    return nullptr;
                live.erase(it);
                return go;
            }
    }
    return nullptr;
}

void MapManager::RecycleRhythm(Engine::GameObject* rhythm) {
    Engine::GameObject* go = FindLive(m_liveRhythms, rhythm);
    if (!go)
        return;
    // Returned before the next beat is shown, so the freed object is available to that Spawn.
    m_rhythmPool->UnSpawn(go);
    ShowNextRhythmPoint();
}

void MapManager::RecycleObstacle(Engine::GameObject* obstacle) {
    Engine::GameObject* go = FindLive(m_liveObstacles, obstacle);
    if (!go)
        return;
    m_obstaclePool->UnSpawn(go);
    ShowNextObstacle();
}

void MapManager::RecycleCoin(Engine::GameObject* coin) {
    if (coin)
        coin->SetActive(false);
}

// Falls back to 0.5 while nothing is planned. The index is clamped, so before the first and after
// the last entry the nearest one is used.
float MapManager::currentPos() const {
    if (m_posList.empty())
        return 0.5f;
    MusicMedia* m = music();
    const int index = m ? m->currentShowRhythmPointIndex() : 0;
    return m_posList[std::clamp(index, 0, static_cast<int>(m_posList.size()) - 1)];
}

// --- Colours ---

const ColorConfig& MapManager::currentColorConfig() const {
    const auto& configs = m_colorPalette.colorConfigs;
    const int index = m_colorList.empty() ? 0 : m_colorList.front();
    // The clamp needs a palette with at least one theme, which SetColorPalette ensures.
    return configs[std::clamp(index, 0, static_cast<int>(configs.size()) - 1)];
}

// Reads the back of the queue, the theme added last. While several themes wait, beats ahead of the
// vehicle are therefore coloured differently from the road it is on.
const ColorConfig& MapManager::rhythmColorConfig() const {
    const auto& configs = m_colorPalette.colorConfigs;
    const int index = m_colorList.empty() ? 0 : m_colorList.back();
    return configs[std::clamp(index, 0, static_cast<int>(configs.size()) - 1)];
}

void MapManager::SetColorPalette(ColorPalette palette) {
    if (static_cast<int>(palette.colorConfigs.size()) < ColorPalette::kMinimumThemes) {
        Engine::Log::Error(std::string(ColorPalette::kAddress) + ": 调色板主题不足" +
                           std::to_string(ColorPalette::kMinimumThemes) + "个,使用默认调色板");
        palette = ColorPalette::Default();
    }
    m_colorPalette = std::move(palette);
    // The queue holds indices into the old palette. The caller has to add a theme afterwards,
    // otherwise index 0 is used.
    m_colorList.clear();
}

void MapManager::AddThemeColor() {
    const int m = static_cast<int>(m_colorPalette.colorConfigs.size());
    if (m_colorList.empty()) {
        m_colorList.push_back(Engine::Random::Range(0, m));
        return;
    }
    const int last = m_colorList.back();
    if (m <= 1) {
        m_colorList.push_back(0);
        return;
    }
    // Uniform over the other m - 1 themes.
    int pick = Engine::Random::Range(0, m - 1);
    // Skips over the last theme so that it does not repeat. With 4 themes and last 1, the draw is
    // 0, 1 or 2: 0 stays, 1 becomes 2 and 2 becomes 3.
    if (pick >= last)
        ++pick;
    m_colorList.push_back(pick);
}

Engine::Renderer* MapManager::MainRoadRenderer() const {
    Engine::SplineComputer* road = m_mainPath.get();
    return road ? road->gameObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
}

// Sends the shared property block to whichever effect this road drew, the wave or the bars.
// Callers change the block first and then call this.
void MapManager::ApplyClimaxBlock() {
    if (m_climaxEffectType == ClimaxEffectType::Wave) {
        if (Engine::SplineFollower* wave = m_FollowClimax.get())
            if (auto* renderer = wave->gameObject()->GetComponentInChildren<Engine::MeshRenderer>(true))
                renderer->SetPropertyBlock(m_materialPropertyBlock);
        return;
    }
    if (MusicMedia* m = music())
        for (Engine::MeshRenderer* bar : m->bars)
            if (bar)
                bar->SetPropertyBlock(m_materialPropertyBlock);
}

void MapManager::ApplyMainRoadBlock() {
    Engine::Renderer* renderer = MainRoadRenderer();
    if (!renderer)
        return;
    // A road renderer may have fewer materials than the slots named here, so missing ones are
    // passed over.
    for (size_t slot : kSideRoadSlots)
        if (slot < renderer->materialCount())
            renderer->SetPropertyBlock(m_materialPropertyBlock, slot);
    renderer->SetPropertyBlock(m_materialPropertyBlock);
}

bool MapManager::ReducedFlashing() {
    const SettingDB* settings = DBManager::setting();
    return settings && settings->reducedFlashing.value();
}

void MapManager::ChangeThemeColor(bool playAnim) {
    if (playAnim) {
        // The last theme stays: a queue of one has nothing to advance to.
        if (m_colorList.size() > 1)
            m_colorList.erase(m_colorList.begin());
        // With reduced flashing the new colours take over without the sweep running down the road.
        if (Engine::SplineFollower* sweep = m_ColorChange.get(); sweep && m_mainPath && !ReducedFlashing()) {
            MusicMedia* m = music();
            sweep->gameObject()->SetActive(true);
            sweep->setSpline(m_mainPath.get());
            // The sweep starts where the music stands, at the vehicle's part of the road, and at
            // the beginning when there is no timeline.
            sweep->Restart(std::clamp(m ? static_cast<double>(m->Progress()) : 0.0, 0.0, 1.0));
            sweep->setFollow(true);
        }
    }
    // Read after the queue has moved on. It is a copy, so the colours below stay the same even if
    // a listener replaces the palette.
    const ColorConfig config = currentColorConfig();
    if (Engine::Transform* root = m_mapRoot.get())
        for (Road* road : root->gameObject()->GetComponentsInChildren<Road>(true))
            road->ChangeThemeColor(config);
    if (m_climaxEffectType == ClimaxEffectType::Box)
        m_materialPropertyBlock.SetColor("_BaseColor", config.sideRoadColor);
    ApplyClimaxBlock();
    Engine::RenderSettings::fogColor = config.bottomColor;
    SetSkyboxTint(config.bottomColor);
    // Listeners run last, when road, fog and sky already show the new theme.
    onChangeThemeColor.Invoke(config);
}

void MapManager::HighlightSideRoad() {
    if (!m_mainPath)
        return;
    StartRoutine(Flash());
}

Engine::Routine MapManager::Flash() {
    if (ReducedFlashing()) {
        // A steady glow instead of the blink: the side road stays a little brighter, the sky unchanged.
        m_materialPropertyBlock.SetColor("_BaseColor", currentColorConfig().sideRoadColor * 1.1f);
        ApplyMainRoadBlock();
        ApplyClimaxBlock();
        co_return;
    }
    // Raises the side road colour by a quarter for a tenth of a second: a channel of 0.8 becomes
    // 1.0.
    m_materialPropertyBlock.SetColor("_BaseColor", currentColorConfig().sideRoadColor * 1.25f);
    ApplyMainRoadBlock();
    if (m_climaxEffectType == ClimaxEffectType::Wave)
        m_materialPropertyBlock.SetVector("_MainTex_ST", glm::vec4(1.0f, 0.9f, 0.0f, 0.0f));
    ApplyClimaxBlock();
    SetSkyboxExposure(0.65f);

    co_await Engine::WaitSeconds{0.1};

    // The colour is looked up again after the wait, so a theme change during the flash is kept
    // rather than overwritten with the old colour.
    m_materialPropertyBlock.SetColor("_BaseColor", currentColorConfig().sideRoadColor);
    ApplyMainRoadBlock();
    ApplyClimaxBlock();
    SetSkyboxExposure(0.5f);
}

void MapManager::SetColorChangeFollower(Engine::SplineFollower* follower) {
    m_ColorChange = follower;
}

void MapManager::SetClimaxFollower(Engine::SplineFollower* follower) {
    m_FollowClimax = follower;
}

void MapManager::climaxEffectSwitch(bool value) {
    // With reduced flashing the climax keeps only the side road's steady glow: no moving box or wave.
    if (value && ReducedFlashing())
        value = false;
    // FixedUpdate moves the effect while this flag is set; the code below shows or hides the
    // matching objects.
    m_climaxEffectSwitch = value;
    if (m_climaxEffectType == ClimaxEffectType::Wave) {
        if (Engine::SplineFollower* wave = m_FollowClimax.get())
            wave->gameObject()->SetActive(value);
        return;
    }
    if (MusicMedia* m = music()) {
        if (value)
            m->ShowBar();
        else
            m->HideBar();
    }
}

void MapManager::InitClimaxEffect() {
    // The upper bound is exclusive, so this gives 0 or 1, Box or Wave. The cast relies on the enum
    // values being consecutive from 0, and a further effect needs a wider range.
    m_climaxEffectType = static_cast<ClimaxEffectType>(Engine::Random::Range(0, 2));
}

void MapManager::UpdateClimaxEffect() {
    MusicMedia* m = music();
    if (!m)
        return;
    if (m_climaxEffectType == ClimaxEffectType::Wave) {
        Engine::SplineFollower* wave = m_FollowClimax.get();
        if (!wave || !m_mainPath)
            return;
        if (!wave->spline())
            wave->setSpline(m_mainPath.get());
        // Self-driven movement is switched off because the position is set here on each fixed
        // step.
        wave->setFollow(false);
        // Keeps the streak 5 % of the song behind the music: progress 0.6 gives 0.55, and 0.03 is
        // held at 0.
        wave->SetPercent(std::clamp(static_cast<double>(m->Progress()) - 0.05, 0.0, 1.0));
        return;
    }
    // Runs a tenth of a second behind the play time and scales with the speed: 20.1 s at speed 1.5
    // gives 30.
    const float songTime = (m->PlayTime() - 0.1f) * m->PlaySpeed();
    glm::vec3 position;
    glm::quat rotation;
    for (size_t i = 0; i < m->bars.size(); ++i) {
        Engine::MeshRenderer* bar = m->bars[i];
        if (!bar)
            continue;
        // Each bar stands 0.03 s of road further on than the one before, so at song time 20 bar 10
        // is placed at 20.3. The world pose replaces the row position the bar was created with.
        m_mapData.EvaluatePositionRotation(static_cast<float>(i) * 0.03f + songTime, position, rotation);
        Place(bar->transform(), position, rotation);
    }
}

// The race link takes precedence; without one the colour goes straight to the current skybox
// material, if there is any.
void MapManager::SetSkyboxTint(const glm::vec4& color) {
    if (TrackRaceLink* race = link()) {
        race->SetSkyboxTint(color);
        return;
    }
    if (Engine::Material* sky = Engine::RenderSettings::skybox())
        sky->SetColor("_Tint", color);
}

void MapManager::SetSkyboxExposure(float exposure) {
    if (TrackRaceLink* race = link()) {
        race->SetSkyboxExposure(exposure);
        return;
    }
    if (Engine::Material* sky = Engine::RenderSettings::skybox())
        sky->SetFloat("_Exposure", exposure);
}

}  // namespace TempoDrive
