#pragma once

namespace TempoDrive {

// The raising side of an advert's result events, used by channel implementations.
class IADResultHandlerInvoker {
public:
    virtual ~IADResultHandlerInvoker() = default;
    virtual void InvokeOnShowSuccess() = 0;
    virtual void InvokeOnShowFail() = 0;
    virtual void InvokeOnAdClicked() = 0;
    virtual void InvokeOnAdClosed() = 0;
};

}  // namespace TempoDrive
