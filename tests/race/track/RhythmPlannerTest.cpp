/*
 * Plans beats on a straight road and checks the lanes, pickup kinds and obstacles that come back.
 * Each test builds a beat list, hands it to the Plan helper and compares the returned Output with
 * rules worked out from the beat times. Plan also leaves the key beats of its latest call in the
 * fixture, so assertions on keys belong to the plan made last. The density a test sets in the
 * fixture reaches the planner through a callback that counts its calls.
 */
#include "race/track/RhythmPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePositioner.h"
#include "tests/race/track/TrackTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

// A straight road along +Z at 75 units per second of song, so a beat at T ms stands at z = 0.075 T.
class RhythmPlannerTest : public TestSupport::EngineFixture {
protected:
    static constexpr float kSpeed = 75.0f;

    // The input is filled with defaults first and tweak runs last, so a test can override a single
    // field such as pvp or newUser. The planner gets the address of beats, which must therefore
    // outlive the call.
    RhythmPlanner::Output Plan(const std::vector<RhythmPoint>& beats, float songLength,
                               const std::function<void(RhythmPlanner::Input&)>& tweak = {}) {
        road = TrackTests::StraightRoad(songLength * kSpeed);
        auto* positioner = Engine::GameObject::Create("Positioner")->AddComponent<Engine::SplinePositioner>();
        Engine::Transform* locator = Engine::GameObject::Create("Locator")->transform();
        RhythmPlanner::Input input;
        input.beats = &beats;
        input.songLength = songLength;
        input.keys = KeyBeats::Calculate(beats, songLength);
        // The callback reads the member when it is called, so a test sets density before calling
        // Plan. The counter is not reset here and adds up over several plans.
        input.density = [this] {
            ++densityCalls;
            return density;
        };
        // An empty std::function tests as false, so the default argument leaves the input as it
        // is.
        if (tweak)
            tweak(input);
        // Copied after the tweak, so that assertions see the same key beats as the planner.
        keys = input.keys;
        RhythmPlanner::Output out;
        RhythmPlanner::Plan(input, road, positioner, locator, out);
        return out;
    }

    // The beat an obstacle stands beside (obstacles move across the road only).
    static int BeatOf(const PositionAndRotation& p, const std::vector<RhythmPoint>& beats) {
        // Inverts the road's time scale: z = 52.5 gives 52.5 / 75 x 1000 = 700 ms.
        const float timeMs = p.position.z / kSpeed * 1000.0f;
        int best = 0;
        // The strict comparison gives a tie to the earlier beat.
        for (int i = 0; i < static_cast<int>(beats.size()); ++i)
            if (std::abs(beats[i].Time - timeMs) < std::abs(beats[best].Time - timeMs))
                best = i;
        return best;
    }

    Engine::SplineComputer* road = nullptr;
    KeyBeats keys;
    float density = 1.0f;
    int densityCalls = 0;
};

TEST_F(RhythmPlannerTest, LanesChangeOnlyAfterALongEnoughGapAndShiftThePickups) {
    // Gaps alternate 100 ms (kept lane) and 1000 ms (new lane).
    std::vector<int> times;
    // The step increments i before choosing the gap, so the times run 0, 100, 1100, 1200, 2200 and
    // so on.
    for (int i = 0, t = 0; i < 200; ++i, t += (i % 2) ? 100 : 1000)
        times.push_back(t);
    const auto beats = TrackTests::BeatsAt(times);
    const auto out = Plan(beats, times.back() / 1000.0f + 2.0f);
    ASSERT_EQ(out.posList.size(), beats.size());
    ASSERT_EQ(out.rhythms.size(), beats.size());

    // The first beat never changes lane: column 0 with the value 0.5, shifted to the left lane.
    EXPECT_FLOAT_EQ(out.posList[0], 0.5f);
    EXPECT_NEAR(out.rhythms[0].positionAndRotation.position.x, -3.0f, 1e-4f);

    // Membership is an exact float comparison, so the planner has to return these very values.
    const std::set<float> centre = {0.4f, 0.6f}, sides = {0.0f, 1.0f};
    bool inCentre = false;  // column 0 at the start
    for (size_t i = 1; i < beats.size(); ++i) {
        const float lane = out.posList[i];
        // The only gaps here are 100 and 1000 ms, well to either side of the limit.
        if (beats[i].Time - beats[i - 1].Time <= 400) {
            EXPECT_EQ(lane, out.posList[i - 1]) << i;
        } else {
            // A long gap flips the column, while the value within the column is left open: 0.4 or
            // 0.6 in the centre, 0 or 1 at the sides.
            inCentre = !inCentre;
            EXPECT_TRUE(inCentre ? centre.count(lane) : sides.count(lane)) << i << " " << lane;
        }
        const RhythmData& r = out.rhythms[i];
        EXPECT_EQ(r.positionAndRotation.id, static_cast<int>(i) + 1);
        // Only Normal and Abreast pickups before the climax move sideways; the others stay at x =
        // 0.
        const bool shifts = static_cast<int>(i) < keys.climaxIndex &&
                            (r.rhythmType == RhythmType::Normal || r.rhythmType == RhythmType::Abreast);
        // The -3 branch also covers beat 1: it comes 100 ms after beat 0, keeps the value 0.5 and
        // so stays in the left lane.
        const float expectedX = !shifts || inCentre ? 0.0f : (lane == 1.0f ? 3.0f : -3.0f);
        EXPECT_NEAR(r.positionAndRotation.position.x, expectedX, 1e-3f) << i;
        EXPECT_NEAR(r.positionAndRotation.position.z, beats[i].Time * 0.075f, 1e-2f) << i;
    }
}

TEST_F(RhythmPlannerTest, KindsFollowTheClimaxTheGapsAndTheMode) {
    const auto beats = TrackTests::EvenBeats(300, 700, 0, {150});
    for (bool pvp : {false, true}) {
        const auto out = Plan(beats, 300 * 0.7f + 2.0f, [pvp](RhythmPlanner::Input& in) { in.pvp = pvp; });
        // Key beats and the last beat have a fixed kind, so they are kept out of both sets.
        std::set<RhythmType> before, after;
        for (int i = 0; i < 300; ++i) {
            const RhythmType kind = out.rhythms[i].rhythmType;
            // Tested ahead of the key beat check, so the last beat must be Normal even if it is a
            // key beat.
            if (i == 299)
                EXPECT_EQ(kind, RhythmType::Normal);
            else if (keys.IsKeyBeat(i))
                EXPECT_EQ(kind, RhythmType::Hight) << i;
            else
                (i <= keys.climaxIndex ? before : after).insert(kind);
        }
        if (pvp) {
            for (const auto* kinds : {&before, &after}) {
                EXPECT_FALSE(kinds->count(RhythmType::Abreast));
                EXPECT_FALSE(kinds->count(RhythmType::Mirror));
                EXPECT_TRUE(kinds->count(RhythmType::MoveAround));
            }
        } else {
            // Set equality also demands that each listed kind turns up at least once, so the run
            // of beats must be long enough for that.
            EXPECT_EQ(before, (std::set<RhythmType>{RhythmType::Normal, RhythmType::Abreast,
                                                    RhythmType::MoveAround}));
            EXPECT_EQ(after, (std::set<RhythmType>{RhythmType::Normal, RhythmType::Mirror}));
        }
        // After the climax every pickup is on the centre line.
        for (int i = keys.climaxIndex; i < 300; ++i)
            EXPECT_NEAR(out.rhythms[i].positionAndRotation.position.x, 0.0f, 1e-3f) << i;
    }
    // Gaps of 350 ms or less leave only Normal pickups before the climax.
    const auto dense = TrackTests::EvenBeats(200, 350, 0, {150});
    // This call replaces keys, so the loop below asks about the dense beats.
    const auto out = Plan(dense, 200 * 0.35f + 2.0f);
    for (int i = 0; i < 150; ++i)
        if (!keys.IsKeyBeat(i)) {
            EXPECT_EQ(out.rhythms[i].rhythmType, RhythmType::Normal) << i;
        }
}

TEST_F(RhythmPlannerTest, ObstaclesStayOffTheEdgesKeyBeatsAndSpecialPickups) {
    const auto beats = TrackTests::EvenBeats(400, 700, 0, {200});
    density = 1.0f;
    const auto out = Plan(beats, 400 * 0.7f + 2.0f);
    // One query serves the whole plan, however many beats it has.
    EXPECT_EQ(densityCalls, 1);
    EXPECT_FLOAT_EQ(out.density, 1.0f);
    ASSERT_GT(out.obstacles.size(), 100u);
    std::set<int> withObstacle;
    for (size_t k = 0; k < out.obstacles.size(); ++k) {
        const PositionAndRotation& o = out.obstacles[k];
        EXPECT_EQ(o.id, static_cast<int>(k) + 1);
        // An obstacle carries no beat index, so it is recovered from z; neighbouring beats are 700
        // ms or 52.5 units apart.
        const int i = BeatOf(o, beats);
        withObstacle.insert(i);
        // 5 % of 400 beats is 20, which leaves 21 to 379 as the allowed range.
        EXPECT_GT(i, 20) << "first 5 %";
        EXPECT_LT(i, 380) << "last 5 %";
        EXPECT_FALSE(keys.IsKeyBeat(i)) << i;
        const RhythmType kind = out.rhythms[i].rhythmType;
        EXPECT_TRUE(kind == RhythmType::Normal || kind == RhythmType::Abreast) << i;
        const float pickupX = out.rhythms[i].positionAndRotation.position.x;
        // The sideways distance must be a multiple of the 3-unit lane width: 6 rounds to 6 and
        // passes, while 4 rounds to 3 and fails.
        EXPECT_NEAR(std::abs(o.position.x - pickupX), std::round(std::abs(o.position.x - pickupX) / 3) * 3,
                    1e-3f);
        if (i < keys.climaxIndex) {
            // One lane is 3 units; 2.9 leaves room for float error.
            EXPECT_GT(std::abs(o.position.x - pickupX), 2.9f) << "shares the pickup's lane at " << i;
        }
        EXPECT_LE(std::abs(o.position.x), 3.001f) << "off the road at " << i;
    }
    // With density 1 every eligible beat has one.
    for (int i = 21; i < 380; ++i) {
        // The converse of the loop above: that one rejects obstacles on ineligible beats, this one
        // finds eligible beats left without.
        const RhythmType kind = out.rhythms[i].rhythmType;
        if (!keys.IsKeyBeat(i) && (kind == RhythmType::Normal || kind == RhythmType::Abreast)) {
            EXPECT_TRUE(withObstacle.count(i)) << i;
        }
    }

    // A new player meets none; density 0 places none; infinite mode ignores the density.
    EXPECT_TRUE(Plan(beats, 282.0f, [](RhythmPlanner::Input& in) { in.newUser = true; }).obstacles.empty());
    // Changed only after the newUser plan, which ran at density 1, so its empty result comes from
    // the flag.
    density = 0.0f;
    EXPECT_TRUE(Plan(beats, 282.0f).obstacles.empty());
    // Earlier plans in this test have already raised the counter.
    densityCalls = 0;
    const auto infinite = Plan(beats, 282.0f, [](RhythmPlanner::Input& in) { in.infinite = true; });
    EXPECT_EQ(densityCalls, 0);
    EXPECT_GT(infinite.obstacles.size(), 50u);
    EXPECT_FALSE(infinite.densityComputed);
}

TEST_F(RhythmPlannerTest, TheSameSeedPlansTheSameRoad) {
    const auto beats = TrackTests::EvenBeats(120, 650, 0, {60});
    Engine::Random::Seed(7);
    const auto a = Plan(beats, 80.0f);
    // The first plan may have advanced the shared generator, so it is seeded again to start the
    // second from the same state.
    Engine::Random::Seed(7);
    const auto b = Plan(beats, 80.0f);
    ASSERT_EQ(a.obstacles.size(), b.obstacles.size());
    for (size_t i = 0; i < a.rhythms.size(); ++i) {
        EXPECT_EQ(a.rhythms[i].rhythmType, b.rhythms[i].rhythmType);
        EXPECT_EQ(a.posList[i], b.posList[i]);
    }
}

}  // namespace
