#pragma once

#include <string>

namespace NimbusFramework {

// One pool's configuration: the address of its template and how many instances it keeps.
class PoolCfg {
public:
    PoolCfg(std::string path, int capacity) : Path(std::move(path)), Capacity(capacity) {}

    std::string Path;
    int Capacity;
};

}  // namespace NimbusFramework
