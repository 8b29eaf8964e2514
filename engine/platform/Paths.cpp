#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    std::string applicationName = "TempoDrive";
    std::string explicitPath;  // empty: the default below
    std::string current;       // what persistentDataPath() last returned
    std::string ensured;       // the last path known to exist as a folder
};

State& S() {
    static State s;
    return s;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An environment value counts only when it is an absolute path (relative XDG values are ignored).
std::string AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/')
        return {};
    return v;
}

std::string HomeFolder() {
    std::string home = AbsoluteEnv("HOME");
    if (!home.empty())
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return {};
}

std::string DefaultPath(const std::string& app) {
    std::string base = AbsoluteEnv("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = HomeFolder();
        if (home.empty()) {
            std::error_code ec;
            home = std::filesystem::current_path(ec).string();
        }
        base = WithoutTrailingSlash(home) + "/.local/share";
    }
    return WithoutTrailingSlash(base) + "/" + app;
}

}  // namespace

const std::string& Paths::persistentDataPath() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Computed on every call so a changed environment or override is seen at once; the folder is only
    // created (one stat) when the path differs from the one already made.
    s.current = s.explicitPath.empty() ? DefaultPath(s.applicationName) : s.explicitPath;
    if (s.current != s.ensured) {
        if (EnsureDirectory(s.current))
            s.ensured = s.current;
        else
            Log::Error("Cannot create the persistent data folder " + s.current);
    }
    return s.current;
}

void Paths::SetPersistentDataPath(const std::string& path) {
    std::lock_guard lock(S().mutex);
    S().explicitPath = path.empty() ? std::string() : WithoutTrailingSlash(path);
}

void Paths::SetApplicationName(const std::string& name) {
    std::lock_guard lock(S().mutex);
    S().applicationName = name;
}

bool Paths::EnsureDirectory(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

}  // namespace Engine
