/*
 * Builds the list of setting rows from a template and keeps its switches and spacing in step.
 * Awake instantiates the template under its own node and passes it to Bind, which looks up the
 * controls, wires the clicks, stacks the rows and shows the stored switch states. Several rows
 * open a view of their own; two flip a switch. A switch keeps no state here: each press reads the
 * settings store afresh.
 */
#include "screens/setting/SettingPage.h"

#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/view/UISystem.h"
#include "screens/common/ViewControls.h"
#include "screens/setting/AudioOffsetView.h"
#include "screens/setting/LanguageSettingView.h"
#include "screens/setting/MusicSettingView.h"
#include "screens/setting/SensitivitySettingView.h"

namespace TempoDrive {

namespace {

// Finds a component by its path below the page. A missing node and a missing component both log
// the path and give null.
template <class T>
T* Control(Engine::GameObject* page, const std::string& path) {
    Engine::Transform* node = page->transform()->Find(path);
    T* found = node ? node->gameObject()->GetComponent<T>() : nullptr;
    if (!found)
        Engine::Log::Error("SettingPage: 找不到 " + path);
    return found;
}

// Counterpart of Control for objects that are only shown or hidden and need no component.
Engine::GameObject* Node(Engine::GameObject* page, const std::string& path) {
    Engine::Transform* node = page->transform()->Find(path);
    if (!node)
        Engine::Log::Error("SettingPage: 找不到 " + path);
    return node ? node->gameObject() : nullptr;
}

// Lets a click handler name just the view type; without a UI system the press does nothing.
template <class View>
void OpenView() {
    if (auto* ui = NimbusFramework::UISystem::Instance())
        ui->Open<View>();
}

}  // namespace

void SettingPage::Awake() {
    Engine::GameObject* page = Engine::AssetStore::Instance().Instantiate(kTemplate, transform());
    // A failed load leaves the control pointers null, since Bind is never reached.
    if (!page) {
        Engine::Log::Error("SettingPage: 模板 " + std::string(kTemplate) + " 无法加载");
        return;
    }
    Bind(page);
}

void SettingPage::Bind(Engine::GameObject* page) {
    btnMusic = Control<Engine::Button>(page, "Rows/BtnMusic");
    btnSensitivity = Control<Engine::Button>(page, "Rows/BtnSensitivity");
    btnVibrate = Control<Engine::Button>(page, "Rows/BtnVibrate");
    btnLanguage = Control<Engine::Button>(page, "Rows/BtnLanguage");
    btnRate = Control<Engine::Button>(page, "Rows/BtnRate");
    btnAboutUs = Control<Engine::Button>(page, "Rows/BtnAboutUs");
    objVibrateA = Node(page, "Rows/BtnVibrate/Switch/ObjVibrateA");
    objVibrateB = Node(page, "Rows/BtnVibrate/Switch/ObjVibrateB");
    vibrateHandler = Control<Engine::RectTransform>(page, "Rows/BtnVibrate/Switch/VibrateHandler");
    btnReducedFlash = Control<Engine::Button>(page, "Rows/BtnReducedFlash");
    objFlashA = Node(page, "Rows/BtnReducedFlash/Switch/ObjFlashA");
    objFlashB = Node(page, "Rows/BtnReducedFlash/Switch/ObjFlashB");
    flashHandler = Control<Engine::RectTransform>(page, "Rows/BtnReducedFlash/Switch/FlashHandler");
    btnAudioOffset = Control<Engine::Button>(page, "Rows/BtnAudioOffset");

    ViewControls::OnClick(btnMusic, [] { OpenView<MusicSettingView>(); });
    ViewControls::OnClick(btnSensitivity, [] { OpenView<SensitivitySettingView>(); });
    ViewControls::OnClick(btnLanguage, [] { OpenView<LanguageSettingView>(); });
    ViewControls::OnClick(btnRate, [] {});
    ViewControls::OnClick(btnAboutUs, [] {});
    // The press shows the opposite of the stored value and ShowVibrate stores it, so the next
    // press starts from the new state. Without a store the switch does not move.
    ViewControls::OnClick(btnVibrate, [this] {
        if (SettingDB* settings = DBManager::setting())
            ShowVibrate(!settings->vibrate.value());
    });
    ViewControls::OnClick(btnReducedFlash, [this] {
        if (SettingDB* settings = DBManager::setting())
            ShowReducedFlash(!settings->reducedFlashing.value());
    });
    ViewControls::OnClick(btnAudioOffset, [] { OpenView<AudioOffsetView>(); });
    StackRows(page);

    // Both calls also store what they show, so this writes back the values just read.
    if (SettingDB* settings = DBManager::setting()) {
        ShowVibrate(settings->vibrate.value());
        ShowReducedFlash(settings->reducedFlashing.value());
    }
}

void SettingPage::StackRows(Engine::GameObject* page) {
    Engine::Transform* rows = page->transform()->Find("Rows");
    if (!rows)
        return;
    // rfind from position 0 tests only the start of the name: "HeadSound" is a heading, "BtnHead"
    // is not.
    auto isHeading = [](Engine::GameObject* child) { return child->name().rfind("Head", 0) == 0; };
    // A heading shows while a row of its group does.
    for (int i = 0; i < rows->childCount(); ++i) {
        Engine::GameObject* heading = rows->GetChild(i)->gameObject();
        if (!isHeading(heading))
            continue;
        bool anyRow = false;
        // The group runs to the next heading or the end of the list. Two headings in a row leave
        // the first without rows, so it is hidden.
        for (int j = i + 1; j < rows->childCount() && !isHeading(rows->GetChild(j)->gameObject()); ++j)
            anyRow = anyRow || rows->GetChild(j)->gameObject()->activeSelf();
        heading->SetActive(anyRow);
    }
    // This pass must follow the one above, because it skips hidden children and so needs the
    // headings settled. For example, a heading 40 high and two rows 100 high land at 0, -48 and
    // -152: each position is the one before, less that child's height and the gap (8 after the
    // heading, 4 between rows). A second heading would then land at -292, after a gap of 40.
    float y = 0.0f;
    bool first = true;
    bool afterHeading = false;
    for (int i = 0; i < rows->childCount(); ++i) {
        Engine::GameObject* child = rows->GetChild(i)->gameObject();
        auto* rect = child->GetComponent<Engine::RectTransform>();
        if (!rect || !child->activeSelf())
            continue;
        const bool heading = isHeading(child);
        // The gap is taken in front of a child, so the first shown one stays at the top.
        if (!first)
            y -= heading ? kGroupGap : afterHeading ? kHeadingGap : kRowGap;
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
        y -= rect->sizeDelta().y;
        first = false;
        afterHeading = heading;
    }
}

// Only the knob's x changes; its y stays as the template placed it. A missing knob is skipped.
void SettingPage::ShowSwitch(Engine::GameObject* offState, Engine::GameObject* onState,
                             Engine::RectTransform* knob, bool on) {
    ViewControls::SetActive(offState, !on);
    ViewControls::SetActive(onState, on);
    if (knob) {
        glm::vec2 position = knob->anchoredPosition();
        position.x = on ? kKnobOn : kKnobOff;
        knob->setAnchoredPosition(position);
    }
}

// Draws the switch and stores the value in one call, so callers need not save it themselves.
void SettingPage::ShowVibrate(bool on) {
    ShowSwitch(objVibrateA, objVibrateB, vibrateHandler, on);
    if (SettingDB* settings = DBManager::setting())
        settings->vibrate.setValue(on);
}

void SettingPage::ShowReducedFlash(bool on) {
    ShowSwitch(objFlashA, objFlashB, flashHandler, on);
    if (SettingDB* settings = DBManager::setting())
        settings->reducedFlashing.setValue(on);
}

// Has to run before a layout that names "SettingPage" is built. The creator ignores the layout's
// JSON because the component fills itself in Awake.
void SettingPage::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "SettingPage",
        [](Engine::GameObject* object, const Engine::UIJson&) { object->AddComponent<SettingPage>(); });
}

}  // namespace TempoDrive
