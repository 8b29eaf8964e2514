#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace {

// The game saves after every single change, so one Set followed by Save is the unit that matters:
// one transaction with a WAL fsync (synchronous=FULL) on a real file.
void BM_PreferenceStoreSetAndSave(benchmark::State& state) {
    char tmpl[] = "/tmp/prefs-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    std::filesystem::path dir = tmpl;
    std::vector<double> micros;
    {
        Engine::PreferenceStore store((dir / "prefs.sqlite").string());
        if (!store.persistent()) {
            state.SkipWithError("store not persistent");
            return;
        }
        // A profile-sized store: a few hundred keys, some JSON-sized strings.
        for (int i = 0; i < 300; ++i)
            store.SetString("TempoDrive_key" + std::to_string(i),
                            std::string(static_cast<size_t>(i % 7) * 60, 'j'));
        store.Save();

        micros.reserve(static_cast<size_t>(state.max_iterations));
        int n = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            store.SetInt("TempoDrive_coin", ++n);
            bool ok = store.Save();
            auto t1 = std::chrono::steady_clock::now();
            if (!ok) {
                state.SkipWithError("Save failed");
                break;
            }
            double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            micros.push_back(us);
            state.SetIterationTime(us * 1e-6);
        }
    }
    std::filesystem::remove_all(dir);
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    auto pct = [&](double p) {
        return micros[std::min(micros.size() - 1, static_cast<size_t>(p * micros.size()))];
    };
    state.counters["p50_us"] = pct(0.50);
    state.counters["p99_us"] = pct(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_PreferenceStoreSetAndSave)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
