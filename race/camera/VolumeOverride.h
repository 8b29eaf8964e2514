#pragma once

namespace TempoDrive {

// One effect of a post-processing profile (bloom, chromatic aberration ...).
class VolumeOverride {
public:
    virtual ~VolumeOverride() = default;
    bool active = true;
};

}  // namespace TempoDrive
