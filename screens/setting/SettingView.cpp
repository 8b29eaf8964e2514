/*
 * Runs the settings pop-up with its version text and a debug panel that opens after repeated
 * presses. OnClickDebug counts the presses and shows the panel; OnClickConfirm compares the typed
 * phrase and stores the debug flag. OnShow hides the banner and OnClose brings it back, so the two
 * must stay paired.
 */
#include "screens/setting/SettingView.h"

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/GameConfig.h"
#include "screens/common/ViewControls.h"
#include "screens/system/TipsView.h"
#include "sdk/facade/SDKExtension.h"
#include "sdk/facade/SdkRuntimeFlags.h"

#include "DebugPassPhrase.h"

namespace TempoDrive {

namespace {

// Drops the message when there is no UI system or it holds no TipsView.
void Toast(const std::string& message) {
    auto* ui = NimbusFramework::UISystem::Instance();
    if (ui && ui->Contains<TipsView>())
        ui->Get<TipsView>()->ShowTips(message);
}

// Compares without stopping at the first difference, so the time taken tells nothing of the phrase.
bool SamePhrase(const std::string& typed, const std::string& phrase) {
    // A length mismatch already counts as a difference, so typing the phrase twice over fails too.
    // The loop follows the typed length and wraps the phrase index to stay in range: with 8
    // characters typed against 5, index 7 reads phrase[2]. An empty phrase matches nothing.
    unsigned difference = typed.size() == phrase.size() ? 0u : 1u;
    for (size_t i = 0; i < typed.size(); ++i)
        difference |= static_cast<unsigned char>(typed[i]) ^
                      static_cast<unsigned char>(phrase.empty() ? 0 : phrase[i % phrase.size()]);
    return difference == 0 && !phrase.empty();
}

}  // namespace

// A non-empty override wins over the built-in phrase, which is constructed once, on the first
// call.
const std::string& SettingView::DebugPassPhrase() {
    static const std::string built = TEMPODRIVE_DEBUG_PASSPHRASE;
    return passPhraseOverride.empty() ? built : passPhraseOverride;
}

void SettingView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnReturn = ViewControls::Find<Engine::Button>(this, "Main/BtnReturn");
    btnDebug = ViewControls::Find<Engine::Button>(this, "Main/BtnDebug");
    txtVersion = ViewControls::Find<Engine::Text>(this, "Main/TxtVersion");
    debugPanel = ViewControls::FindObject(this, "DebugPanel");
    btnClose = ViewControls::Find<Engine::Button>(this, "DebugPanel/Main/BtnClose");
    btnConfirm = ViewControls::Find<Engine::Button>(this, "DebugPanel/Main/BtnConfirm");
    passInput = ViewControls::Find<Engine::InputField>(this, "DebugPanel/Main/PassInput");

    ViewControls::OnClick(btnReturn, [this] { Close(); });
    ViewControls::OnClick(
        btnDebug, [this] { OnClickDebug(); }, /*clickSound=*/false);
    // Hides only the debug panel; the view itself stays open until btnReturn is pressed.
    ViewControls::OnClick(btnClose, [this] { ViewControls::SetActive(debugPanel, false); });
    ViewControls::OnClick(btnConfirm, [this] { OnClickConfirm(); });
    ViewControls::SetActive(debugPanel, false);

    if (txtVersion)
        txtVersion->setText(VersionText());
}

std::string SettingView::VersionText() {
    // The publish model of this start (the stored flag applies from the next one).
    return GameConfig::Version() + (SdkRuntimeFlags::isDebug ? "-Debug" : "");
}

void SettingView::OnShow(const NimbusFramework::ViewArgs& args) {
    SDKExtension::HideBanner();
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void SettingView::OnClose() {
    SDKExtension::ShowBanner();
}

void SettingView::OnClickDebug() {
    // Earlier presses only count. The count restarts when the panel opens, so opening it again
    // takes a full series.
    if (++m_DebugCount < kDebugPresses)
        return;
    m_DebugCount = 0;
    if (passInput)
        passInput->setText("");
    ViewControls::SetActive(debugPanel, true);
}

void SettingView::OnClickConfirm() {
    // Copied before the field is cleared, so the typed text is gone from the field whether it
    // matches or not.
    const std::string typed = passInput ? passInput->text() : std::string();
    if (passInput)
        passInput->setText("");
    // A wrong phrase leaves the panel open for another try.
    if (!SamePhrase(typed, DebugPassPhrase())) {
        Toast("密码错误.");
        return;
    }
    // Only the stored flag changes; the version text reads SdkRuntimeFlags::isDebug and is not
    // refreshed here.
    if (SettingDB* settings = DBManager::setting())
        settings->isDebug.setValue(true);
    ViewControls::SetActive(debugPanel, false);
    Toast("作弊模式已打开,重启重新加载.");
}

}  // namespace TempoDrive
