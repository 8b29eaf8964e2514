#pragma once

#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"

namespace TempoDrive {

// Every stored slot with its version.
struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

}  // namespace TempoDrive
