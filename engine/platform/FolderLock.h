#pragma once

#include <string>

namespace Engine {

// An advisory, exclusive lock on a folder for the life of this object: a lock file "<folder>/.lock" held
// with flock, so only one process at a time works on the folder's saves (two game processes on one save
// would each write their own figures over the other's). The kernel drops the lock when the process ends,
// however it ends, so a killed game never leaves a stale lock behind. The file holds the owner's pid, for
// the message of the process that is refused.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting. False when another process holds it or the lock file cannot be
    // made; `why` then says which (with the holder's pid when known).
    bool Acquire(const std::string& folder, std::string& why);
    void Release();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace Engine
