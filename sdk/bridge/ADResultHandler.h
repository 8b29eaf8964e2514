/*
 * Joins both sides of an advert's events in one object: listeners subscribe through one interface,
 * and whoever shows the advert raises the events through the other. Each event has its own list,
 * which the Add and Remove methods change and the matching Invoke runs.
 */
#pragma once

#include <string>

#include "framework/events/CallBackList.h"
#include "sdk/bridge/IADResultHandler.h"
#include "sdk/bridge/IADResultHandlerInvoker.h"

namespace TempoDrive {

// Named show-success / show-failure / click / close events of one advert kind. Each Invoke logs the name
// and the event through the facade's log, then raises the event.
class ADResultHandler : public IADResultHandler, public IADResultHandlerInvoker {
public:
    // Log lines from a handler made without a name start with "unknown".
    ADResultHandler() : ADResultHandler("unknown") {}
    explicit ADResultHandler(std::string handlerName) : _handlerName(std::move(handlerName)) {}

    const std::string& handlerName() const { return _handlerName; }

    // The listener arrives by value and is moved on, which saves a second copy.
    void AddOnShowSuccess(Listener listener) override { OnShowSuccess.Add(std::move(listener)); }
    bool RemoveOnShowSuccess(const Listener& listener) override { return OnShowSuccess.RemoveLast(listener); }
    void AddOnShowFail(Listener listener) override { OnShowFail.Add(std::move(listener)); }
    bool RemoveOnShowFail(const Listener& listener) override { return OnShowFail.RemoveLast(listener); }
    void AddOnAdClicked(Listener listener) override { OnAdClicked.Add(std::move(listener)); }
    bool RemoveOnAdClicked(const Listener& listener) override { return OnAdClicked.RemoveLast(listener); }
    void AddOnAdClosed(Listener listener) override { OnAdClosed.Add(std::move(listener)); }
    bool RemoveOnAdClosed(const Listener& listener) override { return OnAdClosed.RemoveLast(listener); }

    void InvokeOnShowSuccess() override;
    void InvokeOnShowFail() override;
    void InvokeOnAdClicked() override;
    void InvokeOnAdClosed() override;

    // The lists are public, but raising one directly skips the log line that the matching Invoke
    // method writes.
    NimbusFramework::CallBackList<> OnShowSuccess;
    NimbusFramework::CallBackList<> OnShowFail;
    NimbusFramework::CallBackList<> OnAdClicked;
    NimbusFramework::CallBackList<> OnAdClosed;

private:
    std::string _handlerName;
};

}  // namespace TempoDrive
