#pragma once

namespace TempoDrive {

// Runs the action waiting for a parsed response.
class IExecute {
public:
    virtual ~IExecute() = default;
    virtual void Execute() = 0;
};

}  // namespace TempoDrive
