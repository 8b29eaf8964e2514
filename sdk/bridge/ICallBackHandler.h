#pragma once

#include <string>

namespace TempoDrive {

// Receives the answer text of a numbered request.
class ICallBackHandler {
public:
    virtual ~ICallBackHandler() = default;
    virtual void Execute(const std::string& msg) = 0;
};

}  // namespace TempoDrive
