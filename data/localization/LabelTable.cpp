/*
 * Gathers interface labels from JSON files into one map that is searched by key. Load collects the
 * file names, reads each file through the asset store and passes its text to Parse, which checks
 * the entries and adds the good ones. Parse never clears the map, so calls add up, while Load
 * starts from an empty one. Problems are collected as messages and logged at the end of Load, so a
 * bad file or entry does not stop the rest.
 */
#include "data/localization/LabelTable.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace TempoDrive {

const std::string& LabelTable::Entry::Text(LanguageType language) const {
    switch (language) {
        case LanguageType::ZH:
            return ZH;
        case LanguageType::TC:
            return TC;
        default:
            return EN;
    }
}

void LabelTable::Load() {
    // Without this, a second Load would report each key it already held as a duplicate and keep
    // the old text.
    m_entries.clear();
    // File names across all roots; each is then loaded by address so the first root holding it wins.
    std::set<std::string> names;
    for (const std::string& root : Engine::AssetStore::roots()) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(root) / kFolder;
        if (!std::filesystem::is_directory(folder, error))
            continue;
        // Directory order is unspecified; the sorted set makes the order of parsing, and so the
        // winner of a duplicate key, the same on each run.
        for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
            if (file.is_regular_file(error) && file.path().extension() == ".json")
                names.insert(file.path().filename().string());
        }
    }
    std::vector<std::string> errors;
    for (const std::string& name : names) {
        const std::string address = std::string(kFolder) + "/" + name;
        Engine::TextAsset* asset = Engine::AssetStore::Instance().LoadAsset<Engine::TextAsset>(address);
        if (!asset)
            continue;  // the store logged why
        Parse(address, asset->text(), errors);
        // Parse has copied the strings it keeps, so the asset can be let go here.
        Engine::AssetStore::Instance().Release(asset);
    }
    for (const std::string& error : errors)
        Engine::Log::Error(error);
}

void LabelTable::Parse(const std::string& fileName, const std::string& text,
                       std::vector<std::string>& errors) {
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        errors.push_back("界面文字表 " + fileName + ": 不是有效的 JSON 对象");
        return;
    }
    const auto labels = document.find("labels");
    if (labels == document.end() || !labels->is_object()) {
        errors.push_back("界面文字表 " + fileName + ": 缺少对象 \"labels\"");
        return;
    }
    for (const auto& [key, value] : labels->items()) {
        if (!IsLabelKey(key)) {
            errors.push_back("界面文字表 " + fileName + ": key \"" + key + "\" 应含有 \".\"");
            continue;
        }
        Entry entry;
        entry.file = fileName;
        bool complete = value.is_object();
        // These pointers lead into the local entry, so they are used up before it is moved into
        // the map.
        const std::pair<const char*, std::string*> languages[] = {
            {"ZH", &entry.ZH}, {"TC", &entry.TC}, {"EN", &entry.EN}};
        for (const auto& [language, target] : languages) {
            if (!complete)
                break;
            const auto it = value.find(language);
            if (it == value.end() || !it->is_string())
                complete = false;
            else
                *target = it->get<std::string>();
        }
        // An entry with ZH and TC but no EN stops at the third language and is dropped whole, so
        // stored entries have all three texts.
        if (!complete) {
            errors.push_back("界面文字表 " + fileName + ": \"" + key + "\" 应有字符串 ZH、TC 和 EN");
            continue;
        }
        // emplace leaves an existing key alone and returns its position, which gives the message
        // the earlier file. The local entry may be moved from either way, so it must not be read
        // after this.
        const auto [existing, added] = m_entries.emplace(key, std::move(entry));
        if (!added)
            errors.push_back("界面文字表 " + fileName + ": \"" + key + "\" 已在 " + existing->second.file +
                             " 中定义");
    }
}

// The pointer stays valid while Parse adds entries, since map nodes do not move, but not across a
// Load.
const LabelTable::Entry* LabelTable::Find(const std::string& key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace TempoDrive
