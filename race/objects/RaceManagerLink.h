#pragma once

namespace TempoDrive {

// What the track objects need from the race manager. The race manager registers itself with SetCurrent
// while it lives; with none registered the calls are skipped.
class RaceManagerLink {
public:
    virtual ~RaceManagerLink() = default;

    // Breaks the player's pickup streak.
    virtual void ResetAccumulationTimes() = 0;
    // The competitor's speed in PVP; writes outside PVP are ignored by the race manager.
    virtual float aiSpeed() const = 0;
    virtual void setAiSpeed(float speed) = 0;
    // The race is in the pvp mode.
    virtual bool IsPvp() const = 0;

    static RaceManagerLink* Current() { return s_current; }
    static void SetCurrent(RaceManagerLink* link) { s_current = link; }

private:
    static inline RaceManagerLink* s_current = nullptr;
};

}  // namespace TempoDrive
