#pragma once

#include <cstdint>
#include <string>

namespace NimbusFramework {

// What a save entry holds; None when it is absent.
enum class SaveKind { None, Int, Float, String };

// A storage back end of the save kit: a per-application key-value store with integer, float and string
// entries and an explicit flush. Keys arrive complete (prefix already applied). Stored forms, which saved
// games depend on: integers, floats and strings as such; booleans as the integers 1 and 0 (true exactly
// when the entry is 1); records and lists as one JSON text.
class ISaveKit {
public:
    virtual ~ISaveKit() = default;

    virtual bool HasKey(const std::string& key) = 0;
    virtual SaveKind KindOf(const std::string& key) = 0;
    // The entry as text whatever its kind ("" when absent): what a backup of an unreadable entry keeps.
    virtual std::string GetText(const std::string& key) = 0;
    // Integers are 64-bit in the store; GetInt saturates a value outside the 32-bit range.
    virtual int64_t GetInt64(const std::string& key, int64_t defaultValue) = 0;
    virtual void SetInt64(const std::string& key, int64_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;

    // Records and lists through their JSON mapping, read and written with this back end's GetString and
    // SetString. Defined in framework/save/SaveKitJson.h (include it where records are stored). An empty
    // or absent entry yields defaultValue; a text that does not parse as T throws the JSON reader's error.
    template <class T>
    T GetObj(const std::string& key, const T& defaultValue);
    template <class T>
    void SetObj(const std::string& key, const T& value);

    virtual void DeleteKey(const std::string& key) = 0;
    // Removes every entry of the store, whatever its prefix.
    virtual void DeleteAll() = 0;
    // Writes pending changes to disk; false when the write failed (the store logs why).
    virtual bool Save() = 0;
};

}  // namespace NimbusFramework
