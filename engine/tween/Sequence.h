#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// A timeline of tweens, intervals and callbacks that plays as one tween (delay, loops, time mode, target
// and callbacks as for any tween; its own ease is not used, each child keeps its own). Tweens added
// here stop playing on their own and follow the sequence; an endless child counts one loop. A child
// takes its start value when the sequence first reaches it, so appended moves chain from where the
// previous one ended. Callbacks fire when the play head passes their time, in time order (in both
// directions for a yoyo loop).
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    // After everything placed so far.
    std::shared_ptr<Sequence> Append(const TweenPtr& tween);
    // At the same time as the last tween placed.
    std::shared_ptr<Sequence> Join(const TweenPtr& tween);
    // At a given time from the start.
    std::shared_ptr<Sequence> Insert(float atSeconds, const TweenPtr& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float atSeconds, Callback callback);

protected:
    double LoopDuration() const override;
    void Render(int64_t loop, double pos, bool atEnd) override;
    void Rewind() override;
    void OnKilled() override;

private:
    Sequence();
    std::shared_ptr<Sequence> Self();
    bool Adopt(const TweenPtr& tween);
    void Place(double start, double span, TweenPtr tween, Callback callback);
    // Moves the play head inside the current loop, rendering children and firing callbacks on the way.
    void AdvanceTo(double local);

    struct Item {
        double start;
        double span;  // intervals only; a tween's span is read from it live
        TweenPtr tween;
        Callback callback;
    };
    std::vector<Item> m_items;  // by start time, in placing order for equal starts
    double m_lastStart = 0.0;
    int64_t m_lastLoop = -1;
    double m_head = -1.0;  // play head in the current loop; below 0 before the start
};

}  // namespace Engine
