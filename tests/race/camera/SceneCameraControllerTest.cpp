/*
 * Checks the race sky: its slow turn, the choice of sky by songs played, and its exposure and
 * tint. The controller comes from the built race, and tests read the values straight from the
 * loaded sky material.
 */
#include "race/camera/SceneCameraController.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "engine/render/Material.h"
#include "engine/render/Skybox.h"
#include "tests/race/manager/RaceFixture.h"

using namespace TempoDrive;

namespace {

class SceneCameraControllerTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        sky = SceneCameraController::instance();
        ASSERT_NE(sky, nullptr);
    }
    Engine::Material* Loaded() {
        // The material is read after two frames, which gives the load time to finish.
        sky->LoadSkybox();
        Frames(2);
        return sky->skybox()->material();
    }
    SceneCameraController* sky = nullptr;
};

TEST_F(SceneCameraControllerTest, TheSkyTurnsBackwardsADegreeASecondAndWraps) {
    Engine::Material* m = Loaded();
    ASSERT_NE(m, nullptr);
    m->SetFloat("_Rotation", 0.01f);
    sky->StepRotation(0.02f);
    // 0.01 - 0.02 falls below zero, and the angle is then set to exactly 360, not to 359.99.
    EXPECT_FLOAT_EQ(m->GetFloat("_Rotation"), 360.0f);
    sky->StepRotation(0.5f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Rotation"), 359.5f);
    m->SetFloat("_Rotation", 10.0f);
    Seconds(1.0f);
    EXPECT_NEAR(m->GetFloat("_Rotation"), 9.0f, 0.05f);
}

TEST_F(SceneCameraControllerTest, TheSkyFollowsTheSongsPlayedAtHalfExposure) {
    MusicDB* music = DBManager::music();
    // The play count is taken before loading, and its remainder by 3 names the material: 4 plays
    // give Mat_Skybox1.
    const int played = music->PlayNewTimes();
    Engine::Material* m = Loaded();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "Mat_Skybox" + std::to_string(played % 3));
    EXPECT_FLOAT_EQ(sky->GetSkyboxExposure(), 0.5f);
    sky->UpdateSkyboxThemeColor({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(m->GetColor("_Tint"), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    sky->SetSkyboxExposure(0.8f);
    EXPECT_FLOAT_EQ(sky->GetSkyboxExposure(), 0.8f);
}

}  // namespace
