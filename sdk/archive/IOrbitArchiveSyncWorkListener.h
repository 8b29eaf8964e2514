#pragma once

#include <string>

namespace TempoDrive {

class OrbitArchiveSyncWork;

// Told how an upload ended: every slot written, or the first failure (the rest were not sent).
class IOrbitArchiveSyncWorkListener {
public:
    virtual ~IOrbitArchiveSyncWorkListener() = default;
    virtual void OnSyncWorkSuccess(OrbitArchiveSyncWork& work) = 0;
    virtual void OnSyncWorkFail(OrbitArchiveSyncWork& work, const std::string& error) = 0;
};

}  // namespace TempoDrive
