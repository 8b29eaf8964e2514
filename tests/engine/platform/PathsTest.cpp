/*
 * Checks where the persistent data directory ends up for different environments, and how
 * directories are created. The environment and the settings of Paths belong to the whole process,
 * so EnvOverride and TearDown put them back, and each test works below a fresh temporary root.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using Engine::Paths;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for the scope of one test and restores it afterwards.
class EnvOverride {
public:
    // The old value is copied at once, because setenv may invalidate the pointer that getenv
    // returned. An empty optional means unset, which differs from set to an empty string.
    EnvOverride(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Not copied, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/paths-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override {
        Paths::SetPersistentDataPath("");
        Paths::SetApplicationName("TempoDrive");
        fs::remove_all(root);
    }
    std::string root;
};

TEST_F(PathsTest, PersistentDataPathFollowsEnvironmentAndOverride) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string override;
        std::string expected;  // below root
    };
    // The trailing slashes in the first and last rows must not show up in the result.
    const Case cases[] = {
        {"XDG_DATA_HOME", root + "/xdg/", "", "/xdg/TempoDrive"},
        {"HOME without XDG", std::nullopt, "", "/home/.local/share/TempoDrive"},
        {"relative XDG is ignored", std::string("relative/data"), "", "/home/.local/share/TempoDrive"},
        {"empty XDG is ignored", std::string(""), "", "/home/.local/share/TempoDrive"},
        {"override wins", root + "/xdg", root + "/chosen/dir/", "/chosen/dir"},
    };
    EnvOverride home("HOME", root + "/home");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        Paths::SetPersistentDataPath(c.override);
        const std::string& path = Paths::persistentDataPath();
        EXPECT_EQ(path, root + c.expected);
        EXPECT_TRUE(fs::is_directory(path)) << "created on first use";
    }
    // The last case left its override set, and that would win over XDG_DATA_HOME here.
    Paths::SetPersistentDataPath("");
    Paths::SetApplicationName("Other");
    EnvOverride xdg("XDG_DATA_HOME", root + "/xdg");
    EXPECT_EQ(Paths::persistentDataPath(), root + "/xdg/Other");
}

TEST_F(PathsTest, EnsureDirectoryCreatesParentsAndRefusesAFileInTheWay) {
    EXPECT_TRUE(Paths::EnsureDirectory(root + "/a/b/c"));
    EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
    EXPECT_TRUE(Paths::EnsureDirectory(root + "/a/b/c"));  // already there
    std::ofstream(root + "/file") << "x";
    EXPECT_FALSE(Paths::EnsureDirectory(root + "/file"));
    // Here the file stands in the place of a parent directory, not of the target itself.
    EXPECT_FALSE(Paths::EnsureDirectory(root + "/file/sub"));
    EXPECT_FALSE(Paths::EnsureDirectory(""));
}

}  // namespace
