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
