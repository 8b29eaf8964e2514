/*
 * Scrolls one line of text to the left when it does not fit its frame. Awake finds the frame and
 * text, setContent resizes the text and returns it to x = 0, and Update moves it each frame.
 */
#include "screens/hud/RollTextComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"

namespace TempoDrive {

void RollTextComponent::Awake() {
    m_rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (Engine::Transform* t = transform()->Find("TxtContent"))
        m_txtContent = t->gameObject()->GetComponent<Engine::Text>();
    if (m_txtContent && m_content.empty())
        m_content = m_txtContent->text();
}

void RollTextComponent::setContent(const std::string& content) {
    m_content = content;
    if (!m_txtContent)
        return;
    m_txtContent->setText(content);
    // Measuring comes after setText because the preferred width depends on the new text. Height
    // and y are kept.
    if (auto* rect = m_txtContent->rectTransform()) {
        // The text is as wide as its line, so the scroll can measure it.
        rect->setSizeDelta(glm::vec2(m_txtContent->preferredWidth(), rect->sizeDelta().y));
        rect->setAnchoredPosition(glm::vec2(0.0f, rect->anchoredPosition().y));
    }
}

void RollTextComponent::Update() {
    if (!m_txtContent || !m_rectTransform)
        return;
    Engine::RectTransform* text = m_txtContent->rectTransform();
    if (!text)
        return;
    const float textWidth = m_txtContent->preferredWidth();
    const float ownWidth = m_rectTransform->rect().width;
    if (textWidth < ownWidth)
        return;
    glm::vec2 pos = text->anchoredPosition();
    pos.x -= moveSpeed * Engine::Time::deltaTime();
    // For a text 400 wide in a frame 200 wide the limit is -(400 + 200) / 2 = -300. Passing it
    // jumps to x = 400, and the next 700 units take 3.5 s at speed 200.
    if (pos.x < -(textWidth + ownWidth) / 2.0f)
        pos.x = textWidth;
    text->setAnchoredPosition(pos);
}

void RollTextComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "RollTextComponent", [](Engine::GameObject* object, const Engine::UIJson& json) {
            object->AddComponent<RollTextComponent>()->moveSpeed = json.getFloat("moveSpeed", 200.0f);
        });
}

}  // namespace TempoDrive
