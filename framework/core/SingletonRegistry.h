#pragma once

namespace NimbusFramework {

// Remembers how to forget every singleton type that has been used, so tests can start each case from a
// process with no services. The game itself never resets a singleton.
class SingletonRegistry {
public:
    using ResetFn = void (*)();
    // Adds fn once; repeated registrations of the same function are ignored.
    static void Register(ResetFn fn);
    // Test-only: runs every registered reset (MonoSingleton<T> and Singleton<T> of every T used so far).
    static void ResetAllForTests();
};

}  // namespace NimbusFramework
