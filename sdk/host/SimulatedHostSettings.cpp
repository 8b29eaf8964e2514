/*
 * Turns JSON text, a settings file or "name=value" strings into checked settings values. All of
 * these end in ApplyMember, which matches the name, checks the type and range and writes one
 * field. The public methods work on a copy and assign it back only when every member was accepted,
 * so a failure leaves the current settings as they were. The error pointer may be null, and it is
 * written only on failure.
 */
#include "sdk/host/SimulatedHostSettings.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace TempoDrive {

namespace {

using Json = nlohmann::json;

// The ".." test compares whole path components, so "logs/a..b" passes and "logs/../a" does not.
// The root name test also catches Windows forms such as "C:a", which have a drive but are not
// absolute.
bool SafeRelativePath(const std::string& path) {
    if (path.empty())
        return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

// Applies one member to `s`; false with the reason when the name or the value's type is wrong.
bool ApplyMember(SimulatedHostSettings& s, const std::string& name, const Json& value, std::string& error) {
    auto flag = [&](bool& field) {
        if (!value.is_boolean()) {
            error = name + " 应为 true 或 false";
            return false;
        }
        field = value.get<bool>();
        return true;
    };
    // The type test must come first, since get<double>() throws on a value that is not a number.
    // Zero is allowed and the upper limit is 31,536,000 seconds.
    auto seconds = [&](float& field) {
        // Finite and at most a year: more than any delay means.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0 ||
            value.get<double>() > 365.0 * 24 * 3600) {
            error = name + " 应为不小于0的秒数";
            return false;
        }
        field = value.get<float>();
        return true;
    };
    auto text = [&](std::string& field) {
        if (!value.is_string()) {
            error = name + " 应为文本";
            return false;
        }
        field = value.get<std::string>();
        return true;
    };
    if (name == "videoReady")
        return flag(s.videoReady);
    if (name == "videoWatched")
        return flag(s.videoWatched);
    if (name == "answerDelay")
        return seconds(s.answerDelay);
    if (name == "intersReady")
        return flag(s.intersReady);
    if (name == "remoteConfig")
        return text(s.remoteConfig);
    if (name == "remoteConfigDelay")
        return seconds(s.remoteConfigDelay);
    if (name == "remoteConfigAnswers")
        return flag(s.remoteConfigAnswers);
    if (name == "networkType")
        return text(s.networkType);
    if (name == "country")
        return text(s.country);
    if (name == "loginSucceeds")
        return flag(s.loginSucceeds);
    if (name == "supportsExit")
        return flag(s.supportsExit);
    if (name == "advertSeconds")
        return seconds(s.advertSeconds);
    if (name == "subChannel") {
        // The extra unsigned test is needed because get<int64_t>() wraps very large values:
        // 18446744073709551615 would read as -1 and pass the two range tests before it.
        if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN ||
            value.get<int64_t>() > INT32_MAX ||
            (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX))) {
            error = name + " 应为整数";
            return false;
        }
        s.subChannel = value.get<int>();
        return true;
    }
    if (name == "analyticsFile") {
        // Read into a local first, so that a rejected path never reaches the settings.
        std::string path;
        if (!text(path))
            return false;
        if (!SafeRelativePath(path)) {
            error = "analyticsFile 必须是数据目录下的相对路径(不含..): " + path;
            return false;
        }
        s.analyticsFile = path;
        return true;
    }
    error = "未知的模拟宿主设置: " + name;
    return false;
}

void SetError(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}

}  // namespace

bool SimulatedHostSettings::ApplyJson(const std::string& json, std::string* error) {
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        SetError(error, "模拟宿主设置不是JSON对象");
        return false;
    }
    // Members are applied to a copy, so if the third of five is wrong, the two already accepted
    // are dropped with it. Members missing from the JSON keep their current values, and an empty
    // object succeeds without changing anything.
    SimulatedHostSettings next = *this;
    for (auto& [name, value] : root.items()) {
        std::string why;
        if (!ApplyMember(next, name, value, why)) {
            SetError(error, why);
            return false;
        }
    }
    *this = next;
    return true;
}

bool SimulatedHostSettings::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "无法读取模拟宿主设置文件: " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The reason is collected locally so that the file's path can be put in front of it.
    std::string why;
    if (!ApplyJson(text.str(), &why)) {
        SetError(error, path + ": " + why);
        return false;
    }
    return true;
}

bool SimulatedHostSettings::ApplyOverride(const std::string& nameEqualsValue, std::string* error) {
    // Only the first '=' separates, so a remoteConfig text may contain more of them. An empty name
    // is refused, while an empty value is passed on and is valid for text settings such as
    // country.
    const auto eq = nameEqualsValue.find('=');
    if (eq == std::string::npos || eq == 0) {
        SetError(error, "模拟宿主设置应写成 名称=值: " + nameEqualsValue);
        return false;
    }
    const std::string name = nameEqualsValue.substr(0, eq);
    const std::string raw = nameEqualsValue.substr(eq + 1);
    Json value = Json::parse(raw, nullptr, false);
    // Text settings may be given without quotes; a text that happens to read as JSON stays text.
    const bool textSetting =
        name == "remoteConfig" || name == "networkType" || name == "country" || name == "analyticsFile";
    // Parsing makes "answerDelay=1.5" a number and "videoReady=false" a boolean. "remoteConfig={}"
    // would parse as an object and fail the text check, so text settings take the raw string.
    // Anything unparsable also becomes text, which lets ApplyMember report the wrong type for
    // "videoReady=yes".
    if (textSetting || value.is_discarded())
        value = raw;
    SimulatedHostSettings next = *this;
    std::string why;
    if (!ApplyMember(next, name, value, why)) {
        SetError(error, why);
        return false;
    }
    *this = next;
    return true;
}

bool SimulatedHostSettings::ApplyOverrides(const std::vector<std::string>& overrides, std::string* error) {
    // Items build on each other in order, so a later one for the same name wins. The first bad
    // item discards the whole list.
    SimulatedHostSettings next = *this;
    for (const std::string& item : overrides)
        if (!next.ApplyOverride(item, error))
            return false;
    *this = next;
    return true;
}

// The keys must stay the names ApplyMember accepts, or the output could not be read back through
// ApplyJson. The ordered JSON type keeps them in the sequence written here.
std::string SimulatedHostSettings::ToJson() const {
    nlohmann::ordered_json j;
    j["videoReady"] = videoReady;
    j["videoWatched"] = videoWatched;
    j["answerDelay"] = answerDelay;
    j["intersReady"] = intersReady;
    j["remoteConfig"] = remoteConfig;
    j["remoteConfigDelay"] = remoteConfigDelay;
    j["remoteConfigAnswers"] = remoteConfigAnswers;
    j["networkType"] = networkType;
    j["country"] = country;
    j["loginSucceeds"] = loginSucceeds;
    j["supportsExit"] = supportsExit;
    j["subChannel"] = subChannel;
    j["advertSeconds"] = advertSeconds;
    j["analyticsFile"] = analyticsFile;
    return j.dump(2);
}

}  // namespace TempoDrive
