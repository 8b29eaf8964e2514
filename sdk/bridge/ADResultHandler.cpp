/*
 * Raises the four advert events; the log call comes before the listeners run, so an event is
 * logged even when one of its listeners throws.
 */
#include "sdk/bridge/ADResultHandler.h"

#include "sdk/facade/NimbusSdk.h"

namespace TempoDrive {

void ADResultHandler::InvokeOnShowSuccess() {
    NimbusSdk::Log(_handlerName + " OnShowSuccess");
    OnShowSuccess.Invoke();
}

void ADResultHandler::InvokeOnShowFail() {
    NimbusSdk::Log(_handlerName + " OnShowFail");
    OnShowFail.Invoke();
}

void ADResultHandler::InvokeOnAdClicked() {
    NimbusSdk::Log(_handlerName + " OnAdClicked");
    OnAdClicked.Invoke();
}

void ADResultHandler::InvokeOnAdClosed() {
    NimbusSdk::Log(_handlerName + " OnAdClosed");
    OnAdClosed.Invoke();
}

}  // namespace TempoDrive
