/*
 * Checks that values saved through the kit land in the preference store in a fixed form: a boolean
 * as the integer 1, a list as JSON text.
 */
#include "framework/save/PreferenceSaveKit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/save/SaveKitJson.h"
#include "tests/support/GameFixture.h"

namespace {

class PreferenceSaveKitTest : public TestSupport::GameFixture {};

TEST_F(PreferenceSaveKitTest, BooleansAndObjectsUseTheSharedStoredForms) {
    NimbusFramework::PreferenceSaveKit kit;
    kit.SetBool("flag", true);
    kit.SetObj("ids", std::vector<int>{5, 6});
    EXPECT_TRUE(kit.Save());

    auto& store = Engine::PreferenceStore::Instance();
    EXPECT_EQ(store.GetInt("flag", -1), 1);
    EXPECT_EQ(store.GetString("ids", ""), "[5,6]");
    // A stored 2 is present but is not 1, so it reads as false and the default of true is not
    // used.
    store.SetInt("flag", 2);
    EXPECT_FALSE(kit.GetBool("flag", true));
    EXPECT_EQ(kit.GetObj<std::vector<int>>("ids", {}), (std::vector<int>{5, 6}));
}

}  // namespace
