/*
 * Dresses a pickup for its placement kind: shows that kind's shapes, sets texture and tint through
 * property blocks, lifts the pickup for Hight and starts the matching clip. The kind's number
 * indexes shapes, tints and clip names alike, so the three tables must keep the order of
 * RhythmType.
 */
#include "race/objects/Rhythm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "race/objects/AnimationPlayer.h"

namespace TempoDrive {

namespace {

// Clip names by RhythmType value (Normal, Hight, Abreast, MoveAround, Mirror).
constexpr const char* kClips[] = {"Rhythm_Normal", "Rhythm_Hight", "Rhythm_Abreast", "Rhythm_MoveAround",
                                  "Rhythm_Mirror"};

}  // namespace

void Rhythm::Show(RhythmType type, int index) {
    rhythmType = type;
    if (root)
        root->setLocalPosition({0.0f, 0.0f, 0.0f});

    const int kind = static_cast<int>(type);
    // An unknown kind leaves shapes, tint and clip as they were; the texture is still applied.
    const bool known = kind >= 0 && kind < static_cast<int>(std::size(kClips));
    if (known)
        for (size_t k = 0; k < m_TypeShapes.size(); ++k)
            for (Engine::GameObject* shape : m_TypeShapes[k])
                if (shape)
                    shape->SetActive(static_cast<int>(k) == kind);

    Engine::Texture2D* texture = index >= 0 && index < static_cast<int>(rhythmTexs.size())
                                     ? rhythmTexs[static_cast<size_t>(index)]
                                     : nullptr;
    Engine::MaterialPropertyBlock block;
    for (Engine::MeshRenderer* r : m_MeshRenderers) {
        if (!r)
            continue;
        // Starting from the renderer's own block keeps the properties this method doesn't set.
        r->GetPropertyBlock(block);
        if (texture)
            block.SetTexture("_MainTex", texture);
        // Alpha 0, the default, means the kind brings no tint.
        if (known && m_TypeColors[static_cast<size_t>(kind)].a > 0.0f)
            block.SetColor("_BaseColor", m_TypeColors[static_cast<size_t>(kind)]);
        r->SetPropertyBlock(block);
    }

    // The lift is relative: a repeated Show for Hight adds another 2.5, so the pickup must be
    // placed again first.
    if (type == RhythmType::Hight)
        transform()->Translate(transform()->up() * kHightOffset, true);
    if (animation && known)
        animation->Play(kClips[kind]);
}

}  // namespace TempoDrive
