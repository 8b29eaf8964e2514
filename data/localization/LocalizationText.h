#pragma once

#include <string>

#include "data/localization/LocalizationKey.h"
#include "engine/core/Component.h"
#include "framework/events/CallBack.h"

namespace TempoDrive {

// Keeps the text elements of its object in the current language: refreshed in its first frame and
// after every language change.
// In a layout: {"type": "LocalizationText", "key": "Start"} on a node with a "Text" names one of the texts
// table's keys; a dotted key ({"key": "home.tab.songs"}) names a label (LabelTable). A label key without an
// entry is logged once and the text the layout gave is kept.
class LocalizationText : public Engine::Component {
public:
    LocalizationKey key = LocalizationKey::CurrentLanguage;
    // A dotted label key; when set it is used instead of key.
    std::string label;

    // Writes the key's text into every text component of the object.
    void Refresh();

    // Makes "LocalizationText" available to layout templates (once, at start-up).
    static void RegisterLayoutComponent();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    NimbusFramework::CallBack<> m_onLanguageChange;
};

}  // namespace TempoDrive
