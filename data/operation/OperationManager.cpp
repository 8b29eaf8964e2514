/*
 * Keeps the current remote parameter set as JSON together with a typed copy of its values.
 * EnsureLoaded fills both from the cached text and asks the SDK when nothing usable is cached; the
 * answer arrives in OnRequestRemoteConfigCompleted, which replaces the set, applies it, stores it
 * and reports it. Assign converts the JSON members through the Read functions and the range
 * checks, so the getters only hand out finished values. All of them share the one State behind
 * S(), and the readers call EnsureLoaded first so that the start-up has run before a value is
 * used.
 */
#include "data/operation/OperationManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/DataLoadError.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/Log.h"
#include "framework/core/SingletonRegistry.h"
#include "sdk/analytics/SS_Event.h"
#include "sdk/analytics/SS_FireBaseSucc_Attr.h"
#include "sdk/bridge/KVItems.h"
#include "sdk/facade/EventLevel.h"
#include "sdk/facade/NimbusSdk.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using Json = nlohmann::ordered_json;

// Every parameter with its built-in default, in reading order.
struct Parameters {
    int rc_is_firebase = -1;
    int rc_level_lifenum = 2;
    int rc_is_end_play_music = 0;
    int rc_show_reward_state = 0;
    int rc_show_high_road = 0;
    float rc_obstacle_density = 0.07f;
    // Empty by default, so SortSongList leaves the song order alone until a set names songs.
    std::string rc_top_song_sort = "";
    int rc_new_ispull_power = 1;
    int rc_rhythm_type = 3;
    float rc_hit_rhythm_strength = 1.0f;
    int rc_fail_no_reward = 0;
    // Parses to the pairs (1, 7), (5, 12), (10, 11) and (15, 17). This text has to stay well
    // formed: GetVehicleAwardConfig falls back to it and does not check the result a second time.
    std::string rc_reward_vehicle_id = "1|7,5|12,10|11,15|17";
    int rc_rhythm_interval = 400;
    std::string rc_trap_first_show_level = "1|7|700,2|20|700,3|30|700,4|40|700";
    int rc_show_banner = 1;
    int rc_vehicle_speed = 75;
    float rc_score_to_coin_ratio = 0.02f;
    int rc_use_local_guide = 1;
    int rc_use_road_side = 1;
    int rc_rhythm_infinite_interval = 400;
    int rc_active_presentation_infinite_mode = 1;
    int rc_show_tube = 0;
    int rc_show_wireframe = 0;
    int rc_sign_lv_less_times = 3;
    int rc_ad_newuser_intershow = 0;
    int rc_first_show_infinite = 2;
    std::string rc_view_layout_type_enum = "new_game_layout_type1";
    std::string rc_diff_changes_first_level = "0.02|3,0.1|5,0.9|7";
    int rc_rate_level = 100;
    int rc_pupop_keyrewardview = 0;
};

// params is derived from set by Assign. Code that replaces set has to run Assign afterwards, or
// the getters go on returning values of the previous set.
struct State {
    bool loaded = false;
    bool configRead = false;  // the packaged list was read (it does not change while the game runs)
    std::vector<OperatingParameterItem> config;
    Json set = Json::object();  // m_JsonObj
    Parameters params;
    int rejected = 0;  // members of the current set that the last Assign refused (out of range)
};

// Created on the first call. ResetForTests assigns into this same object instead of making
// another, so references taken from it earlier still point to live members.
State& S() {
    static State state;
    return state;
}

const Parameters& Params() {
    return S().params;
}

// --- the SDK and the song list, as reached from here ---

void RequestRemoteConfig(std::function<void(const std::string&)> complete, float timeOut) {
    NimbusSdk::Instance()->RequestRemoteConfig(std::move(complete), timeOut);
}

// flag is 1 when an answer was applied and 0 when the built-in or cached values stayed in use.
void ReportRemoteConfigResult(int flag, const KVItems& userProperties) {
    SDKExtension::Report(SS_Event::firebase_suc, KVItems().Set(SS_FireBaseSucc_Attr::frame, flag),
                         EventLevel::Level_10);
    SDKExtension::SetUserProperty(userProperties);
}

void SortSongList(const std::string& sortList) {
    // An empty list re-orders nothing; the catalogue is not even reached.
    if (!sortList.empty())
        MusicManager::Instance()->CloudSordMusic(sortList);
}

// --- text forms ---

std::string Trim(const std::string& text) {
    // The parameter is unsigned char because isspace is undefined for negative values, which the
    // bytes of non-ASCII UTF-8 text can be where char is signed.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto begin = std::find_if(text.begin(), text.end(), notSpace);
    // base() turns the reverse hit into the position just past the last non-space character. For
    // blank text begin lies at the end and end at the start, so the comparison below yields an
    // empty string instead of a reversed range.
    auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// A member's value as text: strings as they are, numbers as written (an integral floating-point number
// without a fraction, 90.0 as "90"), booleans "True"/"False", null as "", anything else as JSON text.
std::string TextOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_null())
        return "";
    // dump() would write 90.0 with its fraction, and ParseInt would then refuse it; as "90" it can
    // serve an integer parameter. 90.5 keeps its fraction. Below 1e15 the cast fits long long and
    // a double still holds whole numbers exactly.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15)
            return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
}

// Surrounding white space and one leading sign are allowed ("+5", " -3 ").
std::string SignedNumberText(const std::string& raw) {
    std::string text = Trim(raw);
    // from_chars accepts a leading minus but no plus, so the plus is removed here. Without the
    // second test "+-5" would turn into "-5"; the empty result makes both number parsers refuse
    // it.
    if (!text.empty() && text[0] == '+') {
        text.erase(0, 1);
        if (!text.empty() && (text[0] == '+' || text[0] == '-'))
            return "";
    }
    return text;
}

// The whole text must be one 32-bit number: "75" gives 75, "75.5" stops at the point and
// 3000000000 overflows, so both are refused. out is written only on success.
bool ParseInt(const std::string& raw, int& out) {
    const std::string text = SignedNumberText(raw);
    if (text.empty())
        return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

// Follows the same whole-text rule as ParseInt. Exponents are accepted, so "1e3" gives 1000, while
// "0.5f" is refused for its trailing letter and "1e40" because it does not fit a float.
bool ParseFloat(const std::string& raw, float& out) {
    const std::string text = SignedNumberText(raw);
    if (text.empty())
        return false;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Not-a-number and infinities are refused: no parameter means anything with them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

// Accepts only the two words. Lower-casing is needed because TextOf writes JSON booleans as "True"
// and "False"; the texts "1" and "0" are refused.
bool ParseBool(const std::string& raw, bool& out) {
    std::string text = Trim(raw);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true")
        out = true;
    else if (text == "false")
        out = false;
    else
        return false;
    return true;
}

// The pointer leads into the shared set and is valid only until that set is replaced or changed,
// so callers convert the value at once and do not keep it.
const Json* Member(const std::string& key) {
    const Json& set = S().set;
    auto it = set.find(key);
    return it == set.end() ? nullptr : &*it;
}

// Also true for empty text, so an answer without content is handled like "{}".
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The answer as a parameter set; false for text that is not a JSON object.
bool ParseSet(const std::string& text, Json& out) {
    // Parsing goes into a local first, so out keeps its old content when the text is broken or is
    // valid JSON of another kind, such as an array.
    try {
        Json parsed = Json::parse(text);
        if (!parsed.is_object())
            return false;
        out = std::move(parsed);
        return true;
    } catch (const Json::exception&) {  // parse_error, or out_of_range for a number such as 1e400
        return false;
    }
}

// Splits at commas, then at the bar. For "1|7,5|12" the first part is "1|7", giving (1, 7); start
// moves to 4, no further comma is found, and the last part "5|12" gives (5, 12).
std::vector<std::pair<int, int>> ParseAwards(const std::string& text, bool& ok) {
    std::vector<std::pair<int, int>> pairs;
    ok = true;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t bar = part.find('|');
        int threshold = 0;
        int vehicleId = 0;
        // The missing bar is tested first, because npos + 1 would wrap to 0 in the later calls.
        // One bad part discards the pairs already read, so the caller gets the full table or none.
        if (bar == std::string::npos || part.find('|', bar + 1) != std::string::npos ||
            !ParseInt(part.substr(0, bar), threshold) || !ParseInt(part.substr(bar + 1), vehicleId)) {
            ok = false;
            return {};
        }
        pairs.emplace_back(threshold, vehicleId);
        if (comma == std::string::npos)
            return pairs;
        // After a trailing comma start equals the text length, which substr still allows; the
        // empty part has no bar, so "1|7," is refused. Empty text fails in the same way.
        start = comma + 1;
    }
}

}  // namespace

// --- start-up ---

void OperationManager::EnsureLoaded() {
    State& s = S();
    // Calls made from within the start-up itself, such as Assign's, also leave here, which keeps
    // the start-up from running inside itself.
    if (s.loaded)
        return;
    s.loaded = true;  // before the work: ApplyData reaches the song list, which may read parameters
    NimbusFramework::SingletonRegistry::Register(&OperationManager::ResetForTests);

    // configRead is set only once Load has returned, so a failed read is tried again after
    // ResetForTests. Within one run loaded prevents a second attempt.
    if (!s.configRead) {
        try {
            s.config = OperatingParameterItem::Load();
            s.configRead = true;
        } catch (const DataLoadError& e) {
            // Only the user-property report depends on the list; the parameters keep working without it.
            Engine::Log::Error(e.what());
            s.config.clear();
        }
    }

    // "{}" stands for no set received yet. Without the database it stays that way, so the SDK is
    // still asked, but the answer cannot be stored then.
    std::string cached = "{}";
    if (UserInfoDB* user = DBManager::userInfo())
        cached = user->operationConfig.value();
    else
        Engine::Log::Error("OperationManager: DBManager 尚未初始化，使用默认运营参数");
    if (!ParseSet(cached, s.set)) {
        // Only ever written from an answer that parsed; unreadable means damaged, so ask again.
        Engine::Log::Error("缓存的云控配置无法解析，使用默认值: " + cached);
        // Both are reset: the empty set makes the parameters fall back to their defaults, and the
        // "{}" text triggers the request below.
        s.set = Json::object();
        cached = "{}";
    }

    ApplyData();
    // With a cached rc_vehicle_speed of 900, Assign uses 75 and counts one rejection, so the
    // stored text is cleared and a request follows. The set in memory stays, and its valid values
    // remain in use until an answer replaces it.
    if (s.rejected > 0 && cached != "{}") {
        // A cached answer with values out of range is not kept: the next answer may be a good one.
        Engine::Log::Error("缓存的云控配置含超出范围的参数，已清除缓存并重新请求");
        if (UserInfoDB* user = DBManager::userInfo())
            user->operationConfig.setValue("{}");
        cached = "{}";
    }

    // Asked last, so the getters already have cached or default values while the answer is
    // pending.
    if (cached == "{}")
        RequestRemoteConfig([](const std::string& config) { OnRequestRemoteConfigCompleted(config); },
                            kRemoteConfigTimeOut);
}

void OperationManager::ResetForTests() {
    // The packaged list, once read, is kept: a reset costs no file read and parse (the fuzz target
    // resets before every input).
    State fresh;
    fresh.configRead = S().configRead;
    // The list has to be moved out before the next line overwrites the state, or it would be lost
    // and the kept configRead would prevent another read.
    fresh.config = std::move(S().config);
    S() = std::move(fresh);
}

const std::vector<OperatingParameterItem>& OperationManager::m_Config() {
    EnsureLoaded();
    return S().config;
}

// Members come out in the order they were received, because the set is an ordered_json.
std::string OperationManager::CurrentSetText() {
    EnsureLoaded();
    return S().set.dump();
}

// --- reading ---

std::string OperationManager::ReadString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    const Json* value = Member(key);
    // A member that is present but null gives an empty string, not defaultValue; the default is
    // for a missing key only.
    return value ? TextOf(*value) : defaultValue;
}

int OperationManager::ReadInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    const Json* value = Member(key);
    int parsed = defaultValue;
    // The test groups as (value && parsed successfully), so parsed is returned only after a full
    // conversion. A member 90.0 reads as 90, while 90.5 or true gives the default.
    return value && ParseInt(TextOf(*value), parsed) ? parsed : defaultValue;
}

float OperationManager::ReadFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    const Json* value = Member(key);
    float parsed = defaultValue;
    return value && ParseFloat(TextOf(*value), parsed) ? parsed : defaultValue;
}

bool OperationManager::ReadBoolean(const std::string& key, bool defaultValue) {
    EnsureLoaded();
    const Json* value = Member(key);
    bool parsed = defaultValue;
    // JSON true and the string "TRUE" both read as true; the number 1 is not a boolean text and
    // gives the default.
    return value && ParseBool(TextOf(*value), parsed) ? parsed : defaultValue;
}

namespace {

// A number read for a parameter, kept only inside [lo, hi]; a value outside it is logged and counted, and
// the default is used (a speed of 0 would hold the race at the start for ever, a huge one stalls frames).
template <class T, class Reader>
T InRange(const char* key, T defaultValue, T lo, T hi, Reader read) {
    // A missing or unreadable member comes back as the default here and is not counted as
    // rejected. The default must therefore lie inside [lo, hi]; otherwise each Assign that falls
    // back to it would count a rejection, and answers would not be cached.
    const T value = read(key, defaultValue);
    if (value >= lo && value <= hi)
        return value;
    ++S().rejected;
    Engine::Log::Error(std::string("云控参数超出范围，使用默认值: ") + key + " = " +
                       OperationManager::ReadString(key, "") + "（允许 " + std::to_string(lo) + " 到 " +
                       std::to_string(hi) + "）");
    return defaultValue;
}

int IntIn(const char* key, int defaultValue, int lo, int hi) {
    return InRange(key, defaultValue, lo, hi, &OperationManager::ReadInt);
}

float FloatIn(const char* key, float defaultValue, float lo, float hi) {
    return InRange(key, defaultValue, lo, hi, &OperationManager::ReadFloat);
}

}  // namespace

bool OperationManager::HasKey(const std::string& key) {
    EnsureLoaded();
    // Tells only that the member exists: a null or a value of the wrong kind counts as well.
    return Member(key) != nullptr;
}

void OperationManager::Assign() {
    EnsureLoaded();
    // Defaults come from a fresh Parameters and not from the values in use, so a parameter that
    // the new set no longer contains returns to its built-in value.
    const Parameters d;
    Parameters& p = S().params;
    // Counting restarts with each pass, because callers look at rejected right after it to decide
    // whether the set may stay cached.
    S().rejected = 0;
    // Flags read as "exactly 1" accept 0 and 1; counts, times and ratios a range that means something.
    p.rc_is_firebase = IntIn("rc_is_firebase", d.rc_is_firebase, -1, 1);
    p.rc_level_lifenum = IntIn("rc_level_lifenum", d.rc_level_lifenum, 1, 99);
    p.rc_is_end_play_music = IntIn("rc_is_end_play_music", d.rc_is_end_play_music, 0, 1);
    p.rc_show_reward_state = IntIn("rc_show_reward_state", d.rc_show_reward_state, 0, 1);
    p.rc_show_high_road = IntIn("rc_show_high_road", d.rc_show_high_road, 0, 1);
    p.rc_obstacle_density = FloatIn("rc_obstacle_density", d.rc_obstacle_density, 0.0f, 1.0f);
    // Text parameters have no range check, so they cannot add to rejected, even if their format is
    // wrong.
    p.rc_top_song_sort = ReadString("rc_top_song_sort", d.rc_top_song_sort);
    p.rc_new_ispull_power = IntIn("rc_new_ispull_power", d.rc_new_ispull_power, 0, 1);
    p.rc_rhythm_type = IntIn("rc_rhythm_type", d.rc_rhythm_type, 0, 100);
    p.rc_hit_rhythm_strength = FloatIn("rc_hit_rhythm_strength", d.rc_hit_rhythm_strength, 0.0f, 100.0f);
    p.rc_fail_no_reward = IntIn("rc_fail_no_reward", d.rc_fail_no_reward, 0, 1);
    p.rc_reward_vehicle_id = ReadString("rc_reward_vehicle_id", d.rc_reward_vehicle_id);
    p.rc_rhythm_interval = IntIn("rc_rhythm_interval", d.rc_rhythm_interval, 0, 10000);
    p.rc_trap_first_show_level = ReadString("rc_trap_first_show_level", d.rc_trap_first_show_level);
    p.rc_show_banner = IntIn("rc_show_banner", d.rc_show_banner, 0, 1);
    // Both limits are allowed: 10 and 500 are kept, while 9 or 501 gives 75 and counts as
    // rejected.
    p.rc_vehicle_speed = IntIn("rc_vehicle_speed", d.rc_vehicle_speed, 10, 500);
    p.rc_score_to_coin_ratio = FloatIn("rc_score_to_coin_ratio", d.rc_score_to_coin_ratio, 0.0f, 10.0f);
    p.rc_use_local_guide = IntIn("rc_use_local_guide", d.rc_use_local_guide, 0, 1);
    p.rc_use_road_side = IntIn("rc_use_road_side", d.rc_use_road_side, 0, 1);
    p.rc_rhythm_infinite_interval =
        IntIn("rc_rhythm_infinite_interval", d.rc_rhythm_infinite_interval, 0, 10000);
    p.rc_active_presentation_infinite_mode =
        IntIn("rc_active_presentation_infinite_mode", d.rc_active_presentation_infinite_mode, 0, 1);
    p.rc_show_tube = IntIn("rc_show_tube", d.rc_show_tube, 0, 1);
    p.rc_show_wireframe = IntIn("rc_show_wireframe", d.rc_show_wireframe, 0, 1);
    p.rc_sign_lv_less_times = IntIn("rc_sign_lv_less_times", d.rc_sign_lv_less_times, 0, 100000);
    p.rc_ad_newuser_intershow = IntIn("rc_ad_newuser_intershow", d.rc_ad_newuser_intershow, 0, 100000);
    p.rc_first_show_infinite = IntIn("rc_first_show_infinite", d.rc_first_show_infinite, 0, 100000);
    p.rc_view_layout_type_enum = ReadString("rc_view_layout_type_enum", d.rc_view_layout_type_enum);
    p.rc_diff_changes_first_level = ReadString("rc_diff_changes_first_level", d.rc_diff_changes_first_level);
    p.rc_rate_level = IntIn("rc_rate_level", d.rc_rate_level, 0, 1000000);
    p.rc_pupop_keyrewardview = IntIn("rc_pupop_keyrewardview", d.rc_pupop_keyrewardview, 0, 1);
}

void OperationManager::ApplyData() {
    // Has to run before the sort, which reads the freshly assigned rc_top_song_sort.
    Assign();
    SortSongList(Params().rc_top_song_sort);
}

std::vector<std::pair<int, int>> OperationManager::GetVehicleAwardConfig() {
    EnsureLoaded();
    bool ok = false;
    // Parsed anew on each call, so the pairs follow the current set. When the text is refused,
    // only this result uses the default; rc_reward_vehicle_id itself still returns the refused
    // text.
    auto pairs = ParseAwards(Params().rc_reward_vehicle_id, ok);
    if (ok)
        return pairs;
    Engine::Log::Error("rc_reward_vehicle_id 格式错误，使用默认值: " + Params().rc_reward_vehicle_id);
    return ParseAwards(Parameters().rc_reward_vehicle_id, ok);
}

// --- the remote answer ---

void OperationManager::OnRequestRemoteConfigCompleted(const std::string& config) {
    EnsureLoaded();
    State& s = S();
    Engine::Log::Info("云控配置: " + config);

    // Starts as JSON null and stays so when parsing fails, which is why the is_object test below
    // also catches a broken answer.
    Json received;
    const bool empty = config == "{}" || IsBlank(config);
    if (!empty && !ParseSet(config, received))
        Engine::Log::Error("云控配置无法解析，保留默认值: " + config);

    KVItems userProperties;
    int flag = 0;
    if (empty || !received.is_object()) {
        // Without a usable answer the set, the values and the cache stay untouched. Each listed
        // parameter is reported with a fixed value for its kind: "local", -1, -1.0 or false.
        for (const OperatingParameterItem& item : s.config) {
            switch (item.type) {
                case OperatingParameterType::String:
                    userProperties.Set(item.key, "local");
                    break;
                case OperatingParameterType::Int:
                    userProperties.Set(item.key, -1);
                    break;
                case OperatingParameterType::Float:
                    userProperties.Set(item.key, -1.0f);
                    break;
                case OperatingParameterType::Bool:
                    userProperties.Set(item.key, false);
                    break;
            }
        }
    } else {
        s.set = std::move(received);
        // Applied first: an answer with a value out of range is used (with defaults for those values) but
        // not cached, so the next start asks again instead of keeping it for good.
        ApplyData();
        if (UserInfoDB* user = DBManager::userInfo()) {
            if (s.rejected == 0)
                user->operationConfig.setValue(config);
            else
                Engine::Log::Error("云控配置含超出范围的参数，不缓存: " + config);
        }
        for (const OperatingParameterItem& item : s.config) {
            // Parameters missing from the answer are left out of the report instead of being sent
            // with a default.
            if (!HasKey(item.key))
                continue;
            // The kind in the packaged list picks the reader. Values come straight from the set
            // without the range check of Assign: a speed of 900 is reported as 900 while the game
            // runs at 75.
            switch (item.type) {
                case OperatingParameterType::String:
                    userProperties.Set(item.key, ReadString(item.key, ""));
                    break;
                case OperatingParameterType::Int:
                    userProperties.Set(item.key, ReadInt(item.key, 0));
                    break;
                case OperatingParameterType::Float:
                    userProperties.Set(item.key, ReadFloat(item.key, 0.0f));
                    break;
                case OperatingParameterType::Bool:
                    userProperties.Set(item.key, ReadBoolean(item.key, false));
                    break;
            }
        }
        flag = 1;
    }
    // Reached by both branches, so each completed request is reported exactly once, whether or not
    // its answer was usable.
    ReportRemoteConfigResult(flag, userProperties);
}

// --- parameters ---

int OperationManager::rc_is_firebase() {
    // The getters share this pattern. Without the call, the first read could return a built-in
    // default although a cached set holds another value.
    EnsureLoaded();
    return Params().rc_is_firebase;
}

int OperationManager::rc_level_lifenum() {
    EnsureLoaded();
    return Params().rc_level_lifenum;
}

int OperationManager::rc_is_end_play_music() {
    EnsureLoaded();
    return Params().rc_is_end_play_music;
}

int OperationManager::rc_show_reward_state() {
    EnsureLoaded();
    return Params().rc_show_reward_state;
}

int OperationManager::rc_show_high_road() {
    EnsureLoaded();
    return Params().rc_show_high_road;
}

float OperationManager::rc_obstacle_density() {
    EnsureLoaded();
    return Params().rc_obstacle_density;
}

const std::string& OperationManager::rc_top_song_sort() {
    // Returns a reference into the shared state: the text changes when a later set is applied, so
    // a caller that needs the old value must copy it.
    EnsureLoaded();
    return Params().rc_top_song_sort;
}

int OperationManager::rc_new_ispull_power() {
    EnsureLoaded();
    return Params().rc_new_ispull_power;
}

int OperationManager::rc_rhythm_type() {
    EnsureLoaded();
    return Params().rc_rhythm_type;
}

float OperationManager::rc_hit_rhythm_strength() {
    EnsureLoaded();
    return Params().rc_hit_rhythm_strength;
}

int OperationManager::rc_fail_no_reward() {
    EnsureLoaded();
    return Params().rc_fail_no_reward;
}

const std::string& OperationManager::rc_reward_vehicle_id() {
    EnsureLoaded();
    return Params().rc_reward_vehicle_id;
}

int OperationManager::rc_rhythm_interval() {
    EnsureLoaded();
    return Params().rc_rhythm_interval;
}

const std::string& OperationManager::rc_trap_first_show_level() {
    EnsureLoaded();
    return Params().rc_trap_first_show_level;
}

int OperationManager::rc_show_banner() {
    EnsureLoaded();
    return Params().rc_show_banner;
}

int OperationManager::rc_vehicle_speed() {
    // Between 10 and 500 by the check in Assign, so it is never zero or negative.
    EnsureLoaded();
    return Params().rc_vehicle_speed;
}

float OperationManager::rc_score_to_coin_ratio() {
    EnsureLoaded();
    return Params().rc_score_to_coin_ratio;
}

int OperationManager::rc_use_local_guide() {
    EnsureLoaded();
    return Params().rc_use_local_guide;
}

int OperationManager::rc_use_road_side() {
    EnsureLoaded();
    return Params().rc_use_road_side;
}

int OperationManager::rc_rhythm_infinite_interval() {
    EnsureLoaded();
    return Params().rc_rhythm_infinite_interval;
}

int OperationManager::rc_active_presentation_infinite_mode() {
    EnsureLoaded();
    return Params().rc_active_presentation_infinite_mode;
}

int OperationManager::rc_show_tube() {
    EnsureLoaded();
    return Params().rc_show_tube;
}

int OperationManager::rc_show_wireframe() {
    EnsureLoaded();
    return Params().rc_show_wireframe;
}

int OperationManager::rc_sign_lv_less_times() {
    EnsureLoaded();
    return Params().rc_sign_lv_less_times;
}

int OperationManager::rc_ad_newuser_intershow() {
    EnsureLoaded();
    return Params().rc_ad_newuser_intershow;
}

int OperationManager::rc_first_show_infinite() {
    EnsureLoaded();
    return Params().rc_first_show_infinite;
}

const std::string& OperationManager::rc_view_layout_type_enum() {
    EnsureLoaded();
    return Params().rc_view_layout_type_enum;
}

const std::string& OperationManager::rc_diff_changes_first_level() {
    EnsureLoaded();
    // The text is returned as received, since Assign does not check its format; a caller has to
    // cope with malformed steps.
    return Params().rc_diff_changes_first_level;
}

int OperationManager::rc_rate_level() {
    EnsureLoaded();
    return Params().rc_rate_level;
}

int OperationManager::rc_pupop_keyrewardview() {
    EnsureLoaded();
    // Either 0 or 1: any other number in the set was replaced by the default 0 in Assign.
    return Params().rc_pupop_keyrewardview;
}

}  // namespace TempoDrive
