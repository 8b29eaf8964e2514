/*
 * Follows the progress the loader reports while it brings up the race scene. The scene builder is
 * empty, so nothing ever finishes loading by itself; the tests set the loader's target and
 * completion fields by hand and watch the reports that follow. Reports must not go backwards, and
 * the last must be exactly 1.
 */
#include "race/bootstrap/GameLoader.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/store/DBManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/data/store/StoreFixture.h"

using namespace TempoDrive;

namespace {

class GameLoaderTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
        // A race scene without a race: the loader's part is the progress it reports.
        Engine::SceneManager::RegisterBuilder("Game", [](Engine::Scene&) {});
        Engine::GameObject* host = Engine::GameObject::Create("Splash");
        // The loader's host is kept across the scene change, because the loader has to go on
        // reporting after the scene it started in is replaced.
        Engine::SceneManager::DontDestroyOnLoad(host);
        loader = host->AddComponent<GameLoader>();
    }
    GameLoader* loader = nullptr;
    std::vector<float> reports;
};

TEST_F(GameLoaderTest, ProgressCreepsToNinetyPercentThenFillsToExactlyOneOnceReady) {
    loader->StartLoadGameScene([this](float p) { reports.push_back(p); }, InitScene::tutorial);
    // At 0.005 a frame the ceiling of 0.9 is reached after about 180 frames, so 300 frames leave
    // plenty of time to overshoot it if nothing held the bar back.
    Frames(300);
    ASSERT_FALSE(reports.empty());
    for (size_t i = 1; i < reports.size(); ++i)
        ASSERT_GE(reports[i], reports[i - 1]) << "report " << i;
    EXPECT_FLOAT_EQ(reports.back(), 0.9f) << "never past 0.9 before the race is set up";
    EXPECT_NEAR(reports[9], 0.05f, 1e-4f) << "0.005 a frame while building";

    // The race manager's completion (what OnLoadCompleted does to the bar).
    loader->_targetPercentage = 1.0f;
    loader->_loadComplete = true;
    const size_t before = reports.size();
    Frames(30);
    EXPECT_EQ(reports.back(), 1.0f);
    EXPECT_LE(reports.size() - before, 3u) << "a third of a second at most from 0.9";
    for (size_t i = before; i < reports.size(); ++i)
        EXPECT_GE(reports[i], reports[i - 1]);
    const size_t done = reports.size();
    Frames(10);
    EXPECT_EQ(reports.size(), done) << "the routine ends after reporting 1";
}

TEST_F(GameLoaderTest, AReadyRaceBeforeTheCeilingStillEndsWithOne) {
    loader->StartLoadGameScene([this](float p) { reports.push_back(p); }, InitScene::songMain);
    // After 5 frames the bar is still near its start. At the building pace 40 more frames would
    // add just 0.2, so reaching 1 shows that the fill speeds up once the race is ready.
    Frames(5);
    loader->_targetPercentage = 1.0f;
    loader->_loadComplete = true;
    Frames(40);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 1.0f);
    for (size_t i = 1; i < reports.size(); ++i)
        ASSERT_GE(reports[i], reports[i - 1]);
}

}  // namespace
