#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/LogCapture.h"

using Engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparing damaged copies; a file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Asks the file through a connection of its own and returns the first column of the first row.
// Failures come back as text too, so they simply fail the comparison with the expected answer. The
// open flags leave out SQLITE_OPEN_CREATE, so a missing file is an error and not a new empty
// database.
std::string Pragma(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        result = "cannot prepare";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            result = sqlite3_step(st) == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                         : sqlite3_errmsg(db);
        }
        // The text from sqlite3_column_text lives only as long as the statement's row, so result
        // has its copy before this. The statement must be finalized before sqlite3_close, which
        // refuses to close while one is open.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/prefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        // The shared instance outlives a test body, so it has to let go of its file before the
        // directory is removed.
        PreferenceStore::CloseInstance();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string file;
};

TEST_F(PreferenceStoreTest, KindsDefaultsAndDeletes) {
    PreferenceStore store(file);
    ASSERT_TRUE(store.persistent());
    store.SetInt("i", -7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");

    // One row per key, with what each of the three readers must return for it; just one column can
    // differ from the defaults.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Reading another kind than the stored one yields the caller's default (here 99 / 9.5 / "d").
    for (const Case& c : {Case{"i", -7, 9.5f, "d"}, Case{"f", 99, 2.5f, "d"}, Case{"s", 99, 9.5f, "text"},
                          Case{"absent", 99, 9.5f, "d"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, 99), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, 9.5f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "d"), c.asString);
        EXPECT_EQ(store.HasKey(c.key), std::string(c.key) != "absent");
    }

    store.SetString("i", "now a string");  // a key holds one kind at a time
    EXPECT_EQ(store.GetInt("i", 99), 99);
    EXPECT_EQ(store.GetString("i"), "now a string");

    store.DeleteKey("f");
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_EQ(store.GetFloat("f", 1.25f), 1.25f);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopen) {
    static const char kAwkward[] = "it's \"quoted\"; DROP TABLE prefs; --\n\xe4\xb8\xad\0tail";
    const std::string awkward(kAwkward, sizeof kAwkward - 1);  // the NUL inside counts, the final one not
    {
        PreferenceStore store(file);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetString("awkward", awkward);
        store.SetString("", "empty key");
        store.SetString("gone", "x");
        store.SetInt64("wide", 99999999999);
        ASSERT_TRUE(store.Save());
        // Both keys are already on disk, so the second Save has to carry a removal and a changed
        // value, not just new keys.
        store.DeleteKey("gone");
        store.SetInt("max", 5);
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 1);  // a normal close still writes what is pending
    }
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("min"), INT_MIN);
        EXPECT_EQ(store.GetInt("max"), 5);
        EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
        EXPECT_EQ(store.GetString("awkward"), awkward);
        EXPECT_EQ(store.GetString(""), "empty key");
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetInt("unsaved"), 1);
        // 64-bit on disk; the 32-bit reader saturates instead of truncating.
        EXPECT_EQ(store.GetInt64("wide"), 99999999999);
        // 99999999999 is above INT_MAX (2147483647), so the 32-bit reader returns that limit.
        EXPECT_EQ(store.GetInt("wide"), INT_MAX);
        EXPECT_EQ(store.GetText("wide"), "99999999999");
        EXPECT_EQ(store.KindOf("wide"), PreferenceStore::Kind::Int);
        EXPECT_EQ(store.KindOf("awkward"), PreferenceStore::Kind::String);
        EXPECT_EQ(store.KindOf("gone"), PreferenceStore::Kind::None);

        // Deleting all and then setting a key go into the same Save; their order must hold, so
        // that the old keys vanish and "after" stays.
        store.DeleteAll();
        store.SetInt("after", 3);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore::OpenInstance(file);
    PreferenceStore& store = PreferenceStore::Instance();
    EXPECT_EQ(store.path(), file);
    EXPECT_FALSE(store.HasKey("min"));
    EXPECT_EQ(store.GetInt("after"), 3);
    // WAL mode is recorded in the database file itself, so a separate connection sees it as well.
    EXPECT_EQ(Pragma(file, "PRAGMA journal_mode"), "wal");
}

// While another connection holds the write lock, Save fails with a logged error and keeps its changes,
// which the next Save writes.
TEST_F(PreferenceStoreTest, FailedSaveIsReportedAndRetried) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
    // store's Save is sure to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("a", 2);
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("Preferences could not be saved"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save());
    // Read through a second store, because the first would answer 2 from its own pending changes
    // even if nothing had been written.
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 2);
}

// Builds a table of 300 rows with 200 characters each, far more than one page, then overwrites
// bytes 4104 to 4695. The start of the file stays intact, so it still looks like a database and
// the damage shows only when the data is read. Returns the bytes and removes the scratch file.
std::string DamagedDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO prefs SELECT 'k' || i, 3, printf('%.200c', 'v') FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadFile(path);
    for (size_t i = 4096 + 8; i < 4096 + 600 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);  // the header and cells of page 2
    fs::remove(path);
    return bytes;
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndAnEmptyStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"not a database", std::string("this is no database, just a text file\n") + std::string(5000, 'x')},
        {"damaged pages", DamagedDatabase((dir / "scratch.sqlite").string())},
        {"another program's table", {}},
    };
    {
        // The table has the expected name but other columns: a healthy database that the store
        // still cannot use. Its bytes fill the case left empty above.
        sqlite3* db = nullptr;
        std::string p = (dir / "foreign.sqlite").string();
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'00');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        cases[2].bytes = ReadFile(p);
    }

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        WriteFile(file, c.bytes);
        // Capturing starts before the store is opened, since opening is what finds the bad file
        // and logs the error.
        TestSupport::LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.HasKey("k1"));
            EXPECT_FALSE(store.HasKey("a"));
            // The value differs per round, so the check after the reopen cannot be met by an
            // earlier round's data.
            store.SetInt("fresh", n);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("moved to " + file + ".corrupt-" + std::to_string(n)));
        // Earlier copies are never overwritten: each case lands in the next free name.
        fs::path aside = file + ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), c.bytes);
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), n);
        EXPECT_EQ(Pragma(file, "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(ReadFile(file + ".corrupt-1"), cases[0].bytes);
}

// A child process saves in a loop and reports each Save that returned through a pipe; it is killed at a
// random moment. Every reported value must be there afterwards, in a database that passes integrity_check.
TEST_F(PreferenceStoreTest, KilledWriterLosesNoReportedSave) {
    constexpr int kTrials = 200;
    // A fixed seed repeats the same sequence of kill delays; the exact moment within a Save still
    // varies with the machine.
    Engine::Random::Seed(20240611);
    // Kept across trials, so a later kill that damages an older value is noticed too.
    std::map<std::string, int> confirmed;  // key -> value, for every reported Save of every trial
    int lastCounter = -1;
    int totalSaves = 0;

    for (int trial = 0; trial < kTrials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // No store is open in the parent at this point, as its own lives only to the end of each
        // round. That matters because an SQLite connection must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PreferenceStore store(file);
            // The child leaves through _exit, which skips destructors and the test framework's own
            // shutdown. The codes 2, 3 and 4 tell a failed open, Save and report apart in the
            // parent's message.
            if (!store.persistent())
                _exit(2);
            int counter = store.GetInt("counter", -1);
            for (int i = 0;; ++i) {
                ++counter;
                // A new key for every save, so each one leaves its own trace; the counter is
                // overwritten each time and the note varies from 0 to 980 bytes to change the
                // amount written.
                store.SetInt("t" + std::to_string(trial) + "_" + std::to_string(i), counter);
                store.SetInt("counter", counter);
                store.SetString("note", std::string(static_cast<size_t>(i % 50) * 20, 'n'));
                if (!store.Save())
                    _exit(3);
                int report[2] = {i, counter};
                // Sent only after Save has returned, so a report stands for a finished save. A
                // write this small to a pipe is atomic, so the kill cannot leave half a report.
                if (write(fds[1], report, sizeof report) != sizeof report)
                    _exit(4);
            }
        }
        // With the parent's write end still open, the draining loop below would wait forever
        // instead of seeing the end of the pipe.
        close(fds[1]);
        int report[2];
        // Works on whatever report holds at the time, so it must follow each successful read
        // directly.
        auto record = [&] {
            confirmed["t" + std::to_string(trial) + "_" + std::to_string(report[0])] = report[1];
            lastCounter = report[1];
            ++totalSaves;
        };
        // The kill lands after the first reported save however slow the machine is, so every trial
        // tests a store that a killed writer has already changed.
        bool firstSaved = read(fds[0], report, sizeof report) == sizeof report;
        if (firstSaved)
            record();
        std::this_thread::sleep_for(std::chrono::microseconds(Engine::Random::Range(0, 20000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(firstSaved && WIFSIGNALED(status))
            << "the writer stopped by itself with status " << WEXITSTATUS(status);

        // Reports sent before the kill may still sit in the pipe; those saves count as confirmed
        // too.
        while (read(fds[0], report, sizeof report) == sizeof report)
            record();
        close(fds[0]);

        ASSERT_EQ(Pragma(file, "PRAGMA integrity_check"), "ok") << "trial " << trial;
        PreferenceStore store(file);
        ASSERT_TRUE(store.persistent());
        // At least, not equal: if save 42 finished and the kill came before its report, the parent
        // knows of 41 while the file holds 42.
        EXPECT_GE(store.GetInt("counter", -1), lastCounter) << "trial " << trial;
        int missing = 0;
        // Counters start at 0, so the default of -1 cannot pass for a stored value.
        for (auto& [key, value] : confirmed)
            if (store.GetInt(key, -1) != value)
                ++missing;
        ASSERT_EQ(missing, 0) << "trial " << trial;
        lastCounter = store.GetInt("counter", -1);  // the next writer continues from what is stored
    }
    std::printf("[ durability ] %d killed writers, %d reported saves, all present\n", kTrials, totalSaves);
    RecordProperty("killed_writers", kTrials);
    RecordProperty("reported_saves", totalSaves);
}

}  // namespace
