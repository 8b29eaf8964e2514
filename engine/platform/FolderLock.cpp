/*
 * Holds a folder by keeping a locked file descriptor open, and reads the pid stored in the file
 * when another holder refuses the lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

FolderLock::~FolderLock() {
    Release();
}

bool FolderLock::Acquire(const std::string& folder, std::string& why) {
    // An earlier lock goes first, even if this call then fails; a second descriptor on the same
    // file would be refused by our own lock.
    Release();
    const std::string path = folder + "/.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved now because pread and close may overwrite errno.
        const int error = errno;
        char buffer[32] = {};
        const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        ::close(fd);
        if (error == EWOULDBLOCK) {
            std::string holder(buffer, n > 0 ? static_cast<size_t>(n) : 0);
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
                holder.pop_back();
            why = folder + " is in use by another game process" +
                  (holder.empty() ? "" : " (pid " + holder + ")");
        } else {
            why = "cannot lock " + path + ": " + std::strerror(error);
        }
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first so a shorter pid leaves no old digits behind; a failed write costs only the
    // message, not the lock.
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    m_fd = fd;
    return true;
}

void FolderLock::Release() {
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace Engine
