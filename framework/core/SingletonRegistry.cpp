/*
 * Keeps one process-wide list of reset functions, unique by address and run in the order they were
 * first registered; running them leaves the list itself intact.
 */
#include "framework/core/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace NimbusFramework {

namespace {
std::vector<SingletonRegistry::ResetFn>& Resets() {
    static std::vector<SingletonRegistry::ResetFn> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::Register(ResetFn fn) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), fn) == resets.end())
        resets.push_back(fn);
}

void SingletonRegistry::ResetAll() {
    for (ResetFn fn : Resets())
        fn();
}

}  // namespace NimbusFramework
