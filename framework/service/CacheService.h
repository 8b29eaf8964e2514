#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace NimbusFramework {

// Downloaded files kept under the persistent data path + "/Database/". File names are relative to
// basePath and may contain sub-folders ("HOT01/HOT01.mp3"); a name that is empty, absolute, or has a
// "." or ".." part is refused with an error, so no name can reach outside the folder.
//
// WriteFile writes on a background thread, to a temporary name in the same folder renamed to the final
// name once every byte is on disk: a file under its final name is always complete, and a failed write
// leaves nothing behind. Call from the main thread.
class CacheService {
public:
    static std::string basePath();
    static bool HasFile(const std::string& fileName);
    // Logs "文件保存成功:" + path when done, or "文件保存失败:" + path + "," + reason, on the main thread in
    // a later frame. The folder must exist (CreateDirectory).
    static void WriteFile(const std::string& fileName, std::vector<uint8_t> bytes);
    // Creates basePath + path (and basePath itself) when missing.
    static void CreateDirectory(const std::string& path);

    // Blocks until every write handed to WriteFile has finished (tests; at exit pending writes are
    // finished anyway). Their log lines follow with the next frame.
    static void WaitForPendingWrites();
    // True for a relative name that stays inside basePath.
    static bool IsSafeName(const std::string& fileName);
};

}  // namespace NimbusFramework
