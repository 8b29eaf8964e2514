#pragma once

#include "framework/save/ISaveKit.h"

namespace NimbusFramework {

// The save kit's back end over the engine's preference store (Engine::PreferenceStore::Instance(), looked
// up on every call so a reopened store is picked up).
class PreferenceSaveKit : public ISaveKit {
public:
    bool HasKey(const std::string& key) override;
    SaveKind KindOf(const std::string& key) override;
    std::string GetText(const std::string& key) override;
    int64_t GetInt64(const std::string& key, int64_t defaultValue) override;
    void SetInt64(const std::string& key, int64_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;
};

}  // namespace NimbusFramework
