/*
 * Checks that MusicView lays out its row of bars, scales them from the audio source's output and
 * leaves them alone while paused. The fixture registers a bar template, then puts an audio source
 * and a concrete view on one object and fills in the view's fields. Each test calls Initialize
 * itself, since the bars are built from those fields, and then runs frames so that playback and
 * scaling can happen.
 */
#include "race/timeline/MusicView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class Bars : public MusicView<Engine::MeshRenderer> {};

// Repeatable noise from a fixed seed, so the bar heights do not vary between runs. The upper 24
// bits of x give a value from 0 up to 1, which is shifted and scaled to about -0.4 to 0.4.
std::unique_ptr<Engine::AudioClip> Noise(double seconds) {
    const int rate = 8000;
    std::vector<float> data(static_cast<size_t>(seconds * rate));
    uint32_t x = 12345;
    for (float& s : data) {
        x = x * 1664525u + 1013904223u;
        s = (static_cast<float>(x >> 8) / static_cast<float>(1u << 24) - 0.5f) * 0.8f;
    }
    return std::make_unique<Engine::AudioClip>("noise", std::move(data), 1, rate);
}

class MusicViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AssetStore::RegisterTemplate("Test/Bar", [](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::Prefab::CreateRoot("Bar", parent);
            go->AddComponent<Engine::MeshRenderer>();
            return go;
        });
        bar = Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>("Test/Bar");
        Frames(1);
        Engine::GameObject* go = Engine::GameObject::Create("Spectrum");
        source = go->AddComponent<Engine::AudioSource>();
        // Switched off before another frame runs, so the source stays silent until a test calls
        // Play.
        source->setPlayOnAwake(false);
        view = go->AddComponent<Bars>();
        view->audioSource = source;
        view->bar = bar;
        view->barCount = 8;
        view->space = 2.0f;
        view->paddingLeft = 0.5f;
        view->width = 0.7f;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::AssetStore::Unregister("Test/Bar");
    }
    const Engine::Prefab* bar = nullptr;
    Engine::AudioSource* source = nullptr;
    Bars* view = nullptr;
};

TEST_F(MusicViewTest, BuildsARowOfHiddenBarsAtRestHeight) {
    view->Initialize();
    ASSERT_EQ(view->bars.size(), 8u);
    EXPECT_TRUE(view->isPause);
    for (size_t i = 0; i < view->bars.size(); ++i) {
        Engine::Transform* t = view->bars[i]->transform();
        EXPECT_EQ(t->parent(), view->transform());
        // Bar i stands at space * i + paddingLeft: 0.5 for the first bar and 14.5 for the eighth.
        EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f * static_cast<float>(i) + 0.5f);
        EXPECT_EQ(t->localScale(), glm::vec3(0.7f, 0.1f, 1.0f));
        EXPECT_FALSE(view->bars[i]->gameObject()->activeSelf());
    }
    view->Initialize();  // again: the old bars go
    Frames(1);
    EXPECT_EQ(view->transform()->childCount(), 8);
    view->barCount = 100;  // never more bars than samples
    view->Initialize();
    EXPECT_EQ(view->bars.size(), 64u);
}

TEST_F(MusicViewTest, BarsRiseWithTheMusicAndFallBackWhenItStops) {
    auto clip = Noise(4.0);
    source->setClip(clip.get());
    view->isLimitScale = true;
    view->Initialize();
    view->ShowBar();
    for (auto* b : view->bars)
        EXPECT_TRUE(b->gameObject()->activeSelf());
    source->Play();
    Frames(30);
    float highest = 0.0f;
    for (auto* b : view->bars) {
        highest = std::max(highest, b->transform()->localScale().y);
        EXPECT_LE(b->transform()->localScale().y, view->maxScale + 1e-4f);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.7f);
    }
    EXPECT_GT(highest, 0.5f);
    source->Stop();
    // Long enough for the bars to sink back; the limit of 0.2 leaves some room above the rest
    // height of 0.1.
    Frames(240);
    for (auto* b : view->bars)
        EXPECT_LT(b->transform()->localScale().y, 0.2f);
}

TEST_F(MusicViewTest, HiddenBarsFreeze) {
    auto clip = Noise(4.0);
    source->setClip(clip.get());
    view->Initialize();
    // ShowBar was not called, so the view is still paused and playing music must not move the
    // bars.
    source->Play();
    Frames(30);
    for (auto* b : view->bars)
        EXPECT_FLOAT_EQ(b->transform()->localScale().y, 0.1f);
}

}  // namespace
