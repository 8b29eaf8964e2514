#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "race/track/ClimaxEffectType.h"
#include "race/track/ColorPalette.h"
#include "race/track/DiffFactor.h"
#include "race/track/KeyBeats.h"
#include "race/track/OnChangeThemeColor.h"
#include "race/track/OnHighlightColor.h"
#include "race/track/PositionAndRotation.h"
#include "race/track/RhythmData.h"
#include "race/track/RoadSampleData.h"

namespace Engine {
class GameObject;
class Prefab;
class Renderer;
class SplineComputer;
class SplineFollower;
class SplinePositioner;
class Transform;
}  // namespace Engine

namespace NimbusFramework {
class ObjectPool;
}

namespace TempoDrive {

class Rhythm;

class BaseMapScene;
class MusicMedia;
class TrackRaceLink;

// The track generator of the race scene. It lays the road (loop pieces while the player waits, then one
// long main road per song, grown one segment per frame), plans every pickup and obstacle of the song and
// shows them through pools as a rolling window, places springboards, keys, doors, traps and the end of
// the road, and keeps the colour themes of the track.
//
//   map->Init([] { /* pools and three loop roads ready */ });
//   map->AppendMainRoad();  // when the player starts: built over the following frames
//
// Road pieces form a list, oldest first; at most six exist and an older one is recycled (a loop piece
// back to its pool, a main road destroyed with everything placed on it). Main thread only.
class MapManager : public Engine::Component {
public:
    using DiffFactor = TempoDrive::DiffFactor;

    static constexpr int m_loopRoadLength = 50;
    static constexpr int kMaxRoadPieces = 6;
    static constexpr int kRoadPoolCapacity = 10;
    static constexpr float kStraightPointSpacing = 50.0f;
    static constexpr float kSegmentLength = 250.0f;
    static constexpr float kEndPathLength = 25.0f;
    static constexpr const char* kLoopRoadName = "LoopRoad";
    static constexpr const char* kMainRoadName = "MainRoad";

    // The live generator, or null.
    static MapManager* Instance();

    MapManager();
    ~MapManager() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- Road ---

    // Loads the pickup, obstacle and road templates and the palette, fills the pools and lays three loop
    // roads; completed runs once the loop roads exist. A load that fails leaves the sequence waiting.
    void Init(std::function<void()> completed);
    // One straight piece of m_loopRoadLength at the joint point.
    void AppendLoopRoad();
    // Builds the current song's road over the following frames, then places everything on it. Ignored,
    // with a warning, while a main road is still being built.
    void AppendMainRoad();
    // At most one piece per call: the oldest goes when more than kMaxRoadPieces exist.
    void ReCycleRoad();
    Engine::SplineComputer* GetPenultSpline() const;
    Engine::SplineComputer* GetLastSpline() const;
    // The piece after the one the player's follower is on; null on the last piece or on none.
    Engine::SplineComputer* GetNextSpline() const;

    int climaxRhypointIndex() const { return m_keyBeats.climaxIndex; }
    float climaxRhypointRatio() const { return m_keyBeats.climaxRatio; }
    float climaxNextRhypointRatio() const { return m_keyBeats.climaxNextRatio; }
    const KeyBeats& keyBeats() const { return m_keyBeats; }
    Engine::SplineComputer* mainPath() const;
    // The end piece's two-point path (song and PVP modes), or null.
    Engine::SplineComputer* endPath() const;
    const RoadSampleData& mapData() const { return m_mapData; }
    bool isBuildingMainRoad() const { return m_building; }
    bool isInitialized() const { return m_initialized; }
    // Splines of the pieces, oldest first (entries read null once a piece is gone).
    std::vector<Engine::SplineComputer*> roadSplines() const;
    Engine::Transform* jointPoint() const;
    Engine::Transform* mapRoot() const;
    Engine::Transform* propRoot() const;

    // --- Pickups and obstacles ---

    void GenerateRhythmPointAndObstacle();
    void CreateTrap();
    // The first min(20, planned) pickups, then the first min(15, planned) obstacles.
    void ShowMap();
    void ShowNextRhythmPoint();
    void ShowNextObstacle();
    // Give a live pickup or obstacle back (the object or any of its children) and bring the next planned
    // one forward. Anything that is not live from this generator's pools is ignored, and so is an item
    // shown in this very frame: the pools hand the instance just given back out again at once, so a
    // second report of the same contact (two volumes touching it in one physics step) would otherwise
    // take the freshly shown item off the road.
    void RecycleRhythm(Engine::GameObject* rhythm);
    void RecycleObstacle(Engine::GameObject* obstacle);
    // The generator keeps no coin pool: a coin is deactivated and left where it is.
    void RecycleCoin(Engine::GameObject* coin);

    // Lane value (0..1) of the beat the music timeline is at; 0.5 while nothing is planned.
    float currentPos() const;
    float DensityTemp() const { return m_densityTemp; }
    void DensityTemp(float value) { m_densityTemp = value; }
    // Obstacle density for the current player: rc_obstacle_density, stepped by rc_diff_changes_first_level.
    float DealDiffFactor() const;
    // Whether the player's won-song count earns a key on this road.
    bool ShowKey() const;
    static bool ShowKey(int succTimes);

    const std::vector<RhythmData>& rhythmConfigList() const { return m_rhythmConfigList; }
    const std::vector<PositionAndRotation>& obstacleConfigList() const { return m_obstacleConfigList; }
    const std::vector<float>& posList() const { return m_posList; }
    int showRhythmShowIndex() const { return m_showRhythmShowIndex; }
    int currentObstacleShowIndex() const { return m_currentObstacleShowIndex; }
    int liveRhythmCount() const { return static_cast<int>(m_liveRhythms.size()); }
    // Every pickup on the road now.
    std::vector<Rhythm*> LiveRhythms() const;
    int liveObstacleCount() const { return static_cast<int>(m_liveObstacles.size()); }
    bool hasDoor() const { return m_hasDoor; }

    // --- Colours ---

    // The theme of the road being driven, and the upcoming one (pickups and springboards as shown).
    const ColorConfig& currentColorConfig() const;
    const ColorConfig& rhythmColorConfig() const;
    const ColorPalette& colorPalette() const { return m_colorPalette; }
    const std::vector<int>& colorList() const { return m_colorList; }
    // Replaces the palette (one with fewer than two themes is refused with an error: the default is used).
    void SetColorPalette(ColorPalette palette);
    void AddThemeColor();
    // Applies the current theme; with playAnim the queue first advances and the sweep runs.
    // The player's "Reduced flashing" setting: no blink, sweep or climax effect, a steady glow instead.
    static bool ReducedFlashing();
    void ChangeThemeColor(bool playAnim);
    // Flashes the road sides for 0.1 s (only while a main road exists).
    void HighlightSideRoad();
    bool climaxEffectSwitch() const { return m_climaxEffectSwitch; }
    void climaxEffectSwitch(bool value);
    void InitClimaxEffect();
    ClimaxEffectType climaxEffectType() const { return m_climaxEffectType; }

    OnChangeThemeColor onChangeThemeColor;
    OnHighlightColor onHighlightColor;

    // Authored sweep and climax-wave objects: followers put on the main road. Either may be null.
    void SetColorChangeFollower(Engine::SplineFollower* follower);
    void SetClimaxFollower(Engine::SplineFollower* follower);

private:
    struct LiveItem {
        Engine::Ref<Engine::GameObject> object;
        int64_t shownFrame = 0;
    };

    Engine::Routine LoadSequence(std::function<void()> completed);
    Engine::Routine BuildMainRoad();
    void CalculateData();
    void SetControlPoint(int index);
    void ClipMainRoadMesh();
    void AppendEndRoad();
    void GenerateEnv();
    void GenerateSpringBoard(int index, bool isClimax, const std::string& name);
    Engine::GameObject* InstantiateOnMainRoad(const std::string& address,
                                              const PositionAndRotation& placement);
    void OnPaletteLoaded(const std::string& json);
    void OnRhythmCreated(Engine::GameObject* rhythm);
    Engine::Routine Flash();
    void ApplyClimaxBlock();
    void ApplyMainRoadBlock();
    void UpdateClimaxEffect();
    void SetSkyboxTint(const glm::vec4& color);
    void SetSkyboxExposure(float exposure);

    TrackRaceLink* link() const;
    MusicMedia* music() const;
    Engine::SplinePositioner* placementPositioner() const;
    bool IsPvp() const;
    bool IsInfinite() const;
    int SuccTimes() const;
    float SongLength() const;
    static Engine::GameObject* FindLive(std::vector<LiveItem>& live, Engine::GameObject* target);
    Engine::Renderer* MainRoadRenderer() const;

    static inline Engine::Ref<MapManager> s_instance;

    Engine::Ref<Engine::Transform> m_locator;
    Engine::Ref<Engine::Transform> m_jointPoint;
    Engine::Ref<Engine::Transform> m_mapRoot;
    Engine::Ref<Engine::Transform> m_propRoot;
    Engine::Ref<Engine::SplinePositioner> m_ownPositioner;
    std::vector<Engine::Ref<Engine::SplineComputer>> m_roadSpline;
    Engine::Ref<Engine::SplineComputer> m_mainPath;
    Engine::Ref<Engine::SplineComputer> m_endPath;
    RoadSampleData m_mapData;
    std::unique_ptr<NimbusFramework::ObjectPool> m_roadPool;
    std::unique_ptr<NimbusFramework::ObjectPool> m_rhythmPool;
    std::unique_ptr<NimbusFramework::ObjectPool> m_obstaclePool;
    Engine::Ref<BaseMapScene> m_baseMapScene;
    KeyBeats m_keyBeats;
    ClimaxEffectType m_climaxEffectType = ClimaxEffectType::Box;
    bool m_hasDoor = false;
    bool m_building = false;
    bool m_initialized = false;
    bool m_paletteStored = false;
    bool m_roadPoolReady = false;

    std::vector<RhythmData> m_rhythmConfigList;
    std::vector<PositionAndRotation> m_obstacleConfigList;
    std::vector<float> m_posList;
    int m_showRhythmShowIndex = 0;
    int m_currentObstacleShowIndex = 0;
    float m_densityTemp = 0.0f;
    std::vector<LiveItem> m_liveRhythms;
    std::vector<LiveItem> m_liveObstacles;

    ColorPalette m_colorPalette = ColorPalette::Default();
    std::vector<int> m_colorList;
    Engine::MaterialPropertyBlock m_materialPropertyBlock;
    Engine::Ref<Engine::SplineFollower> m_ColorChange;
    Engine::Ref<Engine::SplineFollower> m_FollowClimax;
    bool m_climaxEffectSwitch = false;
};

}  // namespace TempoDrive
