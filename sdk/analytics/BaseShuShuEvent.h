#pragma once

#include <string>

#include "sdk/bridge/KVItems.h"

namespace TempoDrive {

// An analytics event that carries its own name and attributes (SDKExtension::Report<T>).
class BaseShuShuEvent {
public:
    virtual ~BaseShuShuEvent() = default;
    virtual std::string EventName() const = 0;
    virtual KVItems GetKVItem() const = 0;
};

}  // namespace TempoDrive
