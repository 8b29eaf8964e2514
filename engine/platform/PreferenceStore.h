#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// The key-value preference store: string keys mapped to an integer, a float or a string, kept in one
// SQLite database. Set/Get/Delete work on memory; Save() writes every change since the last Save in
// one transaction (WAL journal), so a value whose Save returned survives a crash or kill.
// A key holds one kind at a time; Get of another kind returns the default. Integers are 64-bit on disk
// and in memory; GetInt of a value outside the 32-bit range returns it saturated (INT_MAX or INT_MIN).
class PreferenceStore {
public:
    // What a key holds; None when it is absent. Never renumber: the Int, Float and String values are the
    // kind column of the file.
    enum class Kind : int { None = 0, Int = 1, Float = 2, String = 3 };

    // The process-wide store at Paths::persistentDataPath() + "/prefs.sqlite", opened on first use.
    static PreferenceStore& Instance();
    // Opens (or reopens) the process-wide store on a given file; used at start-up and by tests.
    static void OpenInstance(const std::string& path);
    static void CloseInstance();

    explicit PreferenceStore(const std::string& path);
    ~PreferenceStore();

    bool HasKey(const std::string& key) const;
    Kind KindOf(const std::string& key) const;
    // The value as text whatever its kind (integers and floats as written), "" when absent.
    std::string GetText(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    int64_t GetInt64(const std::string& key, int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetInt64(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits pending changes; false (with a logged error) when the disk write failed.
    bool Save();

    const std::string& path() const;
    // False when the database could not be opened at all; the store then works in memory only.
    bool persistent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
