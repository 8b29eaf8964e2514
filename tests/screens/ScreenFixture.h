#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/view/UISystem.h"
#include "framework/view/ViewArgs.h"
#include "tests/sdk/facade/SdkFixture.h"

namespace TempoDrive {
class GameManager;
}

namespace ScreenTests {

// A game process ready for its screens: the shipped resources, the player's stores (save prefix
// "TempoDrive_"), the simulated native host for adverts and analytics, the view system with every screen
// registered, an application root that keeps the game mode but does not start up, and short real sound
// files for every sound the screens play (the game ships none yet). Race data starts at its defaults.
class ScreenFixture : public SdkTest::SdkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens T through the view system and runs frames until it is there (null after 10 frames).
    template <class T>
    T* OpenNow(NimbusFramework::ViewArgs args = {}) {
        T* opened = nullptr;
        ui->Open<T>([&](T* v) { opened = v; }, std::move(args));
        for (int i = 0; i < 10 && !opened; ++i)
            Frames(1);
        return opened;
    }
    template <class T>
    bool IsOpen() {
        return ui->Contains<T>();
    }

    // Clicks the control at path below root through the event system's raycast; false when the click did
    // not reach it (missing, hidden or covered).
    bool Click(Engine::Component* root, const std::string& path);
    Engine::GameObject* Child(Engine::Component* root, const std::string& path);
    std::string TextAt(Engine::Component* root, const std::string& path);
    bool ActiveAt(Engine::Component* root, const std::string& path);

    // Analytics events the host received, in order: {"eventName", "data", "level"}.
    std::vector<nlohmann::json> Events() const;
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // Events of that name whose data has key == value.
    int CountEvents(const std::string& name, const std::string& key, const std::string& value) const;

    // The remote operation parameters as if this set had been received earlier (JSON object of texts);
    // parameters it leaves out keep their defaults.
    void UseParameters(const std::string& json);

    // A race manager without its scene (no road, vehicle or music) and with a fresh state machine that has
    // not entered any state: enough for the screens that pause, resume and settle a race.
    TempoDrive::GameManager* MakeRace();

    // Plays recorded by the music store: adds one race of the current song per count.
    void SetPlays(int cumulativePlays);

    NimbusFramework::UISystem* ui = nullptr;

private:
    std::string m_soundRoot;
};

}  // namespace ScreenTests
