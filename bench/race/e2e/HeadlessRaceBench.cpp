// Whole headless runs of the game binary, each a child process in a data folder of its own:
//   BM_HeadlessRace      the longest song played through with autoplay; song seconds per wall second
//   BM_StartupToReady    process start to the lobby's ready state
//   BM_HeadlessRacePeakMemory  the largest resident set of such a race (getrusage of the child)
//   BM_InfiniteRunPeakMemory   the largest resident set of an endless autoplayed run of N minutes of
//                              clock time (flat after the first song when nothing grows with the run)
// The binary is build/app/tempodrive beside this benchmark's build folder, or TEMPODRIVE_EXE.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

// The longest song in the catalogue (ID region, about 132 s), and the longest race (HOT03: a 128 s song
// with the longest lead-in and ending, 134 s of clock).
constexpr const char* kLongestSong = "IDS02";
constexpr const char* kLongestRace = "HOT03";

std::string GameBinary() {
    if (const char* env = std::getenv("TEMPODRIVE_EXE"))
        return env;
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "app" / "tempodrive").string();
}

struct ChildRun {
    bool ok = false;
    double wallSeconds = 0.0;
    long maxRssKb = 0;
    nlohmann::json report;
};

ChildRun RunGame(const std::vector<std::string>& extra) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tempodrive-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"ready.json", R"({"actions": [{"state": "GameReadyState", "quit": true}]})"}})
        std::ofstream(dir / name) << text;

    std::vector<std::string> argv = {GameBinary(), "--headless",
                                     "--data-dir", (dir / "data").string(),
                                     "--report",   (dir / "report.json").string()};
    for (std::string a : extra) {
        if (a == "@ready")
            a = (dir / "ready.json").string();
        argv.push_back(a);
    }
    std::vector<char*> cargs;
    for (auto& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.maxRssKb = usage.ru_maxrss;
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(dir / "report.json");
    std::stringstream text;
    text << in.rdbuf();
    run.report = nlohmann::json::parse(text.str(), nullptr, false);
    std::filesystem::remove_all(dir);
    return run;
}

std::vector<std::string> RaceArgs(const char* song) {
    return {"--autoplay", "--song", song, "--races", "1", "--max-seconds", "600"};
}

// Song seconds and clock seconds played per wall second, start-up included.
void BM_HeadlessRace(benchmark::State& state, const char* song) {
    double songSeconds = 0.0, clockSeconds = 0.0, wall = 0.0;
    for (auto _ : state) {
        const ChildRun run = RunGame(RaceArgs(song));
        if (!run.ok || !run.report.is_object()) {
            state.SkipWithError("the headless race did not finish");
            return;
        }
        songSeconds += run.report["races"][0]["songSeconds"].get<double>();
        clockSeconds += run.report["seconds"].get<double>();
        wall += run.wallSeconds;
    }
    state.counters["songSecondsPerWallSecond"] = songSeconds / wall;
    state.counters["clockSecondsPerWallSecond"] = clockSeconds / wall;
}
BENCHMARK_CAPTURE(BM_HeadlessRace, longestSong, kLongestSong)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HeadlessRace, longestRace, kLongestRace)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartupToReady(benchmark::State& state) {
    double inProcess = 0.0;
    for (auto _ : state) {
        const ChildRun run = RunGame({"--script", "@ready"});
        if (!run.ok || !run.report.is_object()) {
            state.SkipWithError("the run did not reach the ready state");
            return;
        }
        inProcess += run.report["timing"]["readyWallSeconds"].get<double>();
    }
    // Seconds from the game's own start to the ready state (the iteration time adds process start-up).
    state.counters["readySeconds"] = inProcess / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupToReady)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadlessRacePeakMemory(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunGame(RaceArgs(kLongestSong));
        if (!run.ok) {
            state.SkipWithError("the headless race did not finish");
            return;
        }
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peakMB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_HeadlessRacePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: minutes of clock time.
void BM_InfiniteRunPeakMemory(benchmark::State& state) {
    const std::string seconds = std::to_string(state.range(0) * 60);
    long peak = 0;
    for (auto _ : state) {
        const ChildRun run = RunGame({"--autoplay", "--mode", "infinite", "--max-seconds", seconds});
        if (!run.ok) {
            state.SkipWithError("the endless run did not end at its limit");
            return;
        }
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peakMB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_InfiniteRunPeakMemory)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
