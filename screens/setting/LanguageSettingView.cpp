/*
 * Lets the player pick the interface language and commits the pick when the view closes. OnInit
 * ticks the toggle of the stored language and gives each recognised toggle a listener. The
 * listeners only record the pick in m_LanguageType; OnClickClose then applies it and stores its
 * name.
 */
#include "screens/setting/LanguageSettingView.h"

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void LanguageSettingView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_SettingDb = DBManager::setting();
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    ViewControls::OnClick(btnClose, [this] { OnClickClose(); });

    LanguageType stored = LanguageType::EN;
    // A missing store or a name that does not parse leaves m_LanguageType at its default, EN.
    if (m_SettingDb && Engine::EnumTable<LanguageType>::TryParse(m_SettingDb->language.value(), stored))
        m_LanguageType = stored;
    for (Engine::Toggle* toggle : gameObject()->GetComponentsInChildren<Engine::Toggle>()) {
        LanguageType language = LanguageType::EN;
        if (!Engine::EnumTable<LanguageType>::TryParse(toggle->gameObject()->name(), language))
            continue;
        m_Toggles.push_back(toggle);
        // Ticked before its own listener is added, so opening the view plays no click sound.
        if (language == m_LanguageType)
            toggle->setIsOn(true);
        toggle->onValueChanged.AddListener([this, language](bool on) {
            // A toggle going off changes nothing; only the one coming on moves the choice.
            if (!on)
                return;
            ViewControls::PlayClickSound();
            m_LanguageType = language;
        });
    }
}

void LanguageSettingView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "BtnClose", "Main", Engine::Ease::OutBack);
}

void LanguageSettingView::OnClickClose() {
    LocalizationManager::Instance()->ChangeLanguage(m_LanguageType);
    if (m_SettingDb)
        m_SettingDb->language.setValue(EnumMemberName(m_LanguageType));
    Close();
}

}  // namespace TempoDrive
