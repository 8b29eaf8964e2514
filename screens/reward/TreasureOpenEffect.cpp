/*
 * Plays the burst as a single tween sequence over up to three child images, each of which may be
 * absent. Play resets the children, lays their tweens on a common timeline, and adds two
 * callbacks: the caller's at the peak and one that hides the node at the end. The sequence is kept
 * in m_sequence so that the next Play can stop it.
 */
#include "screens/reward/TreasureOpenEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UITweens.h"

namespace TempoDrive {

namespace {
Engine::Transform* Part(Engine::Component* owner, const char* name) {
    return owner->transform()->Find(name);
}
Engine::Image* ImageOf(Engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
}
// Changes the alpha alone and keeps the tint. Null is accepted, so Play can pass the result of
// ImageOf unchecked.
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image)
        return;
    glm::vec4 c = image->color();
    c.a = alpha;
    image->setColor(c);
}
}  // namespace

void TreasureOpenEffect::Play(std::function<void()> completed) {
    gameObject()->SetActive(true);
    m_playing = true;
    // A burst still running is stopped first; its closing callback would otherwise hide the node
    // in the middle of the new one.
    if (m_sequence)
        m_sequence->Kill();
    Engine::Transform* rays = Part(this, "Rays");
    Engine::Transform* flash = Part(this, "Flash");
    Engine::Transform* ring = Part(this, "Ring");
    auto sequence = Engine::Sequence::Create();
    if (rays) {
        // Start values are set on every Play because the last burst left the part grown and faded
        // out.
        rays->setLocalScale(glm::vec3(0.3f));
        rays->setLocalEulerAngles(glm::vec3(0.0f));
        SetAlpha(ImageOf(rays), 0.9f);
        sequence->Insert(
            0.0f, Engine::Tweens::Scale(rays, 1.25f, kCompleteSeconds)->SetEase(Engine::Ease::OutBack));
        // Turns for the full 0.6 + 0.4 = 1.0 s at an even 120 degrees a second, so the rays keep
        // moving while they fade.
        sequence->Insert(0.0f, Engine::Tweens::LocalRotate(rays, glm::vec3(0.0f, 0.0f, 120.0f),
                                                           kCompleteSeconds + kFadeSeconds, false)
                                   ->SetEase(Engine::Ease::Linear));
        if (Engine::Image* image = ImageOf(rays))
            sequence->Insert(kCompleteSeconds, Engine::UITweens::Fade(image, 0.0f, kFadeSeconds));
    }
    if (flash) {
        flash->setLocalScale(glm::vec3(0.2f));
        SetAlpha(ImageOf(flash), 1.0f);
        sequence->Insert(0.0f, Engine::Tweens::Scale(flash, 1.0f, 0.25f)->SetEase(Engine::Ease::OutQuad));
        // Fades from 0.25 s to 0.75 s, past the peak at 0.6 s but done before the node hides at
        // 1.0 s.
        if (Engine::Image* image = ImageOf(flash))
            sequence->Insert(0.25f, Engine::UITweens::Fade(image, 0.0f, 0.5f));
    }
    if (ring) {
        ring->setLocalScale(glm::vec3(0.1f));
        SetAlpha(ImageOf(ring), 0.8f);
        sequence->Insert(0.1f, Engine::Tweens::Scale(ring, 1.6f, 0.7f)->SetEase(Engine::Ease::OutQuad));
        // Overlaps the growth, which runs from 0.1 s to 0.8 s, and ends together with it.
        if (Engine::Image* image = ImageOf(ring))
            sequence->Insert(0.3f, Engine::UITweens::Fade(image, 0.0f, 0.5f));
    }
    Engine::Ref<TreasureOpenEffect> self(this);
    // Runs without a check on self, so the caller has to guard whatever its own function captures.
    sequence->InsertCallback(kCompleteSeconds, [completed = std::move(completed)] {
        if (completed)
            completed();
    });
    // The effect may be destroyed between the peak and this point, perhaps by completed itself,
    // hence the reference.
    sequence->InsertCallback(kCompleteSeconds + kFadeSeconds, [self] {
        if (!self.valid())
            return;
        self.get()->m_playing = false;
        self.get()->gameObject()->SetActive(false);
    });
    sequence->SetTarget(Engine::Ref<Engine::Object>(gameObject()));
    m_sequence = sequence;
}

void TreasureOpenEffect::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register("TreasureOpenEffect",
                                         [](Engine::GameObject* object, const Engine::UIJson&) {
                                             object->AddComponent<TreasureOpenEffect>();
                                         });
}

}  // namespace TempoDrive
