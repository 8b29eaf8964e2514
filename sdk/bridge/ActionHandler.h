#pragma once

#include <functional>
#include <utility>

namespace TempoDrive {

// A one-shot completion: ActionHandler<> without argument, ActionHandler<std::string> with one.
// Invoke(args..., true) runs the completion and drops it first, so the completion's own code and every
// later Invoke see an empty handler; this is what lets an answer and its time-out race for one caller.
template <class... T>
class ActionHandler {
public:
    using Action = std::function<void(T...)>;

    ActionHandler() = default;
    explicit ActionHandler(Action complete) : Complete(std::move(complete)) {}

    void Invoke(T... args, bool clear = true) {
        if (!Complete)
            return;
        if (clear) {
            Action run = std::move(Complete);
            Complete = nullptr;
            run(std::forward<T>(args)...);
        } else {
            Action run = Complete;
            run(std::forward<T>(args)...);
        }
    }
    void Clear() { Complete = nullptr; }
    bool HasComplete() const { return static_cast<bool>(Complete); }

    Action Complete;
};

}  // namespace TempoDrive
