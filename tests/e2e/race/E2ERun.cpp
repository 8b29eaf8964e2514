/*
 * Launches the game as a child process, waits for it, and gathers its exit status, captured output
 * and parsed JSON report into a RunResult. The remaining helpers read such reports or work out an
 * expected score. Runs given the same TempDir share one data folder, so a later run starts from
 * what an earlier one saved.
 */
#include "tests/e2e/race/E2ERun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace E2E {

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TempDir::TempDir() {
    // The process id separates test processes and the counter separates objects within one, so
    // folders in use together do not collide.
    static std::atomic<int> counter{0};
    m_path = (std::filesystem::temp_directory_path() /
              ("tempodrive-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                 .string();
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path path = std::filesystem::path(m_path) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

RunResult Run(const TempDir& dir, const std::vector<std::string>& args, const std::string& reportName) {
    std::vector<std::string> argv = {TEMPODRIVE_EXE,   "--headless", "--data-dir",
                                     dir.File("data"), "--report",   dir.File(reportName)};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    // The pointers refer to the strings inside argv, so argv must not change between here and the
    // spawn.
    for (std::string& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);

    const std::string outPath = dir.File(reportName + ".out");
    const std::string errPath = dir.File(reportName + ".err");
    // A report left by an earlier run of the same name would otherwise pass for this run's if the
    // process ended without writing one.
    std::filesystem::remove(dir.File(reportName));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal gives -1, the same value that stays in place when the spawn
        // itself fails.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    const std::string report = ReadAll(dir.File(reportName));
    // Malformed text gives a discarded json value instead of an exception; a missing or empty file
    // leaves the report null.
    if (!report.empty())
        result.report = nlohmann::json::parse(report, nullptr, false);
    return result;
}

std::vector<std::string> States(const nlohmann::json& race) {
    std::vector<std::string> names;
    for (const auto& s : race.at("states"))
        names.push_back(s.at("state").get<std::string>());
    return names;
}

int ViewCount(const nlohmann::json& race, const std::string& view) {
    int n = 0;
    for (const auto& v : race.at("views"))
        n += v.at("view").get<std::string>() == view;
    return n;
}

std::vector<std::string> UnexpectedErrors(const nlohmann::json& report) {
    std::vector<std::string> out;
    for (const auto& line : report.at("errorLines")) {
        const std::string text = line.get<std::string>();
        // The prefix must open the line (position 0); the same words further in do not excuse it.
        const bool known =
            (text.find("AssetStore: no ") == 0 &&
             (text.find("/Tag.txt'") != std::string::npos || text.find("no AudioClip") != std::string::npos ||
              text.find("no Sprite") != std::string::npos)) ||
            text.find("音频不存在") == 0;
        if (!known)
            out.push_back(text);
    }
    return out;
}

int StreakScore(int n) {
    int score = 0;
    // The cap is reached at k = 19 (8 + 38 = 46); n = 3 gives 10 + 12 + 14 = 36.
    for (int k = 1; k <= n; ++k)
        score += std::min(8 + 2 * k, 46);
    return score;
}

}  // namespace E2E
