#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace TempoDrive {

// A slot changed on the device and waiting to be uploaded.
struct OrbitArchiveKeyData {
    std::string key;
    int64_t version = 0;
    std::string content;

    void Set(int64_t newVersion, std::string newContent) {
        version = newVersion;
        content = std::move(newContent);
    }
    OrbitArchiveKeyData Clone() const { return *this; }
};

}  // namespace TempoDrive
