// Per-frame cost of scrolling a 2,000-row virtual list: one whole runtime frame (null back ends) while
// the content moves 150 canvas units a frame, so the list recycles a row at most every other frame, as a
// fast finger fling does. Rows carry an image, two texts and a button, about what a song row has.

#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/list/IVirtualListItem.h"
#include "framework/list/VirtualListComponent.h"

namespace {

// Row script that writes its data into the first text. The list hands over each entry as std::any,
// which must hold an int here, since std::any_cast throws on another type.
class BenchRow : public NimbusFramework::IVirtualListItem {
public:
    Engine::Text* label = nullptr;
    void OnSpawn(const std::any& data) override {
        // Looked up on the first spawn and kept for later reuse of the same row. Child 0 is
        // TxtName because BuildRow creates it before the other children.
        if (!label)
            label = gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>();
        label->setText("Song " + std::to_string(std::any_cast<int>(data)));
    }
};

Engine::GameObject* BuildRow(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::Prefab::CreateRoot("Row", parent, true);
    // Matches the itemSize given to the list below; change both together. The cast relies on the
    // root having a RectTransform.
    dynamic_cast<Engine::RectTransform*>(root->transform())->setSizeDelta({1040, 220});
    root->AddComponent<Engine::Image>();
    for (const char* name : {"TxtName", "TxtSinger"})
        Engine::GameObject::CreateUI(name, root->transform())->AddComponent<Engine::Text>();
    Engine::GameObject* button = Engine::GameObject::CreateUI("BtnStart", root->transform());
    button->AddComponent<Engine::Image>();
    button->AddComponent<Engine::Button>();
    root->AddComponent<BenchRow>();
    return root;
}

void BM_VirtualListScrollFrame(benchmark::State& state) {
    // The old runtime goes first, then the framework singletons, so the scene below is built on
    // fresh state.
    Engine::Runtime::Reset(std::make_unique<Engine::SimulatedClock>(1.0 / 60.0));
    NimbusFramework::SingletonRegistry::ResetAll();
    {
        Engine::Prefab prefab{"Row", BuildRow};
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* view = Engine::GameObject::CreateUI("Scroll", canvas->transform());
        dynamic_cast<Engine::RectTransform*>(view->transform())->setSizeDelta({1040, 1800});
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->setHorizontal(false);
        // With no bounds and no inertia, the scroll position follows what the loop sets instead of
        // being pulled back or drifting on.
        scroll->setMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        scroll->setInertia(false);
        auto* list = view->AddComponent<NimbusFramework::VirtualListComponent>();
        // The list is given the address of a local, so the prefab has to outlive the frames run
        // below.
        list->itemTemplate = &prefab;
        list->itemSize = {1040, 220};
        list->itemSpace = {0, 24};
        std::vector<std::any> data;
        for (int i = 0; i < 2000; ++i)
            data.emplace_back(i);
        // Template, size and spacing are set before Init, which receives the 2,000 entries.
        list->Init(data);
        // Untimed frames let the first rows and layout settle before measuring.
        Engine::Runtime::Instance().RunFrames(3);
        // Row pitch is 220 + 24 = 244, so the content is 488,000 units long and the last full view
        // starts at 486,200.
        const float end = 244.0f * 2000 - 1800.0f;
        for (auto _ : state) {
            Engine::RectTransform* content = list->content.get();
            // Read back from the content each time, so scrolling resumes from wherever ReLoad left
            // it. A move of 150 against a pitch of 244 crosses a row boundary in about 61 of 100
            // frames.
            const float y = content->anchoredPosition().y + 150.0f;
            if (y > end)
                list->ReLoad();  // back to the top: one rebuild in about 3,200 frames
            else
                content->setAnchoredPosition({0.0f, y});
            // The move comes before the frame, so this frame handles the new position.
            Engine::Runtime::Instance().RunFrames(1);
        }
        // Read while the list still exists, ahead of the final runtime reset.
        state.counters["rows"] = static_cast<double>(list->maxShowCount);
    }
    Engine::Runtime::Reset();
}
BENCHMARK(BM_VirtualListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
