#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace Engine {
namespace {

// Stored in the kind column; never renumber (existing files depend on it).
using Kind = PreferenceStore::Kind;

struct Value {
    Kind kind = Kind::Int;
    int64_t i = 0;
    float f = 0.0f;
    std::string s;
};

// Waiting for another connection's lock, in milliseconds; a second process on the same file is rare and a
// longer stall would freeze the frame that saves.
constexpr int kBusyTimeoutMs = 1000;

bool FileExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Renames without ever replacing an existing file; false (errno set) when `to` exists or the rename fails.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link refuses an existing target just the same.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

std::unique_ptr<PreferenceStore>& InstanceSlot() {
    static std::unique_ptr<PreferenceStore> instance;
    return instance;
}

}  // namespace

struct PreferenceStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> dirty;  // keys changed or deleted since the last successful Save
    bool clearAll = false;                  // DeleteAll since the last successful Save

    enum class OpenResult { Ok, Unusable, Unavailable };

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool Exec(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    bool ExecText(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    void Close(bool keepFileUntouched) {
        for (sqlite3_stmt** st : {&begin, &commit, &rollback, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db) {
            // A file about to be moved aside must keep its bytes: no checkpoint of its log into it.
            if (keepFileUntouched)
                sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    // Reads the file into `values` and prepares it for writing. Unusable: the file is damaged or not ours
    // (move it aside); Unavailable: it cannot be used now (locked, read-only, no room), so leave it be.
    OpenResult Open(std::string& why) {
        values.clear();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            why = Error();
            // The file is there but cannot be opened at all: unreadable.
            return FileExists(path) ? OpenResult::Unusable : OpenResult::Unavailable;
        }
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        auto failure = [&](int rc) {
            why = Error();
            return (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_NOMEM) ? OpenResult::Unavailable
                                                                                    : OpenResult::Unusable;
        };

        // Reading: anything failing here means the file's content is bad.
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK)
            return failure(rc);
        rc = sqlite3_step(st);
        const unsigned char* first = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        std::string check = first ? reinterpret_cast<const char*>(first) : "";
        if (size_t cut = check.find('\n'); cut != std::string::npos)
            check = check.substr(0, cut) + " ...";  // the first finding is enough for the log
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW)
            return failure(rc);
        if (check != "ok") {
            why = "integrity check failed: " + check;
            return OpenResult::Unusable;
        }

        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'",
                                -1, &st, nullptr);
        bool hasTable = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1;
        sqlite3_finalize(st);
        if (rc != SQLITE_OK)
            return failure(rc);
        if (hasTable) {
            rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
            if (rc != SQLITE_OK)
                return failure(rc);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                if (!k)
                    continue;
                std::string key(k, sqlite3_column_bytes(st, 0));
                Value v;
                switch (static_cast<Kind>(sqlite3_column_int(st, 1))) {
                    case Kind::Int:
                        v.kind = Kind::Int;
                        v.i = sqlite3_column_int64(st, 2);
                        break;
                    case Kind::Float:
                        v.kind = Kind::Float;
                        v.f = static_cast<float>(sqlite3_column_double(st, 2));
                        break;
                    case Kind::String: {
                        v.kind = Kind::String;
                        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                        if (t)
                            v.s.assign(t, sqlite3_column_bytes(st, 2));
                        break;
                    }
                    default:
                        Log::Warning("Preference '" + key + "' has an unknown kind and is ignored");
                        continue;
                }
                values[std::move(key)] = std::move(v);
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                values.clear();
                return failure(rc);
            }
        }

        // Writing set-up: failures here say nothing about the file's content.
        //
        // WAL with synchronous=FULL: every commit fsyncs the log before Save returns, so a value whose
        // Save returned survives power loss and an OS crash, not only a killed process (for which NORMAL
        // would do). The game saves after every single change, and the extra fsync costs a fraction of a
        // millisecond per Save on local storage (see the preference store benchmark).
        auto setupFailure = [&]() {
            why = Error();
            return OpenResult::Unavailable;
        };
        st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &st, nullptr) != SQLITE_OK)
            return setupFailure();
        const unsigned char* journal = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        std::string mode = journal ? reinterpret_cast<const char*>(journal) : "";
        sqlite3_finalize(st);
        if (mode != "wal") {
            why = "cannot switch to the WAL journal (" + Error() + ")";
            return OpenResult::Unavailable;
        }
        if (!ExecText("PRAGMA synchronous=FULL") ||
            !ExecText(
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                "value)"))
            return setupFailure();
        struct {
            sqlite3_stmt** st;
            const char* sql;
        } statements[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&upsert, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
            {&removeAll, "DELETE FROM prefs"},
        };
        for (auto& s : statements)
            if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr) != SQLITE_OK)
                return setupFailure();
        return OpenResult::Ok;
    }

    // Moves a damaged file (and its log) to <path>.corrupt-<n>, never replacing an earlier one.
    bool MoveAside(std::string& aside) {
        for (int n = 1; n < 10000; ++n) {
            aside = path + ".corrupt-" + std::to_string(n);
            if (FileExists(aside) || FileExists(aside + "-wal") || FileExists(aside + "-shm"))
                continue;
            if (!RenameNoReplace(path, aside)) {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            // A log left beside a new empty file would be replayed into it, so it must go with the file.
            for (const char* suffix : {"-wal", "-shm"}) {
                std::string from = path + suffix;
                if (FileExists(from) && !RenameNoReplace(from, aside + suffix))
                    return false;
            }
            return true;
        }
        errno = EEXIST;
        return false;
    }

    void OpenOrRecover() {
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty())
            Paths::EnsureDirectory(parent.string());

        std::string why;
        OpenResult r = Open(why);
        if (r == OpenResult::Unusable && !IsRegularFile(path))
            r = OpenResult::Unavailable;  // a folder or device in the way is nothing to move aside
        if (r == OpenResult::Unusable) {
            Close(true);
            values.clear();
            std::string aside;
            if (!MoveAside(aside)) {
                Log::Error("Preference store " + path + " is unreadable (" + why +
                           ") and could not be moved aside (" + std::strerror(errno) +
                           "); preferences are kept in memory only");
                return;
            }
            Log::Error("Preference store " + path + " is unreadable (" + why + "); it was moved to " + aside +
                       " and an empty store was started");
            r = Open(why);
        }
        if (r != OpenResult::Ok) {
            Close(false);
            Log::Error("Preference store " + path + " cannot be used (" + why +
                       "); preferences are kept in memory only");
        }
    }

    bool Bind(const std::string& key, const Value& v) {
        sqlite3_stmt* st = upsert;
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, static_cast<int>(v.kind));
        switch (v.kind) {
            case Kind::Int:
                sqlite3_bind_int64(st, 3, v.i);
                break;
            case Kind::None:
                break;
            case Kind::Float:
                sqlite3_bind_double(st, 3, v.f);
                break;
            case Kind::String:
                sqlite3_bind_text(st, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
                break;
        }
        bool ok = Exec(st);
        sqlite3_clear_bindings(st);
        return ok;
    }

    // One transaction for every pending change; on failure `error` holds SQLite's reason.
    bool Write(std::string& error) {
        if (!Exec(begin)) {
            error = Error();
            return false;
        }
        bool ok = !clearAll || Exec(removeAll);
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
            auto v = values.find(*it);
            if (v != values.end()) {
                ok = Bind(*it, v->second);
            } else {
                sqlite3_bind_text(remove, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
                ok = Exec(remove);
                sqlite3_clear_bindings(remove);
            }
        }
        if (ok && Exec(commit))
            return true;
        error = Error();
        if (!sqlite3_get_autocommit(db))
            Exec(rollback);
        return false;
    }

    const Value* Find(const std::string& key, Kind kind) const {
        auto it = values.find(key);
        return it != values.end() && it->second.kind == kind ? &it->second : nullptr;
    }

    void Set(const std::string& key, Value v) {
        values[key] = std::move(v);
        dirty.insert(key);
    }
};

PreferenceStore& PreferenceStore::Instance() {
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<PreferenceStore>(Paths::persistentDataPath() + "/prefs.sqlite");
    return *slot;
}

void PreferenceStore::OpenInstance(const std::string& path) {
    auto& slot = InstanceSlot();
    slot.reset();  // the old store saves and closes before the new one opens (it may be the same file)
    slot = std::make_unique<PreferenceStore>(path);
}

void PreferenceStore::CloseInstance() {
    InstanceSlot().reset();
}

PreferenceStore::PreferenceStore(const std::string& path) : m_impl(std::make_unique<Impl>()) {
    m_impl->path = path;
    m_impl->OpenOrRecover();
}

PreferenceStore::~PreferenceStore() {
    // Changes made since the last Save are not dropped on a normal close.
    if (m_impl->db && (!m_impl->dirty.empty() || m_impl->clearAll))
        Save();
    m_impl->Close(false);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return m_impl->values.count(key) != 0;
}

PreferenceStore::Kind PreferenceStore::KindOf(const std::string& key) const {
    auto it = m_impl->values.find(key);
    return it == m_impl->values.end() ? Kind::None : it->second.kind;
}

std::string PreferenceStore::GetText(const std::string& key) const {
    auto it = m_impl->values.find(key);
    if (it == m_impl->values.end())
        return {};
    const Value& v = it->second;
    switch (v.kind) {
        case Kind::Int:
            return std::to_string(v.i);
        case Kind::Float: {
            char text[32];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v.f));
            return text;
        }
        case Kind::String:
            return v.s;
        case Kind::None:
            break;
    }
    return {};
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const Value* v = m_impl->Find(key, Kind::Int);
    if (!v)
        return defaultValue;
    return static_cast<int>(std::clamp<int64_t>(v->i, INT_MIN, INT_MAX));
}

int64_t PreferenceStore::GetInt64(const std::string& key, int64_t defaultValue) const {
    const Value* v = m_impl->Find(key, Kind::Int);
    return v ? v->i : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const Value* v = m_impl->Find(key, Kind::Float);
    return v ? v->f : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* v = m_impl->Find(key, Kind::String);
    return v ? v->s : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    m_impl->Set(key, std::move(v));
}

void PreferenceStore::SetInt64(const std::string& key, int64_t value) {
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    m_impl->Set(key, std::move(v));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Value v;
    v.kind = Kind::Float;
    v.f = value;
    m_impl->Set(key, std::move(v));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Value v;
    v.kind = Kind::String;
    v.s = value;
    m_impl->Set(key, std::move(v));
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (m_impl->values.erase(key) != 0)
        m_impl->dirty.insert(key);
}

void PreferenceStore::DeleteAll() {
    m_impl->values.clear();
    m_impl->dirty.clear();
    m_impl->clearAll = true;
}

bool PreferenceStore::Save() {
    Impl& d = *m_impl;
    if (d.dirty.empty() && !d.clearAll)
        return true;
    if (!d.db) {
        Log::Error("Preferences could not be saved: the store " + d.path + " is not open");
        return false;
    }
    std::string error;
    if (!d.Write(error)) {
        // The transaction was rolled back; the changes stay pending for the next Save.
        Log::Error("Preferences could not be saved to " + d.path + ": " + error);
        return false;
    }
    d.dirty.clear();
    d.clearAll = false;
    return true;
}

const std::string& PreferenceStore::path() const {
    return m_impl->path;
}

bool PreferenceStore::persistent() const {
    return m_impl->db != nullptr;
}

}  // namespace Engine
