#pragma once

#include <cstdint>
#include <string>

namespace TempoDrive {

// One slot as the archive answers it. Version 0 with an empty content: the slot does not exist.
struct CloudArchiveGetDateResult {
    std::string Key;
    int64_t Version = 0;
    std::string Content;

    bool operator==(const CloudArchiveGetDateResult&) const = default;
};

}  // namespace TempoDrive
