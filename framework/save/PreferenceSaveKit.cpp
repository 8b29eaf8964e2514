/*
 * Passes each save operation straight to the engine's preference store and keeps no data of its
 * own. The store's entry kinds are translated into SaveKind, and bools travel through the store's
 * integer calls as 1 or 0. Setters hand their value over at once, while writing it out is a
 * separate step that the caller asks for with Save.
 */
#include "framework/save/PreferenceSaveKit.h"

#include "engine/platform/PreferenceStore.h"

namespace NimbusFramework {

namespace {
Engine::PreferenceStore& Store() {
    return Engine::PreferenceStore::Instance();
}
}  // namespace

bool PreferenceSaveKit::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
SaveKind PreferenceSaveKit::KindOf(const std::string& key) {
    switch (Store().KindOf(key)) {
        case Engine::PreferenceStore::Kind::Int:
            return SaveKind::Int;
        case Engine::PreferenceStore::Kind::Float:
            return SaveKind::Float;
        case Engine::PreferenceStore::Kind::String:
            return SaveKind::String;
        // Leaves the switch for the shared return, which also covers a value outside the listed
        // kinds. With no default label, a compiler that checks enum switches can point out a kind
        // that is added to the store later.
        case Engine::PreferenceStore::Kind::None:
            break;
    }
    return SaveKind::None;
}
std::string PreferenceSaveKit::GetText(const std::string& key) {
    return Store().GetText(key);
}
int64_t PreferenceSaveKit::GetInt64(const std::string& key, int64_t defaultValue) {
    return Store().GetInt64(key, defaultValue);
}
void PreferenceSaveKit::SetInt64(const std::string& key, int64_t value) {
    Store().SetInt64(key, value);
}
std::string PreferenceSaveKit::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PreferenceSaveKit::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
int PreferenceSaveKit::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PreferenceSaveKit::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
float PreferenceSaveKit::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PreferenceSaveKit::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
bool PreferenceSaveKit::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as an integer too: true goes in as 1, comes back as 1 for an absent
    // entry and compares equal. An entry holding 2 reads as false even when defaultValue is true.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PreferenceSaveKit::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}
void PreferenceSaveKit::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PreferenceSaveKit::DeleteAll() {
    Store().DeleteAll();
}
bool PreferenceSaveKit::Save() {
    return Store().Save();
}

}  // namespace NimbusFramework
