#pragma once

#include <string>

#include "framework/save/ISaveKit.h"

namespace NimbusFramework {

// The one door to persistent storage: static forwarders to the back end (a PreferenceSaveKit). The facade
// never adds the prefix itself; bindable values put `prefix` in front of their key once, at construction.
class SaveKit {
public:
    // Put in front of every bindable value's key; the application root sets "TempoDrive_" at start-up.
    static inline std::string prefix;

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    // Stored as the integer 1 or 0; true exactly when the entry is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    // Defined in framework/save/SaveKitJson.h, with the record's to_json/from_json for
    // nlohmann::ordered_json in scope.
    template <class T>
    static T GetObj(const std::string& key, const T& defaultValue);
    template <class T>
    static void SetObj(const std::string& key, const T& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    // Copies the string entry under key to a backup key that is free (or already holds the same text),
    // flushes, and returns the backup key: key + ".unreadable", then key + ".unreadable.2", ...
    // Used when a stored text cannot be read, so it is kept for inspection instead of being overwritten.
    static std::string BackUpEntry(const std::string& key);

    // Test-only: prefix back to "".
    static void ResetForTests();

private:
    static ISaveKit& m_SaveKit();
};

}  // namespace NimbusFramework
