#pragma once

#include <string>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace TempoDrive {

// The settings pop-up over the race lobby: the setting page, the version line and the hidden debug mode.
// Ten presses of the hidden "Main/BtnDebug" show the pass-phrase panel; the right phrase stores isDebug,
// which takes effect from the next start. The phrase is a build setting and never logged or reported.
// Controls: "Main/BtnReturn", "Main/BtnDebug", "Main/TxtVersion", "DebugPanel" with "DebugPanel/Main/
// BtnClose", "DebugPanel/Main/BtnConfirm" and "DebugPanel/Main/PassInput"; the page is "Main/SettingPage".
class SettingView : public NimbusFramework::BaseView {
public:
    static constexpr int kDebugPresses = 10;

    Engine::Button* btnReturn = nullptr;
    Engine::Button* btnDebug = nullptr;
    Engine::Text* txtVersion = nullptr;
    Engine::GameObject* debugPanel = nullptr;
    Engine::Button* btnClose = nullptr;
    Engine::Button* btnConfirm = nullptr;
    Engine::InputField* passInput = nullptr;
    int m_DebugCount = 0;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;

    void OnClickDebug();
    void OnClickConfirm();

    // The version line: the game's version, with "-Debug" in the debug publish model of this start.
    static std::string VersionText();
    // The debug pass phrase of this build; empty means no phrase opens the debug mode.
    static const std::string& DebugPassPhrase();
    // Tests put a phrase of their own here; empty uses the build's.
    static inline std::string passPhraseOverride;
};

}  // namespace TempoDrive
