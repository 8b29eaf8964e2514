#pragma once

namespace NimbusFramework {

// Remembers how to forget every singleton type that has been used, so a test case, or a second game in
// the same process (benchmark repetitions), starts from a process with no services.
class SingletonRegistry {
public:
    using ResetFn = void (*)();
    // Adds fn once; repeated registrations of the same function are ignored.
    static void Register(ResetFn fn);
    // Runs every registered reset (MonoSingleton<T> and Singleton<T> of every T used so far).
    static void ResetAll();
};

}  // namespace NimbusFramework
