#pragma once

#include <algorithm>
#include <vector>

#include <glm/common.hpp>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "race/timeline/SampleChannel.h"

namespace TempoDrive {

// Spectrum bars: `barCount` instances of `bar` in a row along local x whose heights (y scale) follow the
// spectrum of `audioSource`, rising fast and falling slowly. T is the component of one bar that the
// owner works with (its renderer, say); a bar without one is not kept.
template <class T>
class MusicView : public Engine::Component {
public:
    Engine::AudioSource* audioSource = nullptr;
    SampleChannel channel = SampleChannel::N64;
    Engine::FFTWindow fftMethod = Engine::FFTWindow::Blackman;
    const Engine::Prefab* bar = nullptr;
    int barCount = 16;  // at most `channel`
    float minScale = 0.1f;
    float maxScale = 5.0f;
    float width = 1.0f;
    float space = 1.5f;
    float paddingLeft = 0.0f;
    bool isLimitScale = false;
    bool playOnAwake = false;
    // Bars hidden and frozen.
    bool isPause = false;
    float level = 50.0f;
    float upSpeed = 30.0f;
    float downSpeed = 3.0f;
    std::vector<T*> bars;
    std::vector<float> m_SpectrumData;

    // Builds the bars (again: earlier ones are destroyed) and leaves them hidden.
    void Initialize() {
        for (T* b : bars)
            if (b)
                Engine::Destroy(b->gameObject());
        bars.clear();
        if (!bar)
            return;
        const int count = std::clamp(barCount, 0, static_cast<int>(channel));
        bars.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* go = bar->Instantiate(transform());
            if (!go)
                continue;
            go->transform()->setLocalPosition({space * static_cast<float>(i) + paddingLeft, 0.0f, 0.0f});
            go->transform()->setLocalScale({width, minScale, 1.0f});
            if (T* c = BarComponent(go))
                bars.push_back(c);
        }
        HideBar();
    }

    void ShowBar() {
        isPause = false;
        for (T* b : bars)
            b->gameObject()->SetActive(true);
    }
    void HideBar() {
        isPause = true;
        for (T* b : bars)
            b->gameObject()->SetActive(false);
    }

    void Awake() override {
        m_SpectrumData.assign(static_cast<size_t>(channel), 0.0f);
        if (playOnAwake) {
            Initialize();
            ShowBar();
        }
    }

    void FixedUpdate() override { StepBars(Engine::Time::fixedDeltaTime()); }

protected:
    // One visualiser step of dt seconds.
    void StepBars(float dt) {
        if (isPause || bars.empty() || !audioSource)
            return;
        const size_t n = static_cast<size_t>(channel);
        if (m_SpectrumData.size() != n)
            m_SpectrumData.assign(n, 0.0f);
        audioSource->GetSpectrumData(m_SpectrumData.data(), static_cast<int>(n), 0, fftMethod);
        for (size_t i = 0; i < bars.size() && i < n; ++i) {
            Engine::Transform* t = bars[i]->transform();
            glm::vec3 scale = t->localScale();
            const float h = scale.y;
            float target = m_SpectrumData[i] * 5.0f * level;
            if (isLimitScale)
                target = std::clamp(target, minScale, maxScale);
            const float r = Lerp(h, target, dt * upSpeed);
            scale.y = r >= h ? r : Lerp(h, minScale, dt * downSpeed);
            t->setLocalScale(scale);
        }
    }

private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    static T* BarComponent(Engine::GameObject* go) {
        if constexpr (std::is_same_v<T, Engine::Transform>)
            return go->transform();
        else
            return go->GetComponent<T>();
    }
};

}  // namespace TempoDrive
