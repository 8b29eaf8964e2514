/*
 * Uploads a list of slots one after another, driven by the answers: each success callback calls
 * SendNext again until the queue is empty and the listener hears of success. A stop or a failure
 * sets the flag and empties the queue, so a late answer changes nothing.
 */
#include "sdk/archive/OrbitArchiveSyncWork.h"

#include <utility>

#include "sdk/archive/IOrbitArchiveSyncWorkListener.h"
#include "sdk/archive/ISave64KWork.h"

namespace TempoDrive {

// _queue copies the items before _items takes them by move. Members are initialized in declaration
// order, so declaring _items first would leave the queue empty.
OrbitArchiveSyncWork::OrbitArchiveSyncWork(std::string workId, std::vector<OrbitArchiveKeyData> items,
                                           ISave64KWork* execute, IOrbitArchiveSyncWorkListener* listener)
    : _workId(std::move(workId)),
      _queue(items.begin(), items.end()),
      _items(std::move(items)),
      _execute(execute),
      _listener(listener) {}

void OrbitArchiveSyncWork::Start() {
    SendNext();
}

void OrbitArchiveSyncWork::Stop() {
    _stopped = true;
    _queue.clear();
}

void OrbitArchiveSyncWork::SendNext() {
    if (_stopped)
        return;
    if (_queue.empty()) {
        _listener->OnSyncWorkSuccess(*this);
        return;
    }
    OrbitArchiveKeyData slot = std::move(_queue.front());
    _queue.pop_front();
    // Read after the pop: of two slots, the first goes out with false, the second with true.
    const bool isEnd = _queue.empty();
    std::weak_ptr<OrbitArchiveSyncWork> weak = weak_from_this();
    _execute->Save64KWork(
        slot.key, slot.version, slot.content, isEnd, _workId,
        [weak] {
            // Held for the call: the listener may drop its own reference to this work.
            if (auto self = weak.lock(); self && !self->_stopped)
                self->SendNext();
        },
        [weak](const std::string& error) {
            if (auto self = weak.lock(); self && !self->_stopped) {
                self->_stopped = true;
                self->_queue.clear();
                self->_listener->OnSyncWorkFail(*self, error);
            }
        });
}

}  // namespace TempoDrive
