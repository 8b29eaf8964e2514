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
    static SaveKind KindOf(const std::string& key);
    // The entry as text whatever its kind; "" when absent.
    static std::string GetText(const std::string& key);
    // Integers are 64-bit in the store; GetInt saturates one outside the 32-bit range.
    static int64_t GetInt64(const std::string& key, int64_t defaultValue = 0);
    static void SetInt64(const std::string& key, int64_t value);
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
    // Writes every pending change in one transaction; inside a SaveBatch it only marks the batch as
    // having something to write and returns true.
    static bool Save();

    // Copies the entry under key (as text, whatever its kind) to a backup key that is free (or already
    // holds the same text), flushes, and returns the backup key: key + ".unreadable", then
    // key + ".unreadable.2", ... Used when a stored entry cannot be read as what it should be, so it is
    // kept for inspection instead of being overwritten.
    static std::string BackUpEntry(const std::string& key);

    // Test-only: prefix back to "" and no batch open.
    static void ResetForTests();

private:
    friend class SaveBatch;
    static void BeginBatch();
    // Closes one level; the outermost writes what the batch deferred.
    static bool EndBatch();
    static int batchDepth() { return s_batchDepth; }

    static ISaveKit& m_SaveKit();

    static inline int s_batchDepth = 0;
    static inline bool s_batchPending = false;
};

}  // namespace NimbusFramework
