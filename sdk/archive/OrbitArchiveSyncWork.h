#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/archive/OrbitArchiveKeyData.h"

namespace TempoDrive {

class ISave64KWork;
class IOrbitArchiveSyncWorkListener;

// One upload of the changed slots: one slot at a time, in order, each sent only after the one before
// it was written; "end" marks the last. The first failure ends the upload (the rest are not sent).
// Answers that arrive after Stop, or after the work is gone, are dropped. Made with std::make_shared.
class OrbitArchiveSyncWork : public std::enable_shared_from_this<OrbitArchiveSyncWork> {
public:
    // execute and listener must outlive the work (the archive owns both and the work).
    OrbitArchiveSyncWork(std::string workId, std::vector<OrbitArchiveKeyData> items, ISave64KWork* execute,
                         IOrbitArchiveSyncWorkListener* listener);

    const std::string& workId() const { return _workId; }
    const std::vector<OrbitArchiveKeyData>& items() const { return _items; }
    bool isStopped() const { return _stopped; }

    // Sends the first slot; an upload without slots succeeds at once.
    void Start();
    // Sends nothing more and reports nothing.
    void Stop();

private:
    void SendNext();

    std::string _workId;
    std::deque<OrbitArchiveKeyData> _queue;
    std::vector<OrbitArchiveKeyData> _items;
    ISave64KWork* _execute;
    IOrbitArchiveSyncWorkListener* _listener;
    bool _stopped = false;
};

}  // namespace TempoDrive
