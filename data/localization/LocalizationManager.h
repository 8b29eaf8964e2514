#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/localization/LabelTable.h"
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
// and left out; the other rows still load, and a key without a row reads "*". The label files are read at
// the same time.
class LocalizationManager : public NimbusFramework::Singleton<LocalizationManager> {
public:
    using TipPresenter = std::function<void(const std::string& message)>;

    LocalizationManager();

    LanguageType languageType() const { return m_LanguageType; }

    // The key's text in the current language; "*" (and an error logged) when the table has no row for it.
    std::string GetLocalizationValue(LocalizationKey key) const;
    // The same with its "%s" placeholders filled from contents (FormatReplace).
    std::string GetLocalizationValue(LocalizationKey key, const std::vector<std::string>& contents) const;

    // A label's text by dotted key ("home.tab.songs", see LabelTable), "%s" filled from contents. An unknown
    // key is logged once and reads as the key itself, so the gap shows.
    std::string GetLabel(const std::string& key, const std::vector<std::string>& contents = {}) const;
    // The label's text in the current language; false (and nothing logged) when the key has no entry.
    bool TryGetLabel(const std::string& key, std::string& text) const;
    // Logs "未知的界面文字 key" for key the first time it is asked for; later calls log nothing.
    void ReportUnknownLabel(const std::string& key) const;
    const LabelTable& labels() const { return m_labels; }

    // A numbered text: a table row with that ID, else a numbered tip of the asset's "extraTips" (10001,
    // the rewarded video is not ready); "*" and an error logged when there is neither.
    std::string GetTipText(int number) const;

    // Every tip is also logged as an info line starting with this (the run report lists them).
    static constexpr const char* kTipLogPrefix = "提示: ";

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
    // The font face for the language (TtfFontLibrary::SetPreferredFace).
    void ApplyFontFace() const;
    void ShowTip(const std::string& message) const;

    LanguageType m_LanguageType = LanguageType::EN;
    std::map<LocalizationKey, LocalizationConfig> m_LocalizationConfigDic;
    std::map<int, LocalizationConfig> m_ConfigById;  // table rows by ID, then the numbered tips
    LabelTable m_labels;
    mutable std::set<std::string> m_reportedLabels;
    OnLanguageChange m_onLanguageChange;
    TipPresenter m_tipPresenter;
};

}  // namespace TempoDrive
