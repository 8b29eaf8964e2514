/*
 * Keeps a table of open views and a cache of templates, both keyed by view name, and turns an
 * opening request into a live object under one of four layer canvases. OpenView asks Find first
 * and then LoadUITemplate, whose continuation instantiates the template, checks its class, records
 * it, places it and runs its hooks. Operations on an open view look it up through Find, which
 * weeds out dead entries. OnCreate has to fill the layer array before a view opens, since
 * placement reads it. Work that resumes after a load holds a Ref to the system and checks it
 * again.
 */
#include "framework/view/UISystem.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/service/AssetService.h"
#include "framework/view/IFlyItemPlayer.h"

namespace NimbusFramework {

namespace {
// CloseExcept spares this name whatever it is asked to keep. It has to equal the simple name of
// the view's class, because that is the key in openUIDic.
const char* kTipsView = "TipsView";
// Bottom to top: the sibling loop in OnCreate relies on this order, and the values 0 to 3 also
// index the layers array.
constexpr UILayer kLayers[] = {UILayer::Bottom, UILayer::Middle, UILayer::Top, UILayer::Tip};
}  // namespace

void UISystem::OnCreate() {
    // A scene may have placed the layers and the camera already; make whatever is missing.
    for (UILayer layer : kLayers) {
        const char* name = EnumMemberName(layer);
        Engine::Transform* t = transform()->Find(name);
        if (!t) {
            Engine::GameObject* go = Engine::GameObject::CreateUI(name, transform());
            auto* canvas = go->AddComponent<Engine::Canvas>();
            // The enum value doubles as the sorting order, so Tip (3) draws above Bottom (0). This
            // applies only to canvases made here; a layer the scene placed keeps its own settings.
            canvas->setSortingOrder(static_cast<int>(layer));
            t = go->transform();
        }
        layers[static_cast<int>(layer)] = t;
    }
    // Sibling order is draw order: Bottom first, Tip last.
    for (UILayer layer : kLayers)
        layers[static_cast<int>(layer)]->SetAsLastSibling();

    Engine::Transform* cameraTransform = transform()->Find("UICamera");
    Engine::Camera* camera =
        cameraTransform ? cameraTransform->gameObject()->GetComponent<Engine::Camera>() : nullptr;
    // Also taken when a child named UICamera exists but carries no Camera component.
    if (!camera) {
        Engine::GameObject* go = Engine::GameObject::Create("UICamera", transform());
        go->transform()->setLocalPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        camera = go->AddComponent<Engine::Camera>();
        // Drawn over a scene camera through its overlay stack; one world unit is one canvas unit.
        camera->renderType = Engine::Camera::RenderType::Overlay;
        // Clearing depth alone keeps the scene camera's picture visible behind the views.
        camera->clearFlags = Engine::Camera::ClearFlags::Depth;
        camera->orthographic = true;
        // A mask with a single bit set: objects on other layers are not drawn by this camera.
        camera->cullingMask = 1u << Engine::GameObject::kUILayer;
        // Orthographic size is half the visible height, so a height of 1000 canvas units gives
        // 500. The reference resolution is the fallback, replaced just below when the Bottom layer
        // has a canvas to measure.
        camera->orthographicSize = Engine::Canvas::defaultReferenceResolution().y * 0.5f;
        if (auto* canvas = layers[0]->gameObject()->GetComponent<Engine::Canvas>())
            camera->orthographicSize = canvas->canvasSize().y * 0.5f;
    }
    UICamera = camera;
}

void UISystem::OnDestroy() {
    // The views go with this object; the templates go back to the store.
    auto& store = Engine::AssetStore::Instance();
    // A null entry is a load still under way and is skipped; its callback will find the system
    // gone and release the template itself. The count check avoids releasing a template the store
    // no longer holds a reference for.
    for (auto& [name, prefab] : cacheTemplateDic)
        if (Engine::Prefab* p = prefab.get(); p && store.RefCount(p) > 0)
            store.Release(p);
    cacheTemplateDic.clear();
    openUIDic.clear();
}

// Null for a value outside 0 to 3, and also while the layer has not been set up or once its object
// is gone.
Engine::Transform* UISystem::GetLayer(Layer layer) const {
    const int index = static_cast<int>(layer);
    return index >= 0 && index < 4 ? layers[index].get() : nullptr;
}

// Not const, because a lookup may erase a dead entry and so invalidate iterators into openUIDic. A
// view whose destruction has been requested already counts as gone, so its name can be opened
// again before the object disappears.
BaseView* UISystem::Find(const std::string& name) {
    auto it =
        std::find_if(openUIDic.begin(), openUIDic.end(), [&](const auto& e) { return e.first == name; });
    if (it == openUIDic.end())
        return nullptr;
    BaseView* view = it->second.get();
    if (!view || view->destroyRequested()) {
        openUIDic.erase(it);  // destroyed by other means
        return nullptr;
    }
    return view;
}

// Being const, it passes over dead entries and leaves them for Find to erase.
std::vector<std::string> UISystem::openViewNames() const {
    std::vector<std::string> names;
    for (const auto& [name, view] : openUIDic)
        if (view.valid())
            names.push_back(name);
    return names;
}

// False covers both a load under way and a name that was never requested.
bool UISystem::IsTemplateCached(const std::string& panelName) const {
    auto it = cacheTemplateDic.find(panelName);
    return it != cacheTemplateDic.end() && it->second.get() != nullptr;
}

// For a view that is already open, even a hidden one, isType and OnInit are skipped: it gets
// OnShow with the new arguments, then completed.
void UISystem::OpenView(const std::string& name, std::function<bool(BaseView*)> isType,
                        std::function<void(BaseView*)> completed, ViewArgs args) {
    if (BaseView* open = Find(name)) {
        Show(name, args);
        if (completed)
            completed(open);
        return;
    }
    // The load may outlast this object, so the continuation captures a Ref and not the bare
    // pointer.
    Engine::Ref<UISystem> self(this);
    LoadUITemplate(name, [self, name, isType = std::move(isType), completed = std::move(completed),
                          args = std::move(args)](Engine::Prefab* prefab) {
        UISystem* ui = self.get();
        if (!ui || !prefab)
            return;
        if (BaseView* open = ui->Find(name)) {
            // Opened meanwhile through a cached path: same as opening an open view.
            ui->Show(name, args);
            if (completed)
                completed(open);
            return;
        }
        // Middle is only a temporary parent: the view's own layer is known once the template's
        // creator has set it on the new instance.
        Engine::GameObject* instance = prefab->Instantiate(ui->GetLayer(Layer::Middle));
        if (!instance)
            return;
        BaseView* view = instance->GetComponent<BaseView>();
        // isType is the dynamic_cast made in Open<T>. It must pass before completed runs, because
        // the wrapper there uses an unchecked static_cast to T.
        if (!view || !isType(view)) {
            Engine::Log::Error("界面模板" + name + "没有" + name + "视图组件,无法打开.");
            Engine::Destroy(instance);
            return;
        }
        // Recorded before the hooks run, so that OnInit and OnShow can already reach the view by
        // name.
        ui->openUIDic.emplace_back(name, view);
        Engine::Transform* t = instance->transform();
        // The position, rotation and scale saved on the template's root are discarded; each view
        // starts at its layer's origin with scale 1.
        t->SetParent(ui->GetLayer(view->layer), false);
        t->SetAsLastSibling();
        t->setLocalPosition(glm::vec3(0.0f));
        t->setLocalEulerAngles(glm::vec3(0.0f));
        t->setLocalScale(glm::vec3(1.0f));
        view->OnInit(args);
        view->OnShow(args);
        if (completed)
            completed(view);
    });
}

// The cache entry decides: absent starts a load, null drops the request without queuing its
// continuation, and a filled one runs the continuation before returning.
void UISystem::LoadUITemplate(const std::string& name, Continuation continuation) {
    auto it = cacheTemplateDic.find(name);
    if (it == cacheTemplateDic.end()) {
        // The marker has to be in place before the request goes out, or a second call for the same
        // name would start another load.
        cacheTemplateDic.emplace(name, nullptr);  // loading
        Engine::Ref<UISystem> self(this);
        AssetService::Instance()->LoadAssetAsync<Engine::Prefab>(
            TEMPLATE_PATH + name + AssetService::kTemplateSuffix,
            [self, name, continuation = std::move(continuation)](Engine::Prefab* loaded) {
                UISystem* ui = self.get();
                if (!ui) {
                    // No cache is left to own the reference this load brought, so it is given back
                    // here.
                    Engine::AssetStore::Instance().Release(loaded);
                    return;
                }
                // Looked up again by name, because the iterator from the call may no longer be
                // valid when the load finishes.
                Engine::Ref<Engine::Prefab>& entry = ui->cacheTemplateDic[name];
                if (Engine::Prefab* cached = entry.get()) {
                    Engine::AssetStore::Instance().Release(loaded);  // another load filled it
                    loaded = cached;
                } else {
                    entry = loaded;
                }
                if (continuation)
                    continuation(loaded);
            });
        return;
    }
    Engine::Prefab* cached = it->second.get();
    if (!cached) {
        Engine::Log::Info(name + " is loading.");
        return;
    }
    if (continuation)
        continuation(cached);
}

void UISystem::Show(const std::string& panelName, const ViewArgs& args) {
    BaseView* view = Find(panelName);
    if (!view)
        return;
    view->transform()->SetAsLastSibling();
    // Activated first, so OnShow runs on an active object; Hide mirrors this by calling OnHide
    // before deactivating.
    view->gameObject()->SetActive(true);
    view->OnShow(args);
}

void UISystem::Hide(const std::string& panelName) {
    BaseView* view = Find(panelName);
    if (!view)
        return;
    view->OnHide();
    // The entry stays in openUIDic, so a hidden view still counts as open and Show can bring it
    // back.
    view->gameObject()->SetActive(false);
}

void UISystem::Close(const std::string& panelName) {
    BaseView* view = Find(panelName);
    if (!view) {
        Engine::Log::Warning(panelName + "尚未打开,请勿尝试关闭.");
        return;
    }
    // Either hook may destroy the view, so the Ref is read again before each further use.
    Engine::Ref<BaseView> ref(view);
    view->OnClose();
    if (BaseView* v = ref.get())
        v->OnDispose();
    if (BaseView* v = ref.get())
        Engine::Destroy(v->gameObject());
    // Erased last, so the hooks can still find the view by name. Matching the instance as well as
    // the name spares a newer view that a hook may have opened under the same name.
    std::erase_if(openUIDic, [&](const auto& e) { return e.first == panelName && e.second == ref; });
}

void UISystem::CloseAll() {
    CloseExcept(kTipsView);
}

void UISystem::CloseExcept(const std::string& keep) {
    // Names are copied first because Close erases from openUIDic and its hooks may open or close
    // other views, which would break a loop over the vector itself.
    std::vector<std::string> names;
    for (const auto& [name, view] : openUIDic)
        names.push_back(name);
    // Find is asked again because an earlier view's hooks may have closed this one; calling Close
    // regardless would log a warning.
    for (const auto& name : names)
        if (name != kTipsView && name != keep && Find(name))
            Close(name);
}

bool UISystem::Contains(const std::string& panelName) {
    return Find(panelName) != nullptr;
}

BaseView* UISystem::Get(const std::string& panelName) {
    BaseView* view = Find(panelName);
    if (!view)
        Engine::Log::Error("不存在面板" + panelName + ".");
    return view;
}

// The component is looked up on each call and not stored. If the maker adds none, the result stays
// null and PlayFlyItem logs the error.
IFlyItemPlayer* UISystem::FlyItemPlayer() const {
    IFlyItemPlayer* player = gameObject()->GetComponent<IFlyItemPlayer>();
    if (!player && flyItemPlayerMaker) {
        flyItemPlayerMaker(gameObject());
        player = gameObject()->GetComponent<IFlyItemPlayer>();
    }
    return player;
}

void UISystem::PlayFlyItem(int count, const std::string& path, const glm::vec3& startPos,
                           const glm::vec3& endPos) {
    if (IFlyItemPlayer* player = FlyItemPlayer())
        player->Play(count, path, startPos, endPos, GetLayer(Layer::Tip));
    else
        Engine::Log::Error("UISystem上没有飞行物品组件,无法播放:" + path);
}

void UISystem::PlayFlyItem(int count, Engine::Prefab* itemTemplate, const glm::vec3& startPos,
                           const glm::vec3& endPos) {
    if (IFlyItemPlayer* player = FlyItemPlayer())
        player->Play(count, itemTemplate, startPos, endPos, GetLayer(Layer::Tip));
    else
        Engine::Log::Error("UISystem上没有飞行物品组件,无法播放飞行物品");
}

}  // namespace NimbusFramework
