#pragma once

#include <array>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "race/track/RhythmType.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class AnimationPlayer;

// A rhythm pickup. `root` is the animated part; the two points are the gems the clips move about.
class Rhythm : public Engine::Component {
public:
    // Moves the pickup up along its own up direction for Hight.
    static constexpr float kHightOffset = 2.5f;

    // Places the pickup's look for a placement kind; index picks the texture from rhythmTexs (the rhythm
    // colour configuration id). An index outside rhythmTexs keeps the current texture. The kind also picks
    // the shape and tint.
    void Show(RhythmType rhythmType, int index);

    RhythmType rhythmType = RhythmType::Normal;
    // The beat of the song this pickup stands on (index into the beat map); -1 when placed otherwise.
    int beatIndex = -1;
    // Its sound is already placed on the beat (ahead of the trigger): taking it plays nothing more.
    bool soundPlaced = false;
    Engine::Transform* root = nullptr;
    AnimationPlayer* animation = nullptr;
    Engine::Transform* m_RhythmPoint1 = nullptr;
    Engine::Transform* m_RhythmPoint2 = nullptr;
    std::vector<Engine::MeshRenderer*> m_MeshRenderers;
    std::vector<Engine::Texture2D*> rhythmTexs;
    // Shapes shown for each kind (indexed by RhythmType), and the tint each kind adds as "_BaseColor".
    std::array<std::vector<Engine::GameObject*>, 5> m_TypeShapes;
    std::array<glm::vec4, 5> m_TypeColors{};
};

}  // namespace TempoDrive
