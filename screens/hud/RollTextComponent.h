#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace TempoDrive {

// A single-line text that scrolls leftwards when it is wider than its frame, coming back from the right.
//
// Layout: {"type": "RollTextComponent", "moveSpeed": 200} on a frame (with a RectMask2D) whose child
// "TxtContent" is the text.
class RollTextComponent : public Engine::Component {
public:
    float moveSpeed = 200.0f;  // canvas units per second
    Engine::Text* m_txtContent = nullptr;
    Engine::RectTransform* m_rectTransform = nullptr;

    const std::string& Content() const { return m_content; }
    // Writes the text and puts it back at the start.
    void setContent(const std::string& content);

    static void RegisterLayoutComponent();
    void Awake() override;
    void Update() override;

private:
    std::string m_content;
};

}  // namespace TempoDrive
