/*
 * Shows a single reusable toast that pops in, holds and fades out. Create builds it from the
 * custom template or, failing that, from the SDK's own template in placeholder mode. ShowToast
 * only records the start time and duration. Update then derives scale and alpha from the elapsed
 * unscaled time on each call until Hide ends the run.
 */
#include "sdk/facade/NimbusSdkToast.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sdk/facade/NimbusSdk.h"

namespace TempoDrive {

namespace {

// A registered asset counts first; otherwise a .tpl file under the resources root does. The
// error_code overload makes a file system error read as "not there" instead of throwing.
bool TemplateExists(const std::string& address) {
    if (Engine::AssetStore::HasRegistration(address))
        return true;
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(Engine::Resources::root()) / (address + ".tpl"),
                                   ignored);
}

NimbusSdkToast* BuildToast(const std::string& address) {
    const auto* prefab = Engine::Resources::Load<Engine::Prefab>(address);
    if (!prefab)
        return nullptr;
    Engine::GameObject* root = prefab->Instantiate(nullptr);
    if (!root)
        return nullptr;
    Engine::SceneManager::DontDestroyOnLoad(root);
    return root->AddComponent<NimbusSdkToast>();
}

}  // namespace

// A custom template that exists but cannot be built also falls through to the SDK template. The
// result is null when that one fails too, so callers must check it.
NimbusSdkToast* NimbusSdkToast::Create() {
    if (TemplateExists(kCustomTemplate))
        if (NimbusSdkToast* toast = BuildToast(kCustomTemplate))
            return toast;
    Engine::Log::Warning(std::string("未找到提示模板 ") + kCustomTemplate + ", 改用 " + kSdkTemplate);
    NimbusSdkToast* toast = BuildToast(kSdkTemplate);
    if (toast)
        toast->MarkPlaceholder();
    return toast;
}

void NimbusSdkToast::MarkPlaceholder() {
    m_placeholder = true;
    ShowToast(kImportHint, false, 1.0f);
}

void NimbusSdkToast::Awake() {
    m_group = GetComponent<Engine::CanvasGroup>();
    if (!m_group)
        m_group = gameObject()->AddComponent<Engine::CanvasGroup>();
    m_toast = transform()->Find("Toast");
    if (Engine::Transform* content = transform()->Find("Toast/Img/TxtContent"))
        m_text = content->GetComponent<Engine::Text>();
    // Missing children are only logged: later calls skip the absent part, so the toast still runs
    // its timing and returns ids.
    if (!m_toast || !m_text)
        Engine::Log::Error("提示模板缺少 Toast 或 Toast/Img/TxtContent: " + gameObject()->name());
    Hide();
}

// A call during a running toast replaces it: there is no queue, and the animation restarts from
// zero. The returned id grows by one with each call.
int NimbusSdkToast::ShowToast(const std::string& content, bool blocksRaycasts, float duration) {
    ++ToastInstanceID;
    if (m_placeholder) {
        // Without the custom toast only the import hint is shown.
        if (m_text)
            m_text->setText(kImportHint);
        blocksRaycasts = false;
        duration = 1.0f;
    } else if (m_text) {
        m_text->setText(content);
    }
    if (Engine::CanvasGroup* group = m_group.get())
        group->setBlocksRaycasts(blocksRaycasts);
    // A negative duration becomes 0, which drops the hold and leaves just the two fades.
    m_duration = std::max(0.0f, duration);
    m_shownAt = Engine::Time::unscaledTime();
    m_showing = true;
    Apply(0.0f, 0.0f);
    return ToastInstanceID;
}

// With duration 1, fade 0.15 and hide 0.5, the toast grows until 0.15 s, holds until 1.15 s and
// fades out until 1.65 s. At 1.4 s alpha is 1 - 0.25 / 0.5 = 0.5, while scale stays 1.
void NimbusSdkToast::Update() {
    if (!m_showing)
        return;
    const float t = static_cast<float>(Engine::Time::unscaledTime() - m_shownAt);
    const float fade = NimbusSdk::FADE_TIME;
    const float hide = NimbusSdk::FADE_HIDE_TIME;
    if (t > m_duration + fade + hide) {
        Hide();
    } else if (t >= 0.0f && t < fade) {
        Apply(t / fade, t / fade);
    } else if (t < m_duration + fade) {
        Apply(1.0f, 1.0f);
    } else {
        Apply(1.0f, std::clamp(1.0f - (t - (m_duration + fade)) / hide, 0.0f, 1.0f));
    }
}

void NimbusSdkToast::Apply(float scale, float alpha) {
    if (Engine::Transform* toast = m_toast.get())
        toast->setLocalScale(glm::vec3(scale, scale, 1.0f));
    if (Engine::CanvasGroup* group = m_group.get())
        group->setAlpha(alpha);
}

// Raycast blocking lasts through the fade-out and is released here, as an invisible group would
// otherwise keep blocking input.
void NimbusSdkToast::Hide() {
    m_showing = false;
    if (Engine::CanvasGroup* group = m_group.get()) {
        group->setAlpha(0.0f);
        group->setBlocksRaycasts(false);
    }
}

std::string NimbusSdkToast::text() const {
    Engine::Text* t = m_text.get();
    return t ? t->text() : std::string();
}

float NimbusSdkToast::alpha() const {
    Engine::CanvasGroup* group = m_group.get();
    return group ? group->alpha() : 0.0f;
}

// Reads x alone because Apply sets x and y to the same value.
float NimbusSdkToast::scale() const {
    Engine::Transform* toast = m_toast.get();
    return toast ? toast->localScale().x : 0.0f;
}

bool NimbusSdkToast::blocksRaycasts() const {
    Engine::CanvasGroup* group = m_group.get();
    return group ? group->blocksRaycasts() : false;
}

}  // namespace TempoDrive
