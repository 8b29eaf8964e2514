#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// A one-line message over everything: a root with a CanvasGroup, a child "Toast" that scales, and the text
// at "Toast/Img/TxtContent". Timing, with t the real time since showing (it runs while the game is paused):
//   0 <= t < FADE_TIME                 scale and opacity rise linearly from 0 to 1
//   up to duration + FADE_TIME         scale 1, opacity 1
//   then, over FADE_HIDE_TIME          opacity falls linearly to 0
//   past duration + FADE_TIME + FADE_HIDE_TIME: hidden (opacity 0, input passes through)
class NimbusSdkToast : public Engine::Component {
public:
    static constexpr const char* kCustomTemplate = "NimbusKit/CustomToast";
    static constexpr const char* kSdkTemplate = "NimbusKit/SDKToast";
    static constexpr const char* kImportHint = "please import toast.package";

    // The custom toast from its template (kept across scene loads); without that template the SDK toast,
    // which shows kImportHint for 1 second without blocking input whatever it is asked. Null when neither
    // template builds.
    static NimbusSdkToast* Create();

    // Returns the new ToastInstanceID.
    int ShowToast(const std::string& content, bool blocksRaycasts, float duration);

    bool isShowing() const { return m_showing; }
    bool isPlaceholder() const { return m_placeholder; }
    std::string text() const;
    float alpha() const;
    float scale() const;
    bool blocksRaycasts() const;

    static inline int ToastInstanceID = 0;

    void Awake() override;
    void Update() override;

private:
    void MarkPlaceholder();
    void Apply(float scale, float alpha);
    void Hide();

    Engine::Ref<Engine::CanvasGroup> m_group;
    Engine::Ref<Engine::Transform> m_toast;
    Engine::Ref<Engine::Text> m_text;
    bool m_placeholder = false;
    bool m_showing = false;
    double m_shownAt = 0.0;
    float m_duration = 0.0f;
};

}  // namespace TempoDrive
