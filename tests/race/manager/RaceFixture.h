#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/music/RhythmPoint.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/bootstrap/RaceViews.h"
#include "race/manager/GameManager.h"
#include "race/manager/RaceRig.h"
#include "race/objects/TrackObjectTemplates.h"
#include "race/timeline/MusicMedia.h"
#include "race/vehicle/BaseVehicleController.h"
#include "race/vehicle/MoveController.h"
#include "screens/common/ScreenRaceViews.h"
#include "tests/data/store/StoreFixture.h"

namespace RaceTests {

// A race scene's rig with the shipped tables and a fresh save: the race manager, its move controller
// and camera, the AI rig, and the player's vehicle once PlaceVehicle has run. The application root
// exists but never starts (no login), so the mode is set directly.
class RaceFixture : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        TempoDrive::DBManager::Init();
        TempoDrive::DBManager::userInfo()->operationConfig.setValue(R"({"rc_is_firebase": -1})");
        TempoDrive::OperationManager::ResetForTests();
        app = TempoDrive::GameApp::Instance();
        app->setEnabled(false);
        app->gameMode = TempoDrive::GameMode::default_song;
        TempoDrive::TrackObjectTemplates::RegisterAll();
        // The race's view calls reach the real HUD and dialogs, as in the game.
        TempoDrive::RaceViews::Install(std::make_unique<TempoDrive::ScreenRaceViews>());
        gm = TempoDrive::RaceRig::Build();
        TempoDrive::GameData::Reset();
        TempoDrive::GameData::pvpData = {};
        Frames(1);
    }

    void TearDown() override {
        TempoDrive::RaceViews::Install(nullptr);
        Engine::Time::setTimeScale(1.0f);
        StoreFixture::TearDown();
    }

    void Mode(TempoDrive::GameMode mode) { app->gameMode = mode; }

    // The equipped vehicle (or another id) in place under the skin root.
    TempoDrive::BaseVehicleController* PlaceVehicle(int id = -1, bool playAnim = false) {
        if (id < 0)
            id = TempoDrive::DBManager::vehicle()->equipedVehicleID.value();
        bool done = false;
        gm->ReplaceVehicle(
            id, [&](Engine::GameObject*) { done = true; }, false, playAnim);
        for (int i = 0; i < 5 && !done; ++i)
            Frames(1);
        return gm->vehicle;
    }

    // A beat map of n beats, 500 ms apart.
    void Beats(int n) {
        std::vector<TempoDrive::RhythmPoint> points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(500 * (i + 1), TempoDrive::PressKeyType::Light);
        gm->musicMedia->SetRhythmPoints(std::move(points));
    }

    // Game seconds at the fixture's 1/60 s frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    TempoDrive::GameApp* app = nullptr;
    TempoDrive::GameManager* gm = nullptr;
};

}  // namespace RaceTests
