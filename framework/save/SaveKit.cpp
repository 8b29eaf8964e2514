#include "framework/save/SaveKit.h"

#include <memory>

#include "framework/save/PreferenceSaveKit.h"

namespace NimbusFramework {

ISaveKit& SaveKit::m_SaveKit() {
    static const std::unique_ptr<ISaveKit> backEnd = std::make_unique<PreferenceSaveKit>();
    return *backEnd;
}

bool SaveKit::HasKey(const std::string& key) {
    return m_SaveKit().HasKey(key);
}
std::string SaveKit::GetString(const std::string& key, const std::string& defaultValue) {
    return m_SaveKit().GetString(key, defaultValue);
}
void SaveKit::SetString(const std::string& key, const std::string& value) {
    m_SaveKit().SetString(key, value);
}
int SaveKit::GetInt(const std::string& key, int defaultValue) {
    return m_SaveKit().GetInt(key, defaultValue);
}
void SaveKit::SetInt(const std::string& key, int value) {
    m_SaveKit().SetInt(key, value);
}
float SaveKit::GetFloat(const std::string& key, float defaultValue) {
    return m_SaveKit().GetFloat(key, defaultValue);
}
void SaveKit::SetFloat(const std::string& key, float value) {
    m_SaveKit().SetFloat(key, value);
}
bool SaveKit::GetBool(const std::string& key, bool defaultValue) {
    return m_SaveKit().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SaveKit::SetBool(const std::string& key, bool value) {
    m_SaveKit().SetInt(key, value ? 1 : 0);
}
void SaveKit::DeleteKey(const std::string& key) {
    m_SaveKit().DeleteKey(key);
}
void SaveKit::DeleteAll() {
    m_SaveKit().DeleteAll();
}
bool SaveKit::Save() {
    return m_SaveKit().Save();
}

std::string SaveKit::BackUpEntry(const std::string& key) {
    const std::string text = GetString(key, "");
    std::string backupKey = key + ".unreadable";
    for (int n = 2; HasKey(backupKey) && GetString(backupKey, "") != text; ++n)
        backupKey = key + ".unreadable." + std::to_string(n);
    SetString(backupKey, text);
    Save();
    return backupKey;
}

void SaveKit::ResetForTests() {
    prefix.clear();
}

}  // namespace NimbusFramework
