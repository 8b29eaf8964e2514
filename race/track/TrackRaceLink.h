#pragma once

#include <glm/vec4.hpp>

namespace Engine {
class SplineFollower;
class SplinePositioner;
}  // namespace Engine

namespace TempoDrive {

class MusicMedia;

// What the track generator needs from the race around it: the race manager's road positioner, the
// player's road follower and music timeline, the mode and play counter, and the scene camera's sky. The
// race manager registers an implementation with SetCurrent while it lives. With none registered the
// generator places with a positioner of its own, plays the song mode and leaves the sky alone.
class TrackRaceLink {
public:
    virtual ~TrackRaceLink() = default;

    // The race manager's road positioner (placement moves it), or null.
    virtual Engine::SplinePositioner* positioner() = 0;
    // The follower carrying the player's rig along the road, or null.
    virtual Engine::SplineFollower* follower() = 0;
    virtual MusicMedia* musicMedia() = 0;
    virtual bool IsPvp() const = 0;
    virtual bool IsInfinite() const = 0;
    // Distinct songs played before this race, plus one per song change of an infinite run.
    virtual int playCounter() const = 0;

    // The scene camera's skybox: load it once the palette is in; tint and exposure.
    virtual void LoadSkybox() {}
    virtual void SetSkyboxTint(const glm::vec4& color) {}
    virtual void SetSkyboxExposure(float exposure) {}

    static TrackRaceLink* Current() { return s_current; }
    static void SetCurrent(TrackRaceLink* link) { s_current = link; }

private:
    static inline TrackRaceLink* s_current = nullptr;
};

}  // namespace TempoDrive
