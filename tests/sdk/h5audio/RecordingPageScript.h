/*
 * Supplies a page script for tests that logs whatever the bridge sends and gives back fixed
 * answers. Commands and queries go into separate lists, each in call order.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "sdk/h5audio/IH5AudioEngineToJs.h"

namespace H5AudioTest {

// A page script that records every command with its parsed JSON and answers the queries with set values.
class RecordingPageScript : public TempoDrive::IH5AudioEngineToJs {
public:
    std::vector<std::pair<std::string, nlohmann::json>> calls;
    // Entries hold the kind and the URL, such as "length b"; the cache size query has no URL and
    // adds just "size".
    std::vector<std::string> queried;
    // Public, so a test can change an answer before it queries.
    float volume = 0.5f, currentTime = 1.25f, clipLength = 90.0f;
    int64_t cacheSize = 123456789012;

    float NimbusH5Audio_GetVolume(const std::string& url) override {
        queried.push_back("volume " + url);
        return volume;
    }
    float NimbusH5Audio_GetCurrentTime(const std::string& url) override {
        queried.push_back("time " + url);
        return currentTime;
    }
    float NimbusH5Audio_GetClipLength(const std::string& url) override {
        queried.push_back("length " + url);
        return clipLength;
    }
    int64_t NimbusH5Audio_GetCacheSize() override {
        queried.push_back("size");
        return cacheSize;
    }
    void NimbusH5Audio_CallMethod(const std::string& command, const std::string& json) override {
        // Text that is not valid JSON makes parse throw, so bad escaping fails the test right
        // here.
        calls.emplace_back(command, nlohmann::json::parse(json));
    }
};

}  // namespace H5AudioTest
