#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/archive/CloudArchiveGetDateResult.h"

namespace TempoDrive {

// A back end of the cloud archive: named, versioned text slots kept for the player. A channel
// implementation that keeps the archive itself (on its platform's storage) offers this interface; the
// facade (NimbusSdk) asks it for the CloudArchive_* operations. Answers arrive on the main thread, never
// inside the call unless it fails at once (not logged in).
class ICloudArchive {
public:
    using KeysSuccess = std::function<void(const std::vector<ArchiveKeyInfo>&)>;
    using DataSuccess = std::function<void(const CloudArchiveGetDateResult&)>;
    using Fail = std::function<void(const std::string&)>;

    virtual ~ICloudArchive() = default;

    virtual void GetArchiveKeys(KeysSuccess success, Fail fail) = 0;
    // A slot that does not exist answers success with (key, 0, "").
    virtual void GetArchiveData(const std::string& key, DataSuccess success, Fail fail) = 0;
    // Records the slot; it reaches the store with the next upload.
    virtual void SetArchiveData(const std::string& key, int64_t version, const std::string& content) = 0;
    // Uploads the pending changes now.
    virtual void UploadSyncArchive() = 0;
};

}  // namespace TempoDrive
