/*
 * Lets code listen for an advert's results without being able to raise them, since the raising
 * calls belong to a separate interface; one object may implement both.
 */
#pragma once

#include "framework/events/CallBack.h"

namespace TempoDrive {

// The subscription side of an advert's result events.
class IADResultHandler {
public:
    using Listener = NimbusFramework::CallBack<>;

    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~IADResultHandler() = default;
    virtual void AddOnShowSuccess(Listener listener) = 0;
    virtual bool RemoveOnShowSuccess(const Listener& listener) = 0;
    virtual void AddOnShowFail(Listener listener) = 0;
    virtual bool RemoveOnShowFail(const Listener& listener) = 0;
    virtual void AddOnAdClicked(Listener listener) = 0;
    virtual bool RemoveOnAdClicked(const Listener& listener) = 0;
    virtual void AddOnAdClosed(Listener listener) = 0;
    virtual bool RemoveOnAdClosed(const Listener& listener) = 0;
};

}  // namespace TempoDrive
