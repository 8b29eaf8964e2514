/*
 * Checks that the music and sound sliders start from the stored volumes and write each change
 * straight back, without waiting for the view to close.
 */
#include "screens/setting/MusicSettingView.h"

#include <gtest/gtest.h>

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Slider.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

class MusicSettingViewTest : public ScreenFixture {};

TEST_F(MusicSettingViewTest, SlidersStartAtTheStoredVolumesAndStoreEveryMove) {
    // Stored before opening, since the slider is expected to start from it. The sound volume is
    // left alone and shows its default of 1.0.
    DBManager::setting()->musicVolume.setValue(0.8f);
    auto* view = OpenNow<MusicSettingView>();
    ASSERT_NE(view, nullptr);
    auto* music = Child(view, "Main/Music/Slider")->GetComponent<Engine::Slider>();
    auto* sound = Child(view, "Main/Sound/Slider")->GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.8f);
    EXPECT_FLOAT_EQ(sound->value(), 1.0f);

    music->setValue(0.3f);
    sound->setValue(0.1f);
    EXPECT_FLOAT_EQ(DBManager::setting()->musicVolume.value(), 0.3f);
    EXPECT_FLOAT_EQ(DBManager::setting()->soundVolume.value(), 0.1f);
    // Reads the saved key itself; the fallback of -1 would reveal a value that never reached the
    // save.
    EXPECT_FLOAT_EQ(NimbusFramework::SaveKit::GetFloat("TempoDrive_musicVolume", -1.0f), 0.3f);

    ASSERT_TRUE(Click(view, "Main/BtnCloseCorner"));
    EXPECT_FALSE(IsOpen<MusicSettingView>());
}

}  // namespace
}  // namespace ScreenTests
