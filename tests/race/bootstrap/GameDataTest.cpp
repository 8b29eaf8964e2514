/*
 * Exercises the static state of one race: its reset, the lives and boost permission chosen at
 * reset, and the share of beats picked up. The fields are static and outlive a test, so tests fill
 * them with leftovers first and then check what a reset replaces. Lives and boost come from
 * operation parameters held as JSON in the user store, together with the new-user flag.
 */
#include "race/bootstrap/GameData.h"

#include <gtest/gtest.h>

#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/GameObject.h"
#include "race/timeline/MusicMedia.h"
#include "tests/data/store/StoreFixture.h"

using namespace TempoDrive;

namespace {

class GameDataTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
    }
    // The JSON is stored first and the manager reset afterwards, so the parameters it next hands
    // out come from this text and not from the previous table row.
    void UseParameters(const std::string& json) {
        DBManager::userInfo()->operationConfig.setValue(json);
        OperationManager::ResetForTests();
    }
    // Fills the fields with values a fresh race would not have, such as a score of 99 or isWin
    // false, so a field that the reset skips shows up in the checks.
    static void Dirty() {
        GameData::life = 0;
        GameData::score = 99;
        GameData::coin = 7;
        GameData::star = 3;
        GameData::pickUpRhythmCount = 40;
        GameData::startGameTime = 12.5f;
        GameData::openCharge = false;
        GameData::isWin = false;
        GameData::startLoadTime = 1.0f;
        GameData::loadCompletedTime = 2.0f;
        GameData::songLevel.songid = "HOT01";
        GameData::songLevel.revive_num = 2;
        GameData::pvpData.competitorName = "player42";
        GameData::pvpData.competitorScore = 310;
    }
};

TEST_F(GameDataTest, ResetRebuildsTheRaceButKeepsThePvpRecord) {
    Dirty();
    GameData::Reset();
    EXPECT_EQ(GameData::life, OperationManager::rc_level_lifenum());
    EXPECT_EQ(GameData::score, 0);
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::star, 0);
    EXPECT_EQ(GameData::pickUpRhythmCount, 0);
    EXPECT_EQ(GameData::startGameTime, 0.0f);
    EXPECT_TRUE(GameData::isWin);
    EXPECT_EQ(GameData::startLoadTime, 0.0f);
    EXPECT_EQ(GameData::loadCompletedTime, 0.0f);
    EXPECT_EQ(GameData::songLevel.songid, "");
    EXPECT_EQ(GameData::songLevel.revive_num, 0);
    // The opponent's name and score must outlast the reset, unlike the song level, which goes back
    // to its defaults.
    EXPECT_EQ(GameData::pvpData.competitorName, "player42");
    EXPECT_EQ(GameData::pvpData.competitorScore, 310);
}

TEST_F(GameDataTest, LivesAndBoostFollowTheParametersAndTheNewUserFlag) {
    struct Case {
        bool newUser;
        const char* parameters;
        int life;
        bool openCharge;
    };
    // The life count is read from its parameter for new and old users alike, and falls back to 2
    // when missing. The boost parameter counts for new users: "0" closes it for them, while the
    // old user in the third row keeps it open despite the same "0".
    const Case cases[] = {
        {true, R"({"rc_level_lifenum":"4","rc_new_ispull_power":"0"})", 4, false},
        {true, R"({"rc_level_lifenum":"1","rc_new_ispull_power":"1"})", 1, true},
        {false, R"({"rc_level_lifenum":"3","rc_new_ispull_power":"0"})", 3, true},
        {false, R"({})", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        DBManager::userInfo()->isNewUser.setValue(c.newUser);
        UseParameters(c.parameters);
        Dirty();
        GameData::Reset();
        EXPECT_EQ(GameData::isNewUser, c.newUser);
        EXPECT_EQ(GameData::life, c.life);
        EXPECT_EQ(GameData::openCharge, c.openCharge);
    }
}

TEST_F(GameDataTest, RhythmRatioIsOverTheLiveTimelinesBeats) {
    GameData::pickUpRhythmCount = 3;
    EXPECT_EQ(GameData::CalcRhythmRatio(), 0.0f);  // no timeline
    auto* media = Engine::GameObject::Create("MusicMedia")->AddComponent<MusicMedia>();
    EXPECT_EQ(GameData::CalcRhythmRatio(), 0.0f);  // no beats
    media->SetRhythmPoints({RhythmPoint(1, PressKeyType::Light), RhythmPoint(2, PressKeyType::Light),
                            RhythmPoint(3, PressKeyType::Light), RhythmPoint(4, PressKeyType::Light)});
    // 3 pickups over 4 beats give 0.75. The two earlier checks keep a missing timeline or an empty
    // beat list at 0, where a plain division would have no valid divisor.
    EXPECT_FLOAT_EQ(GameData::CalcRhythmRatio(), 0.75f);
}

}  // namespace
