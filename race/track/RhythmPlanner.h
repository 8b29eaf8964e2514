#pragma once

#include <functional>
#include <vector>

#include "data/music/RhythmPoint.h"
#include "race/track/KeyBeats.h"
#include "race/track/PositionAndRotation.h"
#include "race/track/RhythmData.h"

namespace Engine {
class SplineComputer;
class SplinePositioner;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Turns a song's beats into the pickup, lane and obstacle plan of its road. A beat at T ms of a song of
// D seconds stands at spline percent T / 1000 / D; lanes are 3 units apart across the road.
class RhythmPlanner {
public:
    static constexpr float kLaneOffset = 3.0f;

    struct Input {
        const std::vector<RhythmPoint>* beats = nullptr;
        float songLength = 0.0f;  // seconds of audio
        KeyBeats keys;
        bool pvp = false;
        bool infinite = false;
        bool newUser = false;
        // Beats closer than this (ms) keep the previous lane.
        int laneInterval = 400;
        // Obstacle density of the song and PVP modes; asked once, at the first beat that could carry one.
        std::function<float()> density;
    };

    struct Output {
        std::vector<RhythmData> rhythms;             // one per beat
        std::vector<PositionAndRotation> obstacles;  // in beat order
        std::vector<float> posList;                  // lane value per beat: 0 left, 0.4/0.6 centre, 1 right
        bool densityComputed = false;
        float density = 0.0f;
    };

    // Plans every beat on road. The positioner is put on road and left at the last beat; the locator is
    // scratch. Draws from Engine::Random in beat order: lane, kind, obstacle, obstacle side.
    static void Plan(const Input& input, Engine::SplineComputer* road, Engine::SplinePositioner* positioner,
                     Engine::Transform* locator, Output& out);

    // Obstacle placement beside a pickup of the given column (0 left, 1 centre, 2 right) standing at
    // pickup. Before the climax it never shares the pickup's lane.
    static PositionAndRotation GenerateObstacle(int id, int column, bool beforeClimax,
                                                const Engine::Transform& pickup, Engine::Transform& locator);
};

}  // namespace TempoDrive
