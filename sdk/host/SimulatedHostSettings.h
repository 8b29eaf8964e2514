#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// How the simulated native host answers. A JSON file holds any of the members below (others are
// rejected with a message); command-line overrides are "name=value" with the same names.
//   videoReady          bool    a rewarded video is ready                          (true)
//   videoWatched        bool    the player watches it to the end ("1") or not      (true)
//   answerDelay         number  seconds before an advert, login or start-up answer (0.5)
//   intersReady         bool    an interstitial is ready                           (true)
//   remoteConfig        text    the remote configuration text                      ("{}")
//   remoteConfigDelay   number  seconds before it arrives                          (0.2)
//   remoteConfigAnswers bool    false: never answer (the caller's time-out runs)    (true)
//   networkType         text    "WIFI", "5G", "4G", "3G", "2G", "NO", "UNKNOWN"   ("WIFI")
//   country             text    the network's country code                         ("US")
//   loginSucceeds       bool    login and start-up answers succeed                 (true)
//   supportsExit        bool    the host offers its own exit dialog                (false)
//   subChannel          int     the sub-channel number a Comet host reports        (1000)
//   advertSeconds       number  how long the simulated advert card counts down     (3)
//   analyticsFile       text    file under the data path receiving the analytics
//   ("SimulatedHost/analytics.jsonl")
// Delays run on the engine's unscaled clock, so a paused game does not hold answers back.
struct SimulatedHostSettings {
    bool videoReady = true;
    bool videoWatched = true;
    float answerDelay = 0.5f;
    bool intersReady = true;
    std::string remoteConfig = "{}";
    float remoteConfigDelay = 0.2f;
    bool remoteConfigAnswers = true;
    std::string networkType = "WIFI";
    std::string country = "US";
    bool loginSucceeds = true;
    bool supportsExit = false;
    int subChannel = 1000;
    float advertSeconds = 3.0f;
    std::string analyticsFile = "SimulatedHost/analytics.jsonl";

    // Members of a JSON object over the current values. On any problem nothing changes, false comes back
    // and *error says what is wrong.
    bool ApplyJson(const std::string& json, std::string* error);
    // Reads and applies a settings file.
    bool LoadFile(const std::string& path, std::string* error);
    // "name=value"; values as in JSON, texts also unquoted ("country=DE").
    bool ApplyOverride(const std::string& nameEqualsValue, std::string* error);
    bool ApplyOverrides(const std::vector<std::string>& overrides, std::string* error);
    std::string ToJson() const;
};

}  // namespace TempoDrive
