/*
 * Shows short messages one at a time. ShowTips only queues; Update takes the next message once
 * isReady is true, and ReadyDone, run by the animation's end event, hides the text and sets
 * isReady again.
 */
#include "screens/system/TipsView.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/view/UISystem.h"
#include "screens/common/UIAnimation.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void TipsView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    animation = ViewControls::Find<UIAnimation>(this, "Toast");
    txtMessage = ViewControls::Find<Engine::Text>(this, "Toast/TxtMessage");
    ViewControls::SetActive(txtMessage, false);
    if (animation)
        animation->onEvent.AddListener([this](const std::string& name) {
            if (name == "ReadyDone")
                ReadyDone();
        });
    // Tips asked for by key (LocalizationManager::Tip) land here from now on.
    Engine::Ref<TipsView> self(this);
    // The lambda holds a Ref and checks it on each call, so a message is ignored once the Ref
    // yields no view.
    LocalizationManager::Instance()->SetTipPresenter([self](const std::string& message) {
        if (TipsView* view = self.get())
            view->ShowTips(message);
    });
}

void TipsView::OnDispose() {
    LocalizationManager::Instance()->SetTipPresenter({});
}

void TipsView::ShowTips(const std::string& msg) {
    messageQueue.push_back(msg);
}

void TipsView::Update() {
    if (!isReady || messageQueue.empty())
        return;
    // Cleared before Play, because the fallback below may set it back to true within this same
    // call.
    isReady = false;
    const std::string message = messageQueue.front();
    messageQueue.pop_front();
    // Of seven equal messages in a row, one is shown, five are dropped and the seventh gets its
    // own toast.
    for (int dropped = 0;
         dropped < kMaxDroppedRepeats && !messageQueue.empty() && messageQueue.front() == message; ++dropped)
        messageQueue.pop_front();
    if (txtMessage) {
        txtMessage->setText(message);
        ViewControls::SetActive(txtMessage, true);
    }
    if (!animation || !animation->Play("Show"))
        ReadyDone();  // without its animation the line would stay blocked
}

void TipsView::ReadyDone() {
    isReady = true;
    ViewControls::SetActive(txtMessage, false);
}

}  // namespace TempoDrive
