/*
 * Shows one localized text in the Text components of an object and writes it again whenever the
 * language changes. The layout factory sets either key or label; Awake subscribes to the manager's
 * event, Start writes the first text and OnDestroy unsubscribes. Refresh is the single place where
 * the text is fetched and written.
 */
#include "data/localization/LocalizationText.h"

#include <string>

#include "data/localization/LabelTable.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UILayoutContext.h"

namespace TempoDrive {

void LocalizationText::Awake() {
    // Kept as a member because OnDestroy needs an equal callback to take this listener off the
    // list again.
    m_onLanguageChange = NimbusFramework::CallBack<>(this, &LocalizationText::Refresh);
    LocalizationManager::Instance()->onLanguageChange().AddListener(m_onLanguageChange);
}

void LocalizationText::Start() {
    Refresh();
}

void LocalizationText::OnDestroy() {
    LocalizationManager::Instance()->onLanguageChange().RemoveListener(m_onLanguageChange);
}

void LocalizationText::Refresh() {
    LocalizationManager* texts = LocalizationManager::Instance();
    std::string text;
    if (label.empty()) {
        text = texts->GetLocalizationValue(key);
    } else if (!texts->TryGetLabel(label, text)) {
        texts->ReportUnknownLabel(label);
        return;
    }
    // The loop variable label is a Text component and hides the member of that name, which has
    // been used by now.
    for (Engine::Text* label : gameObject()->GetComponents<Engine::Text>())
        label->setText(text);
}

void LocalizationText::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "LocalizationText",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            LocalizationKey key = LocalizationKey::CurrentLanguage;
            const std::string name = json.getString("key");
            // Label keys are sorted out first, since they are no enum members and would be
            // reported as unknown below.
            if (LabelTable::IsLabelKey(name)) {
                object->AddComponent<LocalizationText>()->label = name;
                return;
            }
            if (!Engine::EnumTable<LocalizationKey>::TryParse(name, key)) {
                context.Error("LocalizationText: 未知的 key \"" + name + "\"");
                return;
            }
            // Set before the tree is activated, so Awake and the first refresh see it.
            object->AddComponent<LocalizationText>()->key = key;
        });
}

}  // namespace TempoDrive
