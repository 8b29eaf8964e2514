// Latency of one persisted write as the player's data makes it: a BindValue<int> write is a set on the
// preference store followed by a flush to disk (one SQLite transaction).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/bind/BindValue.h"
#include "framework/save/SaveKit.h"

namespace {

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t index =
        std::min(samples.size() - 1, static_cast<size_t>(p * static_cast<double>(samples.size())));
    return samples[index];
}

void BM_BindValueIntWrite(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tempodrive-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::PreferenceStore::OpenInstance((dir / "prefs.sqlite").string());
    NimbusFramework::SaveKit::prefix = "TempoDrive_";
    {
        // A realistic store: a few hundred other entries beside the one written.
        for (int i = 0; i < 300; ++i)
            NimbusFramework::SaveKit::SetString("TempoDrive_Entry" + std::to_string(i), std::string(64, 'x'));
        NimbusFramework::SaveKit::Save();

        NimbusFramework::BindValue<int> coins("Coin", 0);
        std::vector<double> micros;
        micros.reserve(100000);
        int value = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            coins.setValue(++value);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        state.counters["p50_us"] = Percentile(micros, 0.50);
        state.counters["p99_us"] = Percentile(micros, 0.99);
        state.counters["max_us"] = Percentile(micros, 1.0);
    }
    Engine::PreferenceStore::CloseInstance();
    NimbusFramework::SaveKit::prefix.clear();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BindValueIntWrite)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
