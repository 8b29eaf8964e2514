#include "sdk/analytics/Analysis.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/ColorUtil.h"

namespace TempoDrive {

namespace {
// Above every game canvas.
constexpr int kSortingOrder = 32000;
constexpr float kMargin = 10.0f;  // screen pixels from the upper-left corner
}  // namespace

std::string Analysis::Format(float smoothedSeconds) {
    const long fps = smoothedSeconds > 0.0f ? std::lround(1.0 / smoothedSeconds) : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f ms %ld FPS\n", smoothedSeconds * 1000.0, fps);
    return buffer;
}

void Analysis::Awake() {
    BuildLabel();
    setEnabled(false);
}

void Analysis::BuildLabel() {
    const glm::vec2 screen = Engine::Canvas::screenSize();
    auto* overlay = Engine::GameObject::CreateUI("AnalysisOverlay", transform());
    auto* canvas = overlay->AddComponent<Engine::Canvas>();
    // One canvas unit per screen pixel, so the margin and the font size are in pixels as written.
    canvas->setReferenceResolution(screen);
    canvas->setSortingOrder(kSortingOrder);
    canvas->setOverrideSorting(true);

    auto* labelObject = Engine::GameObject::CreateUI("AnalysisLabel", overlay->transform());
    auto* rect = static_cast<Engine::RectTransform*>(labelObject->transform());
    rect->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin}, screen);
    auto* text = labelObject->AddComponent<Engine::Text>();
    text->setAlignment(Engine::TextAnchor::UpperLeft);
    text->setColor(NimbusFramework::ColorUtil::ParseHtmlString("#00FF00"));
    // Whole multiples of 1280 pixels of height; at least one, so a small screen still shows the label.
    const int multiple = std::max(1, static_cast<int>(screen.y) / 1280);
    text->setFontSize(fontSize * multiple);
    text->setRaycastTarget(false);
    text->setHorizontalOverflow(Engine::Text::HorizontalWrapMode::Overflow);

    overlay->SetActive(false);
    m_overlay = overlay;
    m_label = text;
}

void Analysis::OnEnable() {
    if (auto* overlay = m_overlay.get())
        overlay->SetActive(true);
}

void Analysis::OnDisable() {
    if (auto* overlay = m_overlay.get())
        overlay->SetActive(false);
}

void Analysis::Update() {
    m_deltaTime += (Engine::Time::unscaledDeltaTime() - m_deltaTime) * kSmoothing;
    if (auto* text = m_label.get())
        text->setText(Format(m_deltaTime));
}

}  // namespace TempoDrive
