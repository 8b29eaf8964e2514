#pragma once

#include <vector>

#include "data/localization/LanguageType.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace TempoDrive {

class SettingDB;

// The interface language: one toggle per language under the view, each named after its LanguageType
// member ("ZH", "TC", "EN"). Closing applies the last choice (LocalizationManager::ChangeLanguage) and
// stores its name; there is no cancel. Controls: "Main/BtnClose" and the toggles.
class LanguageSettingView : public NimbusFramework::BaseView {
public:
    Engine::Button* btnClose = nullptr;
    std::vector<Engine::Toggle*> m_Toggles;
    SettingDB* m_SettingDb = nullptr;
    LanguageType m_LanguageType = LanguageType::EN;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;

    void OnClickClose();
};

}  // namespace TempoDrive
