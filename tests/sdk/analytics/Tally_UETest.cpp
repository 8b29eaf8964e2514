/*
 * Checks the text that names how the game was started and how many new songs were played, built
 * from two pieces of static state that TearDown resets.
 */
#include "sdk/analytics/Tally_UE.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TempoDrive::E_Startup_Scene;
using TempoDrive::Tally_UE;

class Tally_UETest : public ::testing::Test {
protected:
    void TearDown() override {
        Tally_UE::SetNewPlayCountSource(nullptr);
        Tally_UE::startup_scene = E_Startup_Scene::splashRec;
    }
};

TEST_F(Tally_UETest, StartupStrNamesTheStartAndTheNewSongsPlayed) {
    int newPlays = 3;
    // The source captures newPlays by reference and is asked at each call, so the later change to
    // 12 shows without setting it again.
    Tally_UE::SetNewPlayCountSource([&] { return newPlays; });
    Tally_UE::startup_scene = E_Startup_Scene::songList;
    EXPECT_EQ(Tally_UE::StartupStr(), "play_songList_3_show");
    newPlays = 12;
    Tally_UE::startup_scene = E_Startup_Scene::splashRec_newday;
    EXPECT_EQ(Tally_UE::StartupStr(), "play_splashRec_newday_12_show");
    // With no source the count falls back to 0.
    Tally_UE::SetNewPlayCountSource(nullptr);
    EXPECT_EQ(Tally_UE::StartupStr(), "play_splashRec_newday_0_show");
}

}  // namespace
