/*
 * Plays child tweens, gaps and callbacks from one list sorted by start time. Adding a tween takes
 * it away from the manager and gives it a place in the list; Render then finishes the loops
 * already passed and moves the play head, and AdvanceTo hands the elapsed time to the children it
 * crosses. The kill flag is checked again between items, because a callback may end the sequence
 * midway.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence::Sequence() : Tween(0.0f) {}

std::shared_ptr<Sequence> Sequence::Create() {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Sequence> s(new Sequence());
    TweenManager::Add(s);
    return s;
}

std::shared_ptr<Sequence> Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

// When a tween is refused the timeline stays as it was, and the calling method still returns the
// sequence for chaining.
bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween) {
        Log::Warning("Sequence: a null tween was not added");
        return false;
    }
    if (tween.get() == this || tween->m_nested || tween->m_killed) {
        Log::Warning("Sequence: a tween that is killed or already in a sequence was not added");
        return false;
    }
    tween->m_nested = true;
    tween->m_elapsed = 0.0;
    TweenManager::Remove(tween.get());
    return true;
}

void Sequence::Place(double start, double span, TweenPtr tween, Callback callback) {
    start = std::max(0.0, start);
    // Searching past equal starts keeps placing order: a callback added at 2 s follows a tween
    // already starting at 2 s.
    auto pos = std::upper_bound(m_items.begin(), m_items.end(), start,
                                [](double s, const Item& i) { return s < i.start; });
    m_items.insert(pos, Item{start, span, std::move(tween), std::move(callback)});
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween)) {
        // Taken before placing, while it is still the old end: after a 1 s tween, a 2 s one starts
        // at 1 and the total becomes 3.
        m_lastStart = LoopDuration();
        Place(m_lastStart, 0.0, tween, nullptr);
    }
    return Self();
}

std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween))
        Place(m_lastStart, 0.0, tween, nullptr);
    return Self();
}

std::shared_ptr<Sequence> Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    if (Adopt(tween)) {
        m_lastStart = std::max(0.0f, atSeconds);
        Place(m_lastStart, 0.0, tween, nullptr);
    }
    return Self();
}

// Leaves m_lastStart alone, so a Join after the interval still lines up with the last tween.
std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    const double start = LoopDuration();
    Place(start, std::max(0.0f, seconds), nullptr, nullptr);
    return Self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    Place(LoopDuration(), 0.0, nullptr, std::move(callback));
    return Self();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atSeconds, Callback callback) {
    Place(atSeconds, 0.0, nullptr, std::move(callback));
    return Self();
}

// Computed afresh on each call, so a child whose duration changes after it was added still counts
// correctly; an empty sequence gives 0.
double Sequence::LoopDuration() const {
    double end = 0.0;
    for (const Item& i : m_items)
        end = std::max(end, i.start + (i.tween ? i.tween->FullDuration() : i.span));
    return end;
}

void Sequence::AdvanceTo(double b) {
    const double a = m_head;
    m_head = b;
    if (b >= a) {
        for (size_t k = 0; k < m_items.size() && !m_killed; ++k) {
            const Item item = m_items[k];  // copy: a callback may add items
            if (item.callback) {
                // The old head is excluded and the new one included, so landing on a callback does
                // not fire it again on the next advance. A head of -1 lets one at 0 fire.
                if (a < item.start && item.start <= b)
                    item.callback();
            } else if (item.tween && !item.tween->m_killed) {
                const double span = item.tween->FullDuration();
                // Skips children not yet reached and those that had ended by the old head.
                if (b < item.start || a >= item.start + span)
                    continue;
                const bool done = item.tween->GotoElapsed(std::min(b - item.start, span));
                if (done && !item.tween->m_complete)
                    item.tween->FireComplete();
            }
        }
    } else {
        for (size_t k = m_items.size(); k-- > 0 && !m_killed;) {
            // A callback can shorten the list, leaving k past its end.
            if (k >= m_items.size())
                continue;
            const Item item = m_items[k];
            if (item.callback) {
                // The bounds are mirrored: going from 2 back to 1 fires a callback at 1 but not
                // one at 2.
                if (b <= item.start && item.start < a)
                    item.callback();
            } else if (item.tween && !item.tween->m_killed) {
                const double span = item.tween->FullDuration();
                if (a <= item.start || b > item.start + span)
                    continue;
                // Cleared so that the child can report completion again on a later forward pass.
                item.tween->m_complete = false;
                item.tween->GotoElapsed(std::clamp(b - item.start, 0.0, span));
            }
        }
    }
}

void Sequence::Render(int64_t loop, double pos, bool) {
    const double d = LoopDuration();
    if (m_lastLoop < 0 || loop < m_lastLoop) {
        // First render, or a parent sequence took this one back to an earlier loop.
        if (m_lastLoop >= 0)
            Rewind();
        m_lastLoop = 0;
        m_head = -1.0;
    }
    // Going from loop 0 to loop 3 plays loops 0, 1 and 2 to their ends first.
    while (m_lastLoop < loop && !m_killed) {
        AdvanceTo(Forward(m_lastLoop) ? d : 0.0);  // finish the loop in its direction
        // Saved up front because Rewind resets m_lastLoop to 0.
        const int64_t next = m_lastLoop + 1;
        if (loopType() == LoopType::Restart)
            Rewind();  // sets the head before the start, so callbacks at 0 fire again
        m_lastLoop = next;
    }
    // A backward loop counts from the far end: with d = 3, pos = 1 puts the head at 2.
    if (!m_killed)
        AdvanceTo(Forward(loop) ? pos : d - pos);
}

void Sequence::Rewind() {
    // Latest first, so where several children drive one value the earliest start value wins.
    for (size_t k = m_items.size(); k-- > 0;)
        if (const TweenPtr& t = m_items[k].tween; t && t->m_begun && !t->m_killed)
            t->Rewind();
    m_complete = false;
    m_lastLoop = 0;
    m_head = -1.0;
}

void Sequence::OnKilled() {
    // The list is moved out first, so nothing set off by killing a child can alter the items being
    // walked.
    auto items = std::move(m_items);
    m_items.clear();
    for (Item& i : items)
        if (i.tween)
            i.tween->Kill(false);
}

}  // namespace Engine
