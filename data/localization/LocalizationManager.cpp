/*
 * Looks up interface texts in the current language, from the localization table and from the label
 * files. The constructor settles the language first, then loads both sources and picks the font
 * face. Load builds two dictionaries from the same rows, one by key for GetLocalizationValue and
 * one by number for GetTipText. Look-ups choose the language when they are called, so
 * ChangeLanguage reloads nothing: it sets the language and the face and then tells the listeners.
 */
#include "data/localization/LocalizationManager.h"

#include "data/localization/SO_Localization.h"
#include "data/store/DBManager.h"
#include "data/store/JsonTableReader.h"
#include "data/store/SettingDB.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/ui/ttf/TtfFontLibrary.h"
#include "framework/events/EnumNames.h"
#include "framework/service/AssetService.h"

namespace TempoDrive {

namespace {
const std::string kMissing = "*";
}  // namespace

LocalizationManager::LocalizationManager() {
    // The stored language is read once, here; a later change has to come through ChangeLanguage.
    if (const SettingDB* setting = DBManager::setting()) {
        const std::string& stored = setting->language.value();
        if (!Engine::EnumTable<LanguageType>::TryParse(stored, m_LanguageType)) {
            Engine::Log::Error("语言设置无效: \"" + stored + "\"，使用 EN");
            m_LanguageType = LanguageType::EN;
        }
    } else {
        Engine::Log::Warning("LocalizationManager: DBManager 尚未初始化，使用 EN");
    }
    Load();
    m_labels.Load();
    ApplyFontFace();
}

void LocalizationManager::ApplyFontFace() const {
    // Traditional Chinese has glyph forms of its own; simplified Chinese and English use the simplified face.
    Engine::TtfFontLibrary::SetPreferredFace(m_LanguageType == LanguageType::TC
                                                 ? Engine::TtfFontLibrary::Face::TraditionalChinese
                                                 : Engine::TtfFontLibrary::Face::SimplifiedChinese);
}

void LocalizationManager::Load() {
    Engine::TextAsset* asset =
        Engine::AssetStore::Instance().LoadAsset<Engine::TextAsset>(SO_Localization::kAddress);
    if (!asset) {
        Engine::Log::Error(std::string("找不到多语言表 ") + SO_Localization::kAddress);
        return;
    }
    const std::string fileName = JsonTableReader::FileNameOf(*asset, SO_Localization::kAddress);
    std::vector<std::string> errors;
    SO_Localization table = SO_Localization::Parse(fileName, asset->text(), errors);
    // The parsed rows hold their own strings, so the asset can go back before they are stored.
    NimbusFramework::AssetService::Instance()->Release(asset);

    for (const LocalizationConfig& row : table.list) {
        LocalizationKey key = LocalizationKey::CurrentLanguage;
        Engine::EnumTable<LocalizationKey>::TryParse(row.Key, key);  // Parse kept only rows with a known key
        // A later row with the same key replaces an earlier one.
        m_LocalizationConfigDic[key] = row;
        // Rows with the same ID replace each other here, independently of their keys.
        m_ConfigById[row.ID] = row;
    }
    // emplace does not overwrite: if a row and a tip share the number 10001, the row's text stays.
    for (auto& [id, tip] : table.extraTips)
        m_ConfigById.emplace(id, tip);
    for (const std::string& error : errors)
        Engine::Log::Error(error);
}

std::string LocalizationManager::GetLabel(const std::string& key,
                                          const std::vector<std::string>& contents) const {
    std::string text;
    if (!TryGetLabel(key, text)) {
        ReportUnknownLabel(key);
        return key;
    }
    // Without contents the text is returned as it is, with its placeholders still in it.
    return contents.empty() ? text : FormatReplace(text, "%s", contents);
}

bool LocalizationManager::TryGetLabel(const std::string& key, std::string& text) const {
    const LabelTable::Entry* entry = m_labels.Find(key);
    if (!entry)
        return false;
    text = entry->Text(m_LanguageType);
    return true;
}

void LocalizationManager::ReportUnknownLabel(const std::string& key) const {
    // insert reports true just for a key not yet in the set, which keeps a text that is refreshed
    // repeatedly from filling the log. The set is mutable because look-ups are const.
    if (m_reportedLabels.insert(key).second)
        Engine::Log::Error("未知的界面文字 key \"" + key + "\"");
}

std::string LocalizationManager::GetLocalizationValue(LocalizationKey key) const {
    auto it = m_LocalizationConfigDic.find(key);
    if (it == m_LocalizationConfigDic.end()) {
        Engine::Log::Error("不存在多语言Key:" + NimbusFramework::EnumNames<LocalizationKey>::Name(key));
        return kMissing;
    }
    return it->second.Text(m_LanguageType);
}

std::string LocalizationManager::GetLocalizationValue(LocalizationKey key,
                                                      const std::vector<std::string>& contents) const {
    return FormatReplace(GetLocalizationValue(key), "%s", contents);
}

std::string LocalizationManager::GetTipText(int number) const {
    auto it = m_ConfigById.find(number);
    if (it == m_ConfigById.end()) {
        Engine::Log::Error("不存在多语言Key:" + std::to_string(number));
        return kMissing;
    }
    return it->second.Text(m_LanguageType);
}

void LocalizationManager::Tip(LocalizationKey key) const {
    ShowTip(GetLocalizationValue(key));
}

void LocalizationManager::TipById(int number) const {
    ShowTip(GetTipText(number));
}

void LocalizationManager::ShowTip(const std::string& message) const {
    // Logged before the presenter is called, so a tip is recorded even while no view has
    // registered.
    Engine::Log::Info(kTipLogPrefix + message);
    if (m_tipPresenter)
        m_tipPresenter(message);
}

void LocalizationManager::ChangeLanguage(LanguageType languageType) {
    if (languageType == m_LanguageType)
        return;
    // The language must change before the listeners run, since they read their texts again through
    // this object. The face is set before them too, so it is in place when they write those texts.
    m_LanguageType = languageType;
    ApplyFontFace();
    m_onLanguageChange.Invoke();
}

std::string LocalizationManager::FormatReplace(const std::string& text, const std::string& placeholder,
                                               const std::vector<std::string>& contents) {
    // An empty placeholder is found at every position, so each content would be inserted in front
    // of the text.
    if (placeholder.empty())
        return text;
    std::string result = text;
    size_t next = 0;
    size_t from = 0;
    while (next < contents.size()) {
        const size_t at = result.find(placeholder, from);
        if (at == std::string::npos)
            break;
        result.replace(at, placeholder.size(), contents[next]);
        // The search goes on behind the inserted text: "%s/%s" with {"%s", "5"} reads "%s/%s"
        // after the first step, from is 2, and the next match is at 3, which gives "%s/5".
        from = at + contents[next].size();
        ++next;
    }
    return result;
}

}  // namespace TempoDrive
