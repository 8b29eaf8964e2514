#pragma once

#include <cstdint>

#include "sdk/bridge/IExecute.h"
#include "sdk/bridge/IParser.h"

namespace TempoDrive {

// A pending answer announced by session number: parsed from the answer text, then executed.
class ISessionCallBackResult : public IParser, public IExecute {
public:
    virtual int64_t Session() const = 0;
    virtual void SetSession(int64_t session) = 0;
};

}  // namespace TempoDrive
