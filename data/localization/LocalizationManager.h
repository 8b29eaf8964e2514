#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/localization/LanguageType.h"
#include "data/localization/LocalizationConfig.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/OnLanguageChange.h"
#include "framework/core/Singleton.h"

namespace TempoDrive {

// Every interface text that is not a song or vehicle name, in the current language.
//   LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::CoinLack);
//   LocalizationManager::Instance()->GetLocalizationValue(LocalizationKey::Rate_reward, {"200"});
//
// Made on first use: the language is the one named by SettingDB::language (EN before DBManager::Init or
// for a name that is no LanguageType member, with an error logged), and "SO/SO_Localization" is read once.
// A row whose Key is no LocalizationKey member, or that is malformed, is logged with the file and the row
// and left out; the other rows still load, and a key without a row reads "*".
class LocalizationManager : public NimbusFramework::Singleton<LocalizationManager> {
public:
    using TipPresenter = std::function<void(const std::string& message)>;

    LocalizationManager();

    LanguageType languageType() const { return m_LanguageType; }

    // The key's text in the current language; "*" (and an error logged) when the table has no row for it.
    std::string GetLocalizationValue(LocalizationKey key) const;
    // The same with its "%s" placeholders filled from contents (FormatReplace).
    std::string GetLocalizationValue(LocalizationKey key, const std::vector<std::string>& contents) const;

    // A numbered text: a table row with that ID, else a numbered tip of the asset's "extraTips" (10001,
    // the rewarded video is not ready); "*" and an error logged when there is neither.
    std::string GetTipText(int number) const;

    // Shows the key's text as a short tip (TipsView::ShowTips through the tip presenter).
    void Tip(LocalizationKey key) const;
    // Shows a numbered text (GetTipText) as a short tip.
    void TipById(int number) const;

    // Switches the language and raises onLanguageChange; nothing when it is the current one. The caller
    // stores the setting.
    void ChangeLanguage(LanguageType languageType);

    OnLanguageChange& onLanguageChange() { return m_onLanguageChange; }

    // Placeholder filling: from the start, each placeholder found while contents remain is replaced by the
    // next content, and the search goes on after the inserted text (which is never searched). Surplus
    // placeholders stay, surplus contents are ignored.
    static std::string FormatReplace(const std::string& text, const std::string& placeholder,
                                     const std::vector<std::string>& contents);

    // Where tips go. The tips view registers itself here; until one does, tips are written to the log.
    void SetTipPresenter(TipPresenter presenter) { m_tipPresenter = std::move(presenter); }

private:
    void Load();
    void ShowTip(const std::string& message) const;

    LanguageType m_LanguageType = LanguageType::EN;
    std::map<LocalizationKey, LocalizationConfig> m_LocalizationConfigDic;
    std::map<int, LocalizationConfig> m_ConfigById;  // table rows by ID, then the numbered tips
    OnLanguageChange m_onLanguageChange;
    TipPresenter m_tipPresenter;
};

}  // namespace TempoDrive
