/*
 * Prepares a game process in which screen tests can open views, click controls and read back texts
 * and analytics. SetUp builds the surroundings in dependency order: tone files and asset roots,
 * then the stores, the song catalogue, the operation parameters, a disabled application root and
 * last the registered screens. The lookup helpers go through Child, which resolves a path below a
 * component, while the event helpers read the host's analytics file again at every call. Race data
 * and asset roots are process-wide, so TearDown resets the former and removes the latter before
 * another test starts.
 */
#include "BuildPaths.h"
#include "tests/screens/ScreenFixture.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/music/MusicManager.h"
#include "data/operation/OperationManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveKit.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/GameData.h"
#include "race/manager/GameManager.h"
#include "race/state/GameFSM.h"
#include "screens/common/ScreenRegistry.h"

namespace ScreenTests {

namespace {

namespace fs = std::filesystem;

// A 50 ms tone in the file's format (by extension), written with libsndfile.
void WriteTone(const fs::path& path) {
    // A sound name may contain folders, and sf_open creates none, so the parents are made first.
    fs::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = path.extension() == ".mp3" ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
                                             : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion returns from this helper alone: the test is marked failed, but SetUp goes
    // on with the next sound.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // 22050 samples per second for 0.05 s give 1102.5, cut to 1102 mono samples.
    std::vector<float> data(1102);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.2f * static_cast<float>(std::sin(2.0 * 3.14159265 * 660.0 * i / info.samplerate));
    sf_write_float(file, data.data(), static_cast<sf_count_t>(data.size()));
    sf_close(file);
}

// These fields are static and outlive a test. Running this in both SetUp and TearDown keeps one
// test's score, song level or PvP data out of the next, including tests that do not use this
// fixture.
void ResetRaceData() {
    using TempoDrive::GameData;
    GameData::isNewUser = false;
    GameData::life = 2;
    GameData::score = 0;
    GameData::coin = 0;
    GameData::star = 0;
    GameData::pickUpRhythmCount = 0;
    GameData::openCharge = true;
    GameData::isWin = true;
    GameData::songLevel = TempoDrive::SongLevelEvent{};
    GameData::pvpData = TempoDrive::PVPData{};
}

}  // namespace

void ScreenFixture::SetUp() {
    // The base comes first because tempDir() is used right after it.
    SdkFixture::SetUp();
    m_soundRoot = (fs::path(tempDir()) / "sounds").string();
    for (const char* sound : {TempoDrive::AssetName::sfx_click, TempoDrive::AssetName::sfx_win,
                              TempoDrive::AssetName::sfx_fail, TempoDrive::AssetName::sfx_revive,
                              TempoDrive::AssetName::sfx_getNewCar, TempoDrive::AssetName::sfx_coinLock,
                              TempoDrive::AssetName::sfx_changeColor, TempoDrive::AssetName::sfx_change_tyre,
                              TempoDrive::AssetName::sfx_getAward, TempoDrive::AssetName::sfx_getCoin,
                              TempoDrive::AssetName::sfx_getKey, TempoDrive::AssetName::sfx_getTreasure})
        WriteTone(fs::path(m_soundRoot) / sound);
    // The path is kept in a member because TearDown has to remove the same root that was added
    // here.
    Engine::AssetStore::AddRoot(m_soundRoot);
    // The build's generated art (icons, covers), as the game finds it.
    Engine::AssetStore::AddRoot(TEMPODRIVE_GENERATED_ASSETS);
    // Set before the stores are initialised, so that they come up under this prefix.
    NimbusFramework::SaveKit::prefix = "TempoDrive_";
    TempoDrive::DBManager::Init();
    TempoDrive::MusicManager::Instance();  // the catalogue's start-up, before anything under test
    // A received set is cached, so no parameter is asked of the native side in the middle of a test.
    UseParameters(R"({"rc_level_lifenum": "2"})");
    ResetRaceData();
    // Start-up (login, services, the first race) is not under test: the root only holds the game mode.
    Engine::GameObject* app = Engine::GameObject::Create("GameApp");
    // Disabling the component keeps its start-up from running, while GameApp::Instance()->gameMode
    // can still be read and set by the screens and tests.
    app->AddComponent<TempoDrive::GameApp>()->setEnabled(false);
    TempoDrive::ScreenRegistry::RegisterAll();
    ui = NimbusFramework::UISystem::Instance();
}

void ScreenFixture::TearDown() {
    // The base tears down first, while the screens are still registered and both asset roots are
    // still in place.
    SdkFixture::TearDown();
    TempoDrive::ScreenRegistry::UnregisterAll();
    Engine::AssetStore::RemoveRoot(m_soundRoot);
    Engine::AssetStore::RemoveRoot(TEMPODRIVE_GENERATED_ASSETS);
    ResetRaceData();
}

// An empty path means the root object itself. A null root or an unknown path gives null without
// failing the test; the callers below decide what a miss means.
Engine::GameObject* ScreenFixture::Child(Engine::Component* root, const std::string& path) {
    if (!root)
        return nullptr;
    Engine::Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A missing control also fails the test, so this cannot be used to probe whether a control exists.
// A control that is there but does not take the click just gives false. EXPECT is used since
// ASSERT cannot return from a function with a result.
bool ScreenFixture::Click(Engine::Component* root, const std::string& path) {
    Engine::GameObject* control = Child(root, path);
    EXPECT_NE(control, nullptr) << "no control at " << path;
    return control && Engine::EventSystem::Instance().Click(control);
}

// An empty result is ambiguous by itself: it is either an empty label or a missing one, and the
// latter has also recorded a failure.
std::string ScreenFixture::TextAt(Engine::Component* root, const std::string& path) {
    Engine::GameObject* go = Child(root, path);
    Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << "no text at " << path;
    return text ? text->text() : std::string();
}

// Looks at the whole chain of parents, so an object that is active itself but sits under a hidden
// parent counts as inactive.
bool ScreenFixture::ActiveAt(Engine::Component* root, const std::string& path) {
    Engine::GameObject* go = Child(root, path);
    EXPECT_NE(go, nullptr) << "no object at " << path;
    return go && go->activeInHierarchy();
}

std::vector<nlohmann::json> ScreenFixture::Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(host().analyticsPath());
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not valid JSON becomes a discarded value,
        // which is no object and is skipped below. A file that cannot be opened yields no lines
        // and so an empty list.
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.contains("event") && entry["event"].is_object())
            events.push_back(entry["event"]);
    }
    return events;
}

std::vector<nlohmann::json> ScreenFixture::Events(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : Events())
        if (e.value("eventName", "") == name)
            out.push_back(e);
    return out;
}

// Strings are compared as they are and other values by their JSON text, so the number 3 and the
// string "3" both match "3", and true matches "true".
int ScreenFixture::CountEvents(const std::string& name, const std::string& key,
                               const std::string& value) const {
    int n = 0;
    for (const nlohmann::json& e : Events(name)) {
        const auto& data = e["data"];
        if (data.contains(key) &&
            (data[key].is_string() ? data[key].get<std::string>() : data[key].dump()) == value)
            ++n;
    }
    return n;
}

// The game object owns the component; the returned pointer must not be deleted by the test.
TempoDrive::GameManager* ScreenFixture::MakeRace() {
    Engine::GameObject* go = Engine::GameObject::Create("GameManager");
    auto* race = go->AddComponent<TempoDrive::GameManager>();
    race->fsm = std::make_unique<TempoDrive::GameFSM>();
    return race;
}

// Needs DBManager::Init to have run. The set is stored before the manager is reset, so that what
// the manager reads afterwards is the new set.
void ScreenFixture::UseParameters(const std::string& json) {
    TempoDrive::DBManager::userInfo()->operationConfig.setValue(json);
    TempoDrive::OperationManager::ResetForTests();
}

// The argument is a total, not an increment: with 3 plays recorded, SetPlays(5) adds two and
// SetPlays(2) changes nothing.
void ScreenFixture::SetPlays(int cumulativePlays) {
    TempoDrive::MusicDB* songs = TempoDrive::DBManager::music();
    const std::string id = TempoDrive::MusicManager::Instance()->currentSelectMusicId();
    while (songs->CumulativePlayTimes() < cumulativePlays)
        songs->AddMusicPlayCount(id);
}

}  // namespace ScreenTests
