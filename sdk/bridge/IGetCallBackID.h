#pragma once

#include <cstdint>

namespace TempoDrive {

// The number under which a request's answer is expected.
class IGetCallBackID {
public:
    virtual ~IGetCallBackID() = default;
    virtual int64_t GetCallBackID() const = 0;
};

}  // namespace TempoDrive
