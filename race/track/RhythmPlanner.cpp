/*
 * Plans pickups, lane values and obstacles for a road in a single pass over the beats. For each
 * beat Plan moves the positioner along the spline, then settles lane, kind, sideways shift and
 * obstacle in that order, since each step reads the earlier ones. GenerateObstacle starts from the
 * pickup's final pose and uses the locator to work out the shifted one. The random draws form one
 * sequence, so adding or moving a draw changes the choices after it.
 */
#include "race/track/RhythmPlanner.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePositioner.h"
#include "race/bootstrap/GameConfig.h"

namespace TempoDrive {

void RhythmPlanner::Plan(const Input& input, Engine::SplineComputer* road,
                         Engine::SplinePositioner* positioner, Engine::Transform* locator, Output& out) {
    // Cleared before the input checks, so unusable input yields an empty plan and not the previous
    // one.
    out.rhythms.clear();
    out.obstacles.clear();
    out.posList.clear();
    out.densityComputed = false;
    if (!input.beats || input.beats->empty() || !road || !positioner || !locator)
        return;
    const std::vector<RhythmPoint>& beats = *input.beats;
    const int n = static_cast<int>(beats.size());
    out.rhythms.reserve(n);
    out.posList.reserve(n);

    positioner->setSpline(road);
    positioner->Rebuild();
    Engine::Transform& pickup = *positioner->transform();

    const KeyBeats& keys = input.keys;
    const float length = input.songLength;
    int column = 0;
    float lane = 0.5f;
    int previousTime = beats[0].Time;

    for (int i = 0; i < n; ++i) {
        const int time = beats[i].Time;
        // A beat at 30000 ms in a 120 s song stands at 30000 / 1000 / 120 = 0.25. A song length of
        // 0 puts every beat at the start.
        positioner->SetPercent(length > 0.0f ? static_cast<double>(time) / 1000.0 / length : 0.0);

        // The gap is measured from the previous beat, not from the last lane change. With the
        // default of 400, a gap of 400 ms keeps the lane and 401 changes it. Until the first
        // change the lane value is 0.5.
        if (time - previousTime > input.laneInterval) {
            const float r = Engine::Random::value();
            // A side lane leads back to the centre and the centre to either side, so one change
            // does not cross the whole road.
            if (column == 1) {
                column = r <= 0.5f ? 0 : 2;
                lane = r <= 0.5f ? 0.0f : 1.0f;
            } else {
                column = 1;
                lane = r < 0.5f ? 0.4f : 0.6f;
            }
        }
        out.posList.push_back(lane);

        const bool keyBeat = keys.IsKeyBeat(i);
        RhythmType kind = RhythmType::Normal;
        // Tested first because the gap below reads beats[i + 1], which the last beat does not
        // have. It also takes precedence over a key beat.
        if (i == n - 1) {
            kind = RhythmType::Normal;
        } else if (keyBeat) {
            kind = RhythmType::Hight;
        } else if (i <= keys.climaxIndex || input.pvp) {
            const int gap = beats[i + 1].Time - time;
            // The pvp test stands after the draw, so a long enough gap uses up a random number in
            // pvp too. When this test fails, the beat can still become MoveAround through a second
            // draw.
            if (gap > GameConfig::abreast_rhythm_interval && Engine::Random::value() < 0.9f && !input.pvp)
                kind = RhythmType::Abreast;
            else if (gap > GameConfig::move_around_rhythm_interval &&
                     Engine::Random::value() < (input.pvp ? 0.75f : 0.25f))
                kind = RhythmType::MoveAround;
        } else if (Engine::Random::value() < 0.5f) {
            kind = RhythmType::Mirror;
        }

        // Only Normal and Abreast pickups are moved off the centre line, and only before the
        // climax. From the climax on, the lane still changes in posList while the pickup stays on
        // the spline.
        const bool beforeClimax = i < keys.climaxIndex;
        const bool laneKind = kind == RhythmType::Normal || kind == RhythmType::Abreast;
        if (beforeClimax && laneKind && column != 1)
            pickup.setPosition(pickup.position() +
                               pickup.right() * (column == 2 ? kLaneOffset : -kLaneOffset));

        RhythmData data;
        data.rhythmType = kind;
        data.positionAndRotation.id = static_cast<int>(out.rhythms.size()) + 1;
        data.positionAndRotation.position = pickup.position();
        data.positionAndRotation.rotation = pickup.rotation();
        out.rhythms.push_back(data);

        // Keeps obstacles out of the first and last twentieth of the song: with 100 beats, only
        // indices 6 to 94 qualify.
        const bool inBody = static_cast<float>(n) * 0.05f < static_cast<float>(i) &&
                            static_cast<float>(i) < static_cast<float>(n) * 0.95f;
        if (!input.newUser && laneKind && !keyBeat && inBody) {
            float chance = 0.5f;
            // Infinite runs keep the even chance and do not ask for a density.
            if (!input.infinite) {
                if (!out.densityComputed) {
                    out.density = input.density ? input.density() : 0.0f;
                    out.densityComputed = true;
                }
                chance = out.density;
            }
            if (Engine::Random::value() < chance)
                out.obstacles.push_back(GenerateObstacle(static_cast<int>(out.obstacles.size()) + 1, column,
                                                         beforeClimax, pickup, *locator));
        }
        previousTime = time;
    }
}

PositionAndRotation RhythmPlanner::GenerateObstacle(int id, int column, bool beforeClimax,
                                                    const Engine::Transform& pickup,
                                                    Engine::Transform& locator) {
    locator.setPosition(pickup.position());
    locator.setRotation(pickup.rotation());
    float offset = 0.0f;
    if (beforeClimax && column != 1) {
        const int k = Engine::Random::Range(1, 3);
        // Left pickups get a positive offset and right ones a negative, so the obstacle moves
        // towards the centre by k steps.
        offset = (column == 0 ? 1.0f : -1.0f) * GameConfig::obstacle_offset_h_value * static_cast<float>(k);
    } else {
        offset = Engine::Random::value() < 0.5f ? -GameConfig::obstacle_offset_h_value
                                                : GameConfig::obstacle_offset_h_value;
    }
    locator.setPosition(locator.position() + locator.right() * offset);
    return PositionAndRotation{id, locator.position(), locator.rotation()};
}

}  // namespace TempoDrive
