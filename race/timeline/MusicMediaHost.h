#pragma once

namespace TempoDrive {

// What the music timeline needs from the race: the race manager's readiness flag and play speed, and the
// network error view.
class MusicMediaHost {
public:
    virtual ~MusicMediaHost() = default;
    virtual void SetReady(bool ready) = 0;
    // The race manager's own speed factor (1 when nothing else says so).
    virtual float PlaySpeed() const = 0;
    // Opens the network error view with its single argument (1 for a song that did not load).
    virtual void OpenNetworkErrorView(int argument) = 0;
};

}  // namespace TempoDrive
