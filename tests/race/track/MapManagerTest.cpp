/*
 * Drives MapManager through its loop roads, the main road of a song, the pickups and props on it,
 * theme colours, climax effects and decoration. The fixture installs a TestRace as the current
 * TrackRaceLink, which gives the map its timeline, follower and mode flags, while wins and remote
 * parameters come from the database. A typical test sets the mode, wins and parameters, hands over
 * beats and a clip with Song, waits for InitMap and then for BuildMainRoad, which needs many
 * frames. Only a window of pickups and obstacles stands at a time, so tests recycle what is shown
 * to bring up the rest.
 */
#include "race/track/MapManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplinePositioner.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/TagConstant.h"
#include "race/objects/Obstacle.h"
#include "race/objects/Rhythm.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/BaseMapScene.h"
#include "race/track/MapScene1.h"
#include "race/track/TrackRaceLink.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/race/track/TrackTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace TempoDrive;

namespace {

// The race around the track: a real music timeline, a road positioner and the player's follower.
class TestRace : public TrackRaceLink {
public:
    Engine::SplinePositioner* positioner() override { return roadPositioner; }
    Engine::SplineFollower* follower() override { return playerFollower; }
    MusicMedia* musicMedia() override { return media; }
    // The mode flags and the counter are plain fields, so a test can change them between two roads
    // on the same map.
    bool IsPvp() const override { return pvp; }
    bool IsInfinite() const override { return infinite; }
    int playCounter() const override { return counter; }
    void LoadSkybox() override { ++skyboxLoads; }
    void SetSkyboxTint(const glm::vec4& color) override { tint = color; }
    void SetSkyboxExposure(float value) override { exposure = value; }

    Engine::SplinePositioner* roadPositioner = nullptr;
    Engine::SplineFollower* playerFollower = nullptr;
    MusicMedia* media = nullptr;
    bool pvp = false;
    bool infinite = false;
    int counter = 0;
    int skyboxLoads = 0;
    glm::vec4 tint{0.0f};
    // A negative start value shows that no exposure has been set yet.
    float exposure = -1.0f;
};

// A silent clip, since these tests need only its length. The low rate keeps long songs small: 120
// s are 24000 samples. Rounding keeps a float error from costing a sample.
std::unique_ptr<Engine::AudioClip> Silence(float seconds) {
    constexpr int kRate = 200;
    return std::make_unique<Engine::AudioClip>(
        "song", std::vector<float>(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), 1, kRate);
}

// The cross product's length is twice the area of the triangle, so the tolerance is an area and
// not a distance. With points hundreds of units apart even a slight bend exceeds it.
bool Collinear(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return glm::length(glm::cross(b - a, c - a)) < 1e-2f;
}

class MapManagerTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The database has to be up before Params writes the parameter set through it.
        DBManager::Init();
        Params("{}");
        GameData::isNewUser = false;
        TrackObjectTemplates::RegisterAll();
        Frames(1);

        Engine::GameObject* mediaObject = Engine::GameObject::Create("MusicMedia");
        source = mediaObject->AddComponent<Engine::AudioSource>();
        source->setPlayOnAwake(false);
        media = mediaObject->AddComponent<MusicMedia>();
        media->audioSource = source;
        race.media = media;
        race.roadPositioner =
            Engine::GameObject::Create("RoadPositioner")->AddComponent<Engine::SplinePositioner>();
        race.playerFollower = Engine::GameObject::Create("Follower")->AddComponent<Engine::SplineFollower>();
        race.playerFollower->setFollow(false);
        // The map finds the race through this static pointer, so it is set before the MapManager
        // is created.
        TrackRaceLink::SetCurrent(&race);

        map = Engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    }

    void TearDown() override {
        // The race is a member of the fixture, so the static pointer must be cleared before the
        // fixture dies.
        TrackRaceLink::SetCurrent(nullptr);
        GameData::isNewUser = false;
        StoreFixture::TearDown();
    }

    // Remote parameters on top of the defaults (a cached set, as after a first start).
    void Params(const std::string& json) {
        // The text is stored first and the manager reset after it, so later reads come from the
        // new set. This lets a test change parameters between two roads.
        DBManager::userInfo()->operationConfig.setValue(json == "{}" ? R"({"rc_is_firebase": -1})" : json);
        OperationManager::ResetForTests();
    }
    void SuccTimes(int n) { DBManager::music()->succTimes.setValue(n); }

    // Replaces the song. The timeline gets the new clip before the old one is freed by the last
    // assignment, so it does not keep a pointer to a deleted clip in between.
    void Song(std::vector<RhythmPoint> beats, float seconds) {
        media->SetRhythmPoints(std::move(beats));
        auto next = Silence(seconds);
        media->SetClip(next.get());
        clip = std::move(next);
    }

    // Init reports through a callback some frames later, so the engine is run until it fires, for
    // at most 300 frames. A failed ASSERT leaves only this helper, and the calling test goes on.
    void InitMap() {
        bool done = false;
        map->Init([&] { done = true; });
        ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return done; }, 300));
    }

    // Appends a road for the current song and runs frames until it has stopped growing. It can be
    // called repeatedly on one map; mainPath then gives the newest road.
    void BuildMainRoad() {
        map->AppendMainRoad();
        ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return !map->isBuildingMainRoad(); }, 5000));
    }

    // The objects placed on the main road with this tag.
    std::vector<Engine::GameObject*> OnMainRoad(const std::string& tag) const {
        std::vector<Engine::GameObject*> found;
        // Without a main road the result is empty, so callers need no null check of their own.
        Engine::SplineComputer* road = map->mainPath();
        if (!road)
            return found;
        for (int i = 0; i < road->transform()->childCount(); ++i) {
            Engine::GameObject* go = road->transform()->GetChild(i)->gameObject();
            // Objects marked for destruction can still be children of the road until they are
            // removed, so they are left out.
            if (go->CompareTag(tag) && !go->destroyRequested())
                found.push_back(go);
        }
        return found;
    }

    // Components of type T on the direct children of the prop root. The parent check leaves out
    // matches deeper inside a prop, so one prop counts once.
    template <class T>
    std::vector<T*> LiveUnderPropRoot() const {
        std::vector<T*> live;
        for (T* c : map->propRoot()->gameObject()->GetComponentsInChildren<T>(false))
            if (c->gameObject()->transform()->parent() == map->propRoot())
                live.push_back(c);
        return live;
    }

    // Collects every live pickup, frame after frame, until the plan is shown to its end.
    void DrainWindow() {
        for (int guard = 0; guard < 10000; ++guard) {
            auto live = LiveUnderPropRoot<Rhythm>();
            if (live.empty())
                return;
            // This walks a snapshot: pickups that appear as replacements during the loop wait for
            // the next pass.
            for (Rhythm* r : live)
                map->RecycleRhythm(r->gameObject());
            // The frame is needed because the map ignores a second report of the same object
            // within one frame, and the pool may already have given it a new beat.
            Frames(1);
        }
        FAIL() << "the window never emptied";
    }

    Engine::AudioSource* source = nullptr;
    MusicMedia* media = nullptr;
    std::unique_ptr<Engine::AudioClip> clip;
    TestRace race;
    MapManager* map = nullptr;
};

// --- Road ---

TEST_F(MapManagerTest, InitLoadsThePoolsAndThePaletteAndLaysThreeLoopRoads) {
    // The instance and the four child nodes exist as soon as the component is added, before Init.
    EXPECT_EQ(MapManager::Instance(), map);
    for (const char* child : {"Locator", "JointPoint", "MapRoot", "PropRoot"})
        EXPECT_NE(map->transform()->Find(child), nullptr) << child;
    InitMap();
    EXPECT_TRUE(map->isInitialized());
    const auto pieces = map->roadSplines();
    ASSERT_EQ(pieces.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i]->gameObject()->name(), MapManager::kLoopRoadName);
        // The pieces lie end to end, 50 units each, starting at 0, 50 and 100. The joint point at
        // 150 is where the next piece begins.
        EXPECT_NEAR(pieces[i]->EvaluatePosition(0.0).z, 50.0f * i, 1e-3f);
        EXPECT_NEAR(pieces[i]->CalculateLength(), 50.0, 1e-3);
    }
    EXPECT_NEAR(map->jointPoint()->position().z, 150.0f, 1e-3f);
    EXPECT_EQ(map->GetPenultSpline(), pieces[1]);
    EXPECT_EQ(map->GetLastSpline(), pieces[2]);
    EXPECT_EQ(map->colorPalette().colorConfigs.size(), 8u);
    // Init queues one theme to start with; key beats add more later.
    EXPECT_EQ(map->colorList().size(), 1u);
    EXPECT_EQ(race.skyboxLoads, 1);
    EXPECT_EQ(map->liveRhythmCount(), 0);
}

TEST_F(MapManagerTest, ThePieceAfterTheOldestSixIsRecycled) {
    InitMap();
    // A Ref and not a raw pointer, so the test can ask whether the object still exists after it
    // was pushed out.
    Engine::Ref<Engine::GameObject> first = map->roadSplines()[0]->gameObject();
    for (int i = 0; i < 3; ++i)
        map->AppendLoopRoad();
    EXPECT_EQ(map->roadSplines().size(), 6u);
    EXPECT_TRUE(first->activeSelf());
    map->AppendLoopRoad();  // the seventh
    EXPECT_EQ(map->roadSplines().size(), 6u);
    ASSERT_TRUE(first.valid());
    EXPECT_FALSE(first->activeSelf()) << "a loop piece goes back to its pool";

    // Recycled pieces are reused: twenty more appends never make more than the pool holds.
    for (int i = 0; i < 20; ++i)
        map->AppendLoopRoad();
    Frames(1);
    // Pooled pieces remain children of the map root, so the child count covers the idle ones as
    // well as the six in use.
    EXPECT_LE(map->mapRoot()->childCount(), MapManager::kRoadPoolCapacity);
    EXPECT_EQ(map->roadSplines().size(), 6u);

    // The next-piece query follows the player's follower.
    const auto pieces = map->roadSplines();
    // The answer is the piece after the one the follower is on. On the last piece, or without a
    // spline, there is none.
    race.playerFollower->setSpline(pieces[2]);
    EXPECT_EQ(map->GetNextSpline(), pieces[3]);
    race.playerFollower->setSpline(pieces[5]);
    EXPECT_EQ(map->GetNextSpline(), nullptr);
    race.playerFollower->setSpline(nullptr);
    EXPECT_EQ(map->GetNextSpline(), nullptr);
}

TEST_F(MapManagerTest, AMainRoadForA120SecondSongGrowsOneSegmentPerFrame) {
    // The last beat is at 1000 + 199 * 550 = 110450 ms, inside the song. No beat is marked as
    // climax, so the middle one, beat 100 at 56000 ms, takes that role.
    Song(TrackTests::EvenBeats(200, 550, 1000), 120.0f);
    InitMap();
    const glm::vec3 start = map->jointPoint()->position();
    map->AppendMainRoad();
    // The path can be read right after the call, while the road is still growing.
    Engine::SplineComputer* road = map->mainPath();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->gameObject()->name(), MapManager::kMainRoadName);
    EXPECT_EQ(map->GetLastSpline(), road);
    // Three straight points and the first 250-unit segment at once, then one point per frame.
    ASSERT_EQ(road->GetPointCount(), 4);
    Frames(1);
    EXPECT_EQ(road->GetPointCount(), 5);
    Frames(1);
    EXPECT_EQ(road->GetPointCount(), 6);
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return !map->isBuildingMainRoad(); }, 100));

    const auto points = road->GetPoints();
    const float distances[] = {0, 50, 100, 400};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(points[k].position.z - start.z, distances[k], 1e-3f) << k;
        EXPECT_NEAR(points[k].position.x, start.x, 1e-3f) << k;
        EXPECT_NEAR(points[k].position.y, start.y, 1e-3f) << k;
    }
    // Bends start from the fifth point; every segment from the fourth point on is 250 units long.
    bool bent = false;
    for (size_t k = 4; k < points.size(); ++k) {
        EXPECT_NEAR(glm::distance(points[k].position, points[k - 1].position), 250.0f, 1e-2f) << k;
        // Tested against the line through the first and fourth points. One point off that line is
        // enough, since bends may be random.
        bent = bent || !Collinear(points[0].position, points[3].position, points[k].position);
    }
    EXPECT_TRUE(bent);
    EXPECT_GE(road->CalculateLength(), 9000.0);
    // Growth has to stop once the road is long enough: 35 more segments add 8750 units to the
    // first four points.
    EXPECT_LE(points.size(), 4u + 35u);

    EXPECT_FLOAT_EQ(map->mapData().ClipLength, 120.0f);
    // LastPoint must match the final point of the finished road, because the end piece is placed
    // there.
    EXPECT_NEAR(glm::distance(map->mapData().LastPoint.position, points.back().position), 0.0f, 1e-2f);

    // The jump: channels 0 and 1 end at the climax beat, 2 and 3 start at the next beat.
    auto* mesh = road->gameObject()->GetComponent<Engine::SplineMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(map->climaxRhypointIndex(), 100);
    EXPECT_FLOAT_EQ(map->climaxRhypointRatio(), 56000 / 1000.0f / 120.0f);
    EXPECT_FLOAT_EQ(map->climaxNextRhypointRatio(), 56550 / 1000.0f / 120.0f);
    // Here channels 0 and 1 cover 0 to about 0.4667 and channels 2 and 3 cover 0.47125 to 1. The
    // stretch between them has no road mesh, and that is the gap the player jumps.
    for (int c = 0; c < 4; ++c) {
        const auto& channel = mesh->GetChannel(c);
        EXPECT_NEAR(channel.clipFrom, c < 2 ? 0.0 : map->climaxNextRhypointRatio(), 1e-6) << c;
        EXPECT_NEAR(channel.clipTo, c < 2 ? map->climaxRhypointRatio() : 1.0, 1e-6) << c;
    }

    // The end piece sits at the road's last sample with a 25-unit path of two points.
    Engine::SplineComputer* end = map->endPath();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->transform()->IsChildOf(road->transform()));
    ASSERT_EQ(end->GetPointCount(), 2);
    EXPECT_NEAR(glm::distance(end->GetPoint(0).position, map->mapData().LastPoint.position), 0.0f, 1e-3f);
    EXPECT_NEAR(end->CalculateLength(), 25.0, 1e-2);
}

// Loop pieces return to a pool, but a main road is built for one song and is destroyed together
// with its children.
TEST_F(MapManagerTest, AMainRoadGoesWithEverythingOnItWhenItIsPushedOut) {
    SuccTimes(6);
    Song(TrackTests::EvenBeats(60, 600, 1000), 40.0f);
    InitMap();
    BuildMainRoad();
    Engine::Ref<Engine::GameObject> road = map->mainPath()->gameObject();
    EXPECT_FALSE(OnMainRoad(TagConstant::SpringBoard).empty() &&
                 OnMainRoad(TagConstant::ClimaxSpringBoard).empty());
    // The list keeps six pieces and the main road is the newest, so exactly six more appends push
    // it out.
    for (int i = 0; i < 6; ++i)
        map->AppendLoopRoad();
    // The destruction takes effect with the frame, so the Ref is checked only afterwards.
    Frames(1);
    EXPECT_FALSE(road) << "destroyed, not pooled";
    EXPECT_EQ(map->mainPath(), nullptr);
    EXPECT_EQ(map->roadSplines().size(), 6u);
}

TEST_F(MapManagerTest, TheInfiniteModeEndsOnAPlatformWithoutAnEndPath) {
    // Set before the road is built, as the mode decides which end piece it gets.
    race.infinite = true;
    Song(TrackTests::EvenBeats(40, 500, 1000), 25.0f);
    InitMap();
    BuildMainRoad();
    EXPECT_EQ(map->endPath(), nullptr);
    Engine::Transform* road = map->mainPath()->transform();
    bool platform = false;
    for (int i = 0; i < road->childCount(); ++i)
        platform = platform || road->GetChild(i)->gameObject()->name() == "RoadPlatform";
    EXPECT_TRUE(platform);
}

TEST_F(MapManagerTest, ShortOrEndingOnTheClimaxBeatMapsStillBuildARoad) {
    struct Case {
        std::vector<RhythmPoint> beats;
        float seconds;
    };
    std::vector<RhythmPoint> climaxLast = TrackTests::EvenBeats(30, 500, 1000, {29});
    // No beat at all, a single beat, and a climax on the last beat. In none of them does a beat
    // follow the climax.
    const Case cases[] = {{{}, 10.0f}, {TrackTests::BeatsAt({2000}), 10.0f}, {climaxLast, 20.0f}};
    for (const Case& c : cases) {
        Song(c.beats, c.seconds);
        // One map serves all the cases: Init runs once and each later song appends another main
        // road.
        if (!map->isInitialized())
            InitMap();
        BuildMainRoad();
        ASSERT_NE(map->mainPath(), nullptr);
        EXPECT_EQ(map->rhythmConfigList().size(), c.beats.size());
        EXPECT_FLOAT_EQ(map->climaxNextRhypointRatio(), map->climaxRhypointRatio());
        // No gap in the road when nothing follows the climax beat.
        auto* mesh = map->mainPath()->gameObject()->GetComponent<Engine::SplineMesh>();
        // Without beats both ratios are 0, so there is no jump whose two sides could be compared.
        if (map->climaxRhypointRatio() != 0.0f) {
            EXPECT_NEAR(mesh->GetChannel(2).clipFrom, mesh->GetChannel(0).clipTo, 1e-6);
        }
        // Empties the window, so pickups of this song do not stand among those of the next.
        DrainWindow();
    }
}

// --- Pickups, obstacles, keys, doors ---

TEST_F(MapManagerTest, TheKeyRuleFollowsTheWonSongCount) {
    // Pairs of won songs and whether a key is due. A player without a win gets none.
    const std::map<int, bool> expected = {{0, false},  {1, true},   {2, true},  {3, true},   {4, false},
                                          {5, false},  {6, true},   {7, false}, {8, false},  {9, true},
                                          {10, false}, {11, false}, {12, true}, {13, false}, {14, true}};
    for (const auto& [s, key] : expected)
        EXPECT_EQ(MapManager::ShowKey(s), key) << s;
}

TEST_F(MapManagerTest, KeysAndDoorsDependOnTheModeAndTheWins) {
    struct Case {
        bool pvp, infinite;
        int succTimes;
        int keys;
        bool doorAllowed;
    };
    const Case cases[] = {
        {false, false, 2, 1, false},  // a key, no door before 3 wins
        {false, false, 4, 0, true},   // no key at 4
        {false, false, 6, 1, true},   //
        {true, false, 6, 0, false},   // PVP: neither
        {false, true, 6, 0, true},    // infinite: doors but no key
    };
    // The climax is beat 90 at 55000 ms, a ratio of 0.6875 in a song of 80 s.
    const auto beats = TrackTests::EvenBeats(120, 600, 1000, {90});
    for (const Case& c : cases) {
        race.pvp = c.pvp;
        race.infinite = c.infinite;
        SuccTimes(c.succTimes);
        int doorsSeen = 0;
        // Doors are random, so one road proves little. Over four roads a forbidden door must not
        // turn up once and an allowed one must turn up at least once.
        for (int round = 0; round < 4; ++round) {
            Song(beats, 80.0f);
            if (!map->isInitialized())
                InitMap();
            BuildMainRoad();
            // Keys and doors are put on the road as the window reaches their beats, so the whole
            // plan is shown before they are counted.
            DrainWindow();
            const auto keys = OnMainRoad(TagConstant::Key);
            const auto doors = OnMainRoad(TagConstant::Door);
            EXPECT_EQ(static_cast<int>(keys.size()), c.keys) << c.succTimes;
            EXPECT_LE(doors.size(), 1u) << "at most one door per road";
            EXPECT_EQ(map->hasDoor(), !doors.empty());
            doorsSeen += static_cast<int>(doors.size());
            if (!keys.empty()) {
                // The key stands at the middle beat in place of its pickup.
                const auto& middle = map->rhythmConfigList()[map->rhythmConfigList().size() / 2];
                EXPECT_NEAR(
                    glm::distance(keys[0]->transform()->position(), middle.positionAndRotation.position), 0,
                    1e-2f);
            }
            for (auto* door : doors) {
                // Only before the climax and past 30 % of the plan.
                const float along = map->mainPath()->Project(door->transform()->position());
                EXPECT_LT(along, map->climaxRhypointRatio());
                // The bound is below 0.3 because the rule counts beats and not road length: beat
                // 36 of 120 is at 22600 ms, which is about 0.28 of the 80 s.
                EXPECT_GT(along, 0.25f);
            }
        }
        if (!c.doorAllowed)
            EXPECT_EQ(doorsSeen, 0) << c.succTimes << " pvp " << c.pvp;
        else
            EXPECT_GT(doorsSeen, 0) << "a door is drawn at even odds for each eligible beat";
    }
}

TEST_F(MapManagerTest, KeyBeatsBringSpringboardsInTheUpcomingTheme) {
    Song(TrackTests::EvenBeats(100, 1000, 500), 102.0f);
    InitMap();
    BuildMainRoad();
    // Still one theme, because only the first 20 beats are shown and the earliest key beat is 30.
    EXPECT_EQ(map->colorList().size(), 1u);
    DrainWindow();
    // Beats 30, 60 and the middle climax 50 each add a theme and a springboard.
    EXPECT_EQ(map->colorList().size(), 4u);
    std::set<std::string> names;
    // The climax board has a tag of its own, so this set holds only the two other boards.
    for (auto* board : OnMainRoad(TagConstant::SpringBoard))
        names.insert(board->name());
    EXPECT_EQ(names, (std::set<std::string>{"ThirtyPercentSpringBoard", "SixtyPercentSpringBoard"}));
    const auto climax = OnMainRoad(TagConstant::ClimaxSpringBoard);
    ASSERT_EQ(climax.size(), 1u);
    EXPECT_EQ(climax[0]->name(), "ClimaxSpringBoard");
    // The last one shown carries the theme added last.
    Engine::GameObject* last = OnMainRoad(TagConstant::SpringBoard).back();
    for (auto* board : OnMainRoad(TagConstant::SpringBoard))
        if (board->name() == "SixtyPercentSpringBoard")
            last = board;
    auto* renderer = last->GetComponentInChildren<Engine::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    // rhythmColorConfig gives the theme added most recently, which the board at beat 60 brought
    // in.
    EXPECT_EQ(renderer->ResolveVector(0, "_MainColor", glm::vec4(-1)),
              map->rhythmColorConfig().sideRoadColor);
}

TEST_F(MapManagerTest, ANewPlayerMeetsNoObstacleAndSeesTheArrows) {
    // The flag must be set before the road is built, since the obstacle plan is made with the
    // road.
    GameData::isNewUser = true;
    Song(TrackTests::EvenBeats(150, 700, 1000), 110.0f);
    InitMap();
    BuildMainRoad();
    EXPECT_TRUE(map->obstacleConfigList().empty());
    auto live = LiveUnderPropRoot<Rhythm>();
    ASSERT_FALSE(live.empty());
    // The path follows the node names inside the pickup template, so renaming a node there breaks
    // this lookup.
    Engine::Transform* arrow = live[0]->transform()->Find("Root/Rhythm1/Arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
}

TEST_F(MapManagerTest, ObstacleDensityComesFromTheDifficultyTable) {
    // The base density is 0, so an obstacle can come only from a table step: 0.5 from 2 wins and 1
    // from 4. The middle entry is malformed and is skipped.
    Params(R"({"rc_diff_changes_first_level": "0.5|2,bad,1|4", "rc_obstacle_density": 0.0})");
    Song(TrackTests::EvenBeats(150, 700, 1000), 110.0f);
    InitMap();
    // Changing the wins after Init is enough, because the density is worked out again for each
    // main road.
    SuccTimes(1);
    TestSupport::LogCapture log;
    BuildMainRoad();
    EXPECT_FLOAT_EQ(map->DensityTemp(), 0.0f);
    EXPECT_TRUE(map->obstacleConfigList().empty());
    EXPECT_TRUE(log.Contains("难度配置项格式错误,已忽略: bad"));
    EXPECT_TRUE(log.Contains("最终 _density 0"));
    SuccTimes(4);
    BuildMainRoad();
    EXPECT_FLOAT_EQ(map->DensityTemp(), 1.0f);
    // At density 1 the plan holds far more obstacles than may stand at once, so the live count
    // shows the limit of 15.
    EXPECT_GT(map->obstacleConfigList().size(), 50u);
    EXPECT_EQ(map->liveObstacleCount(), 15);
}

TEST_F(MapManagerTest, TrapsFollowThePlayCounterAndSkipBadTableEntries) {
    // The middle entry has text where a number belongs; it is logged and the other two stay in
    // use.
    Params(R"({"rc_trap_first_show_level": "1|7|700,2|x|700,3|2|100"})");
    Song(TrackTests::EvenBeats(200, 800, 1000), 165.0f);
    InitMap();
    race.counter = 0;
    TestSupport::LogCapture log;
    BuildMainRoad();
    EXPECT_TRUE(OnMainRoad(TagConstant::Trap).empty()) << "no entry below a play counter of 0";
    EXPECT_TRUE(log.Contains("陷阱配置项格式错误,已忽略: 2|x|700"));
    // The higher counter counts for the next road, so the same map now gets traps without a new
    // Init.
    race.counter = 8;
    BuildMainRoad();
    const auto traps = OnMainRoad(TagConstant::Trap);
    ASSERT_GT(traps.size(), 10u);
    // Traps stand halfway between two beats, at least 3 s apart.
    std::vector<float> along;
    for (auto* trap : traps)
        along.push_back(map->mainPath()->Project(trap->transform()->position()) * 165.0f * 1000.0f);
    // Children of the road need not be in driving order, so the times are sorted before neighbours
    // are compared.
    std::sort(along.begin(), along.end());
    // Trap times differ by whole beats of 800 ms, so the smallest gap above 3000 ms is four beats,
    // 3200 ms. The 1 ms taken off allows for float error.
    for (size_t i = 1; i < along.size(); ++i)
        EXPECT_GT(along[i] - along[i - 1], 3000.0f - 1.0f);
    // Beats are at 1000, 1800, 2600 ms and so on, so halfway points such as 1400 leave 400 after
    // the start is taken off and the rest is divided by 800.
    for (float t : along)
        EXPECT_NEAR(std::fmod(t - 1000.0f, 800.0f), 400.0f, 5.0f);
}

TEST_F(MapManagerTest, RecyclingIgnoresWhatIsNotLiveAndCoinsNeedNoPool) {
    Song(TrackTests::EvenBeats(100, 700, 1000), 75.0f);
    InitMap();
    // Without a main road there is no beat to wait for, and the middle of the road is returned.
    EXPECT_FLOAT_EQ(map->currentPos(), 0.5f);
    BuildMainRoad();
    const int live = map->liveRhythmCount();
    // The first 20 of the 100 beats fill the window at once.
    ASSERT_EQ(live, 20);
    Frames(1);
    Engine::GameObject* pickup = LiveUnderPropRoot<Rhythm>()[0]->gameObject();
    map->RecycleRhythm(pickup->transform()->Find("Root")->gameObject());  // a child reaches its pickup
    // The next beat takes the free place at once, so the live count stays at 20 while the show
    // index moves from 20 to 21.
    EXPECT_EQ(map->liveRhythmCount(), 20);
    EXPECT_EQ(map->showRhythmShowIndex(), 21);
    // The pool hands the same instance out again for the next beat: a second report of the same
    // contact in this frame must not take that one off the road.
    map->RecycleRhythm(pickup);
    EXPECT_EQ(map->showRhythmShowIndex(), 21);
    // Null and an object the map never handed out are both ignored, so the index must not move.
    map->RecycleRhythm(nullptr);
    map->RecycleObstacle(Engine::GameObject::Create("Stranger"));
    EXPECT_EQ(map->showRhythmShowIndex(), 21);
    Frames(1);
    map->RecycleRhythm(pickup);  // a later contact is a real one
    EXPECT_EQ(map->showRhythmShowIndex(), 22);
    EXPECT_EQ(map->liveRhythmCount(), 20);

    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    coin->setTag(TagConstant::Coin);
    map->RecycleCoin(coin);
    map->RecycleCoin(nullptr);
    // A coin is only switched off; it does not have to come from the map.
    EXPECT_FALSE(coin->activeSelf());

    // The lane of the beat the timeline waits for.
    EXPECT_FLOAT_EQ(map->currentPos(), map->posList()[0]);
}

// --- Colours ---

TEST_F(MapManagerTest, TwoThemesAlternateAndTheRoadFollowsTheCurrentOne) {
    ColorPalette two;
    two.colorConfigs = {ColorConfig{0, glm::vec4(0.1f), glm::vec4(0.2f), glm::vec4(0.3f)},
                        ColorConfig{1, glm::vec4(0.6f), glm::vec4(0.7f), glm::vec4(0.8f)}};
    map->SetColorPalette(two);
    // InitMap was not called, so the queue holds just these twelve themes.
    for (int i = 0; i < 12; ++i)
        map->AddThemeColor();
    // Neighbours in the queue must differ, otherwise a theme change could not be seen. With two
    // themes this means strict alternation.
    for (size_t i = 1; i < map->colorList().size(); ++i)
        EXPECT_NE(map->colorList()[i], map->colorList()[i - 1]) << i;

    std::vector<ColorConfig> raised;
    map->onChangeThemeColor.AddListener(
        NimbusFramework::CallBack<ColorConfig>([&](ColorConfig config) { raised.push_back(config); }));
    const ColorConfig before = map->currentColorConfig();
    // An animated change drops the front of the queue, from 12 themes to 11, and raises the event
    // once with the new theme.
    map->ChangeThemeColor(true);
    EXPECT_NE(map->currentColorConfig(), before);
    EXPECT_EQ(map->colorList().size(), 11u);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], map->currentColorConfig());
    EXPECT_EQ(Engine::RenderSettings::fogColor, map->currentColorConfig().bottomColor);
    EXPECT_EQ(race.tint, map->currentColorConfig().bottomColor);
    // Without animation the queue stays; a queue of one is never emptied.
    map->ChangeThemeColor(false);
    EXPECT_EQ(map->colorList().size(), 11u);
    // More changes than there are themes left, to show that the last one stays.
    for (int i = 0; i < 15; ++i)
        map->ChangeThemeColor(true);
    EXPECT_EQ(map->colorList().size(), 1u);

    ColorPalette one;
    // A single theme cannot alternate, so the palette is refused with one error and the default
    // takes its place.
    one.colorConfigs = {two.colorConfigs[0]};
    TestSupport::LogCapture log;
    map->SetColorPalette(one);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(map->colorPalette().colorConfigs, ColorPalette::Default().colorConfigs);
}

TEST_F(MapManagerTest, RoadPiecesTakeTheCurrentTheme) {
    InitMap();
    map->AddThemeColor();
    map->ChangeThemeColor(true);
    // Covers pieces that were laid before the change: they are repainted too, not just those
    // appended later.
    for (Engine::SplineComputer* piece : map->roadSplines()) {
        auto* renderer = piece->gameObject()->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(renderer->ResolveVector(0, "_GChannelMaskColor", glm::vec4(-1)),
                  map->currentColorConfig().sideRoadColor);
        EXPECT_EQ(renderer->ResolveVector(1, "_BaseColor", glm::vec4(-1)),
                  map->currentColorConfig().sideRoadColor);
    }
}

TEST_F(MapManagerTest, APickupFlashesTheSidesAndTheBoxBarsForATenthOfASecond) {
    Engine::Prefab barTemplate("Bar", [](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::Prefab::CreateRoot("Bar", parent);
        go->AddComponent<Engine::MeshRenderer>();
        return go;
    });
    // The template is a local of this test and the timeline keeps only its address.
    media->bar = &barTemplate;
    media->barCount = 4;
    media->Initialize();
    Song(TrackTests::EvenBeats(60, 700, 1000), 45.0f);
    InitMap();
    map->HighlightSideRoad();  // no main road yet: nothing
    EXPECT_EQ(race.exposure, -1.0f);
    // The climax effect can differ from road to road, so roads are built until the wanted one
    // comes up.
    do {
        BuildMainRoad();
    } while (map->climaxEffectType() != ClimaxEffectType::Box);

    auto* road = map->mainPath()->gameObject()->GetComponent<Engine::MeshRenderer>();
    const glm::vec4 plain = map->currentColorConfig().sideRoadColor;
    map->HighlightSideRoad();
    EXPECT_FLOAT_EQ(race.exposure, 0.65f);
    // Slots 1 and 3 are the sides of the road. The factor applies to all four components, alpha
    // included.
    for (size_t slot : {1, 3})
        EXPECT_EQ(road->ResolveVector(slot, "_BaseColor", glm::vec4(-1)), plain * 1.25f) << slot;
    EXPECT_EQ(media->bars[0]->ResolveVector(0, "_BaseColor", glm::vec4(-1)), plain * 1.25f);
    // At 60 frames a second three frames are 0.05 s, so the flash is still on. With four more it
    // is about 0.117 s, past the limit.
    Frames(3);
    EXPECT_FLOAT_EQ(race.exposure, 0.65f);
    Frames(4);  // past 0.1 s
    // The exposure goes to the fixed value of 0.5, not back to what it was before the flash.
    EXPECT_FLOAT_EQ(race.exposure, 0.5f);
    EXPECT_EQ(road->ResolveVector(1, "_BaseColor", glm::vec4(-1)), plain);
    EXPECT_EQ(media->bars[0]->ResolveVector(0, "_BaseColor", glm::vec4(-1)), plain);

    // The switch shows and hides the bars; while on, the bars ride the road ahead of the music.
    map->climaxEffectSwitch(true);
    EXPECT_TRUE(media->bars[0]->gameObject()->activeSelf());
    Frames(2);
    glm::vec3 expected;
    glm::quat rotation;
    // Each bar is placed 0.03 further along the road than the one before, so bar 3 is 0.09 ahead
    // of bar 0.
    map->mapData().EvaluatePositionRotation((media->PlayTime() - 0.1f) * media->PlaySpeed() + 3 * 0.03f,
                                            expected, rotation);
    EXPECT_NEAR(glm::distance(media->bars[3]->transform()->position(), expected), 0.0f, 1e-3f);
    map->climaxEffectSwitch(false);
    EXPECT_FALSE(media->bars[0]->gameObject()->activeSelf());
}

TEST_F(MapManagerTest, TheWaveEffectDrivesItsFollowerObject) {
    Engine::GameObject* wave = Engine::GameObject::Create("Wave");
    auto* follower = wave->AddComponent<Engine::SplineFollower>();
    wave->AddComponent<Engine::MeshRenderer>();
    // Starts hidden, so that the switch alone can account for it becoming visible.
    wave->SetActive(false);
    map->SetClimaxFollower(follower);
    Song(TrackTests::EvenBeats(60, 700, 1000), 45.0f);
    InitMap();
    // Repeated for the same reason as with the box effect, this time until the wave comes up.
    do {
        BuildMainRoad();
    } while (map->climaxEffectType() != ClimaxEffectType::Wave);
    map->climaxEffectSwitch(true);
    EXPECT_TRUE(wave->activeSelf());
    Frames(2);
    // The follower is put on the current main road, the last one built by the loop above.
    EXPECT_EQ(follower->spline(), map->mainPath());
    map->climaxEffectSwitch(false);
    EXPECT_FALSE(wave->activeSelf());
}

// --- Decoration ---

TEST_F(MapManagerTest, TheDecorationFollowsItsParameters) {
    struct Case {
        const char* params;
        bool newUser;
        bool elements, tube;
    };
    // The tube depends on the wireframe setting: with that at 0 there is neither, even though the
    // tube is on. A new player sees neither, whatever the parameters say.
    const Case cases[] = {
        {R"({"rc_show_wireframe": 0, "rc_show_tube": 1})", false, false, false},
        {R"({"rc_show_wireframe": 1, "rc_show_tube": 1})", true, false, false},
        {R"({"rc_show_wireframe": 1, "rc_show_tube": 0})", false, true, false},
        {R"({"rc_show_wireframe": 1, "rc_show_tube": 1})", false, true, true},
    };
    Song(TrackTests::EvenBeats(80, 700, 1000), 60.0f);
    InitMap();
    for (const Case& c : cases) {
        // Parameters and flag are changed before the build, so each road is decorated by its own
        // case.
        Params(c.params);
        GameData::isNewUser = c.newUser;
        BuildMainRoad();
        Frames(60);  // a second: four rings at 0.25 s
        std::map<std::string, int> names;
        Engine::Transform* road = map->mainPath()->transform();
        for (int i = 0; i < road->childCount(); ++i)
            ++names[road->GetChild(i)->gameObject()->name()];
        // Reading a name that was not counted gives 0, so a missing ring, tube or portal needs no
        // special case.
        const int rings = names["Element"];
        if (c.elements) {
            EXPECT_GE(rings, 4) << c.params;
            EXPECT_LE(rings, 6) << c.params;
        } else {
            EXPECT_EQ(rings, 0) << c.params << " new " << c.newUser;
        }
        EXPECT_EQ(names["Tube"], c.tube ? 1 : 0) << c.params;
        EXPECT_EQ(names["Portal"], c.tube ? 1 : 0) << c.params;
    }
}

// --- A whole song ---

// The player's follower drives the song's road in time with the music while a volume behind it gives
// back what it passed: every planned pickup is shown once, and the window never grows past 20 pickups
// and 15 obstacles.
TEST_F(MapManagerTest, AWholeSongIsShownOnceThroughTheRollingWindow) {
    SuccTimes(7);  // a dense obstacle plan and a door, no key
    // A generated song: 90 s, a beat every 450 ms with a 300 ms pair every eighth beat, climax at 55 s.
    std::vector<RhythmPoint> beats;
    for (int t = 800, i = 0; t < 88000; ++i) {
        // Only the first beat at or after 55000 ms is marked, because the beat before it must
        // still be earlier than that. The song therefore has exactly one StartHigh beat.
        beats.emplace_back(t, t >= 55000 && beats.size() > 0 && beats.back().Time < 55000
                                  ? PressKeyType::StartHigh
                                  : PressKeyType::Light);
        t += (i % 8 == 7) ? 300 : 450;
    }
    Song(beats, 90.0f);
    InitMap();
    map->AppendMainRoad();
    ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return !map->isBuildingMainRoad(); }, 200));
    Engine::SplineComputer* road = map->mainPath();
    const auto& plan = map->rhythmConfigList();
    // The plan has one entry for each beat, so entries can be counted against the beats.
    ASSERT_EQ(plan.size(), beats.size());
    const size_t obstaclePlan = map->obstacleConfigList().size();
    // More than the window holds, so obstacles have to be recycled before all of them can be
    // shown.
    ASSERT_GT(obstaclePlan, 15u);

    Engine::SplineFollower* follower = race.playerFollower;
    follower->setSpline(road);
    // In time mode the follower covers the road in the length of the music, so its percent matches
    // the song's progress.
    follower->setFollowMode(Engine::SplineFollower::FollowMode::Time);
    follower->setFollowDuration(media->MusicTime());
    // Placed at the start before following is switched on, and the music is restarted right after,
    // so both begin together.
    follower->Restart(0.0);
    follower->setFollow(true);
    bool ended = false;
    follower->onEndReached.Add([&](double) { ended = true; });
    media->ReStart();

    // Which plan entry a shown pickup stands on (Hight pickups are raised 2.5 units).
    auto planIndex = [&](Engine::Transform* t) {
        for (size_t i = 0; i < plan.size(); ++i) {
            const glm::vec3 p = plan[i].positionAndRotation.position;
            if (glm::distance(t->position(), p) < 1e-2f ||
                (plan[i].rhythmType == RhythmType::Hight &&
                 std::abs(glm::distance(t->position(), p) - 2.5f) < 1e-2f))
                return static_cast<int>(i);
        }
        return -1;
    };
    std::map<int, int> shown;
    std::map<uint32_t, int> standing;  // pool object -> the entry it shows now
    int maxRhythms = 0, maxObstacles = 0, obstaclesRecycled = 0;
    // At most 6000 frames, 100 s for a song of 90 s, so a follower that never arrives fails the
    // test and does not hang it.
    for (int frame = 0; frame < 60 * 100 && !ended; ++frame) {
        Frames(1);
        const double at = follower->percent();
        auto rhythms = LiveUnderPropRoot<Rhythm>();
        auto obstacles = LiveUnderPropRoot<Obstacle>();
        maxRhythms = std::max(maxRhythms, static_cast<int>(rhythms.size()));
        maxObstacles = std::max(maxObstacles, static_cast<int>(obstacles.size()));
        // Compares the map's own count with the scene in every frame, so a pickup lost or left
        // behind is noticed when it happens.
        ASSERT_EQ(static_cast<int>(rhythms.size()), map->liveRhythmCount());
        for (Rhythm* r : rhythms) {
            const int entry = planIndex(r->transform());
            ASSERT_GE(entry, 0) << "a pickup off the plan";
            auto [it, fresh] = standing.try_emplace(r->gameObject()->slot(), entry);
            // Counts an entry when an object appears or moves to another beat. An object that
            // stays on its beat for many frames is counted once.
            if (fresh || it->second != entry) {
                it->second = entry;
                ++shown[entry];
            }
        }
        // The recycle volume trails the vehicle by a few units.
        for (Rhythm* r : rhythms)
            if (road->Project(r->transform()->position()) < at - 5.0 / road->CalculateLength()) {
                // Forgotten before it is recycled, so the object counts as new when the pool hands
                // it out for a later beat.
                standing.erase(r->gameObject()->slot());
                map->RecycleRhythm(r->gameObject());
            }
        // Project and percent are fractions of the road, so the trail of 5 units is divided by the
        // road length before it is compared.
        for (Obstacle* o : obstacles)
            if (road->Project(o->transform()->position()) < at - 5.0 / road->CalculateLength()) {
                map->RecycleObstacle(o->gameObject());
                ++obstaclesRecycled;
            }
    }
    ASSERT_TRUE(ended) << "the follower reaches the end with the song";
    // What is still standing at the end is behind the vehicle too.
    for (Rhythm* r : LiveUnderPropRoot<Rhythm>())
        map->RecycleRhythm(r->gameObject());

    // Exactly the limits: the window has to fill up completely and must not go beyond them.
    EXPECT_EQ(maxRhythms, 20);
    EXPECT_EQ(maxObstacles, 15);
    const size_t keysAndDoors = OnMainRoad(TagConstant::Key).size() + OnMainRoad(TagConstant::Door).size();
    // A key or a door replaces the pickup of its beat, so the two counts together must cover the
    // whole plan.
    EXPECT_EQ(shown.size() + keysAndDoors, plan.size());
    for (const auto& [entry, times] : shown)
        EXPECT_EQ(times, 1) << "entry " << entry;
    EXPECT_EQ(map->showRhythmShowIndex(), static_cast<int>(plan.size()));
    EXPECT_EQ(map->currentObstacleShowIndex(), static_cast<int>(obstaclePlan));
    // Obstacles already passed plus those still standing must account for the whole plan.
    EXPECT_GE(obstaclesRecycled + map->liveObstacleCount(), static_cast<int>(obstaclePlan));
    // With the plan used up nothing moves into the freed places, so the window ends empty.
    EXPECT_EQ(map->liveRhythmCount(), 0);
}

}  // namespace
