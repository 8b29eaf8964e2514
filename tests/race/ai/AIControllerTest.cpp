/*
 * Drives the PVP competitor along a generated road and checks its lane steering, pickup scoring,
 * pace against the song, pausing and removal at the road's end. The fixture sets beats and clip
 * first, lays the road, activates the competitor, hands it the road and derives its speed from the
 * finished length. The song restarts last, so competitor and music set off together. Tests then
 * advance frames and compare the rig's state with that of the music, the map and the game manager.
 */
#include "race/ai/AIController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePositioner.h"
#include "race/bootstrap/GameData.h"
#include "race/track/MapManager.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

// Sets the clip length, the span of the beats and, through the music time, the competitor's speed.
constexpr float kSongSeconds = 16.0f;

// A PVP race on a real song road: the track generator lays it and shows its pickups, the competitor
// rides it from the start at the speed that ends with the song.
class AIControllerTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Mode(GameMode::pvp);
        ai = gm->aiController;
        PlaceVehicle(1);
        gm->follower->setFollow(false);
        std::vector<RhythmPoint> beats;
        // Beats fall every 500 ms from 1000 up to 14500, 28 in all, which leaves the song's first
        // and last second free.
        for (int t = 1000; t < static_cast<int>(kSongSeconds * 1000) - 1000; t += 500)
            beats.emplace_back(t, PressKeyType::Light);
        gm->musicMedia->SetRhythmPoints(std::move(beats));
        // Silence of 16 * 200 = 3200 samples in one channel at 200 a second, so 16 seconds. The
        // fixture owns the clip, and the music player gets a plain pointer to it.
        clip = std::make_unique<Engine::AudioClip>(
            "song", std::vector<float>(static_cast<size_t>(kSongSeconds * 200), 0.0f), 1, 200);
        gm->musicMedia->SetClip(clip.get());

        map = Engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        bool ready = false;
        map->Init([&] { ready = true; });
        ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return ready; }, 300));
        map->AppendMainRoad();
        ASSERT_TRUE(Engine::Runtime::Instance().RunUntil([&] { return !map->isBuildingMainRoad(); }, 3000));
        ASSERT_NE(map->mainPath(), nullptr);

        gm->ActiveCompetitor();
        ASSERT_NE(gm->competitorVehicle, nullptr);
        ASSERT_FALSE(ai->follower->follow()) << "the rig waits for its road";
        gm->SetAISpline(map->mainPath());
        ASSERT_TRUE(ai->follower->follow()) << "and sets off on it";
        // Length over time, so that the end of the road and of the song coincide: 800 units in 16
        // seconds would give 50 a second. The road must be laid before this.
        gm->setAiSpeed(static_cast<float>(map->mainPath()->CalculateLength()) / gm->musicMedia->MusicTime());
        gm->musicMedia->ReStart();
    }

    std::unique_ptr<Engine::AudioClip> clip;
    MapManager* map = nullptr;
    AIController* ai = nullptr;
};

TEST_F(AIControllerTest, TheCompetitorSteersToEachBeatsLaneAQuarterOfTheGapAFrame) {
    int index = gm->musicMedia->currentShowRhythmPointIndex();
    int sinceChange = 0;
    int checked = 0;
    float previousGap = -1.0f;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        const int now = gm->musicMedia->currentShowRhythmPointIndex();
        const float gap = std::fabs(map->currentPos() - ai->currentValue());
        // A new beat moves the target lane, so the old gap says nothing about the next one. The
        // value -1 switches the ratio check off for one frame.
        if (now != index) {
            index = now;
            sinceChange = 0;
            previousGap = -1.0f;
            continue;
        }
        ++sinceChange;
        // A gap of 1 shrinks to 0.75, then 0.5625. At or below the epsilon the ratio is no longer
        // checked.
        if (previousGap > AIController::kEpsilon) {
            EXPECT_NEAR(gap, previousGap * 0.75f, 1e-4f) << "frame " << frame;
        }
        previousGap = gap;
        if (sinceChange == 20) {
            EXPECT_LE(gap, AIController::kEpsilon) << "beat " << index;
            ++checked;
        }
    }
    // Guards against a run in which the beat never held for 20 frames and nothing was checked.
    EXPECT_GT(checked, 10);
}

TEST_F(AIControllerTest, TheCompetitorTakesThePickupsOnItsWayAndScoresThem) {
    Seconds(kSongSeconds * 0.6f);
    EXPECT_GT(gm->accumulationTimes_AI, 10);
    int expected = 0;
    // Rebuilds the score from the number of pickups: they earn 10, 12, 14 and so on, capped at 46
    // from the 19th. Three pickups make 36.
    for (int i = 0, v = 8; i < gm->accumulationTimes_AI; ++i)
        expected += (v = std::min(v + 2, 46));
    EXPECT_EQ(GameData::pvpData.competitorScore, expected);
    EXPECT_EQ(GameData::score, 0);
}

TEST_F(AIControllerTest, TheCompetitorStaysInStepWithTheMusicWhileItsRoadIsStillBeingLaid) {
    // The road grows ahead of the race: its length doubles after the speed was taken from it.
    Engine::SplineComputer* road = map->mainPath();
    const double length = road->CalculateLength();
    const int last = road->GetPointCount() - 1;
    const glm::vec3 end = road->GetPoint(last).position;
    const glm::vec3 along = glm::normalize(end - road->GetPoint(last - 1).position);
    // Adds a point one past the last, a full road length further in the same direction, which
    // roughly doubles the road.
    road->SetPointPosition(last + 1, end + along * static_cast<float>(length));
    ASSERT_GT(road->CalculateLength(), 1.9 * length);
    Seconds(4.0f);
    EXPECT_NEAR(ai->progress(), gm->musicMedia->Progress(), GameManager::kAiProgressTolerance);
    // The speed must have followed the new length to within one percent; the value set at the
    // start would give about half.
    EXPECT_NEAR(gm->aiSpeed() / (road->CalculateLength() / gm->musicMedia->MusicTime()), 1.0, 0.01);
}

TEST_F(AIControllerTest, PausingStopsTheCompetitorAndResumingGoesOn) {
    Seconds(1.0f);
    gm->Pause();
    const double at = ai->progress();
    Frames(30);
    EXPECT_EQ(ai->progress(), at);
    gm->Play();
    Frames(30);
    EXPECT_GT(ai->progress(), at);
}

TEST_F(AIControllerTest, AtTheRoadsEndTheRigGoesAndSpeedWritesAreIgnored) {
    ai->follower->SetPercent(0.999);
    Frames(10);
    // Read through the manager, because the rig behind the fixture's own pointer is gone by now.
    EXPECT_EQ(gm->aiController, nullptr);
    EXPECT_EQ(gm->competitorVehicle, nullptr) << "the vehicle went with its rig";
    gm->setAiSpeed(12.0f);
    EXPECT_EQ(gm->aiSpeed(), 0.0f);
}

}  // namespace
