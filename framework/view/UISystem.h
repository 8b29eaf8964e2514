#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/TypeName.h"
#include "framework/view/BaseView.h"
#include "framework/view/UILayer.h"
#include "framework/view/ViewArgs.h"

namespace Engine {
class Camera;
class GameObject;
class Prefab;
class Transform;
}  // namespace Engine

namespace NimbusFramework {

class IFlyItemPlayer;

// Opens views by type, keeps at most one instance of each, and places each under its layer.
//
//   UISystem::Instance()->Open<GameView>([](GameView* view) { ... }, {std::any(3)});
//   if (TipsView* tips = UISystem::Instance()->Get<TipsView>()) ...
//   UISystem::Instance()->CloseExclude<LoadingView>();
//
// A view's name is its class's simple name; its template is loaded once from "UI/UIView/" + name +
// ".tpl" through the asset service and kept for the manager's life. Opening an uncached view completes
// in a later frame (`completed` is then the only way to reach the new instance); opening an open or
// cached one completes inside the call. While a view's template is loading, further openings of it are
// dropped with the log line "<name> is loading.". The layer children "Bottom", "Middle", "Top" and "Tip"
// (each a canvas, later ones drawn above) and the camera "UICamera" are made in OnCreate unless the scene
// placed them. Everything lives under this object, which survives scene loads. Main thread only.
class UISystem : public MonoSingleton<UISystem> {
public:
    using Layer = UILayer;
    static constexpr const char* TEMPLATE_PATH = "UI/UIView/";
    // Adds the flying-item player to the view system's object; installed by the screens, which own it.
    static inline std::function<void(Engine::GameObject*)> flyItemPlayerMaker;

    // The camera the views are seen through, for conversions between the world and the views.
    Engine::Ref<Engine::Camera> UICamera;

    template <class T>
    static std::string ViewName() {
        return TypeName<T>();
    }

    template <class T>
    void Open(std::function<void(T*)> completed = {}, ViewArgs args = {}) {
        BaseView::Register<T>();
        OpenView(
            ViewName<T>(), [](BaseView* v) { return dynamic_cast<T*>(v) != nullptr; },
            [completed = std::move(completed)](BaseView* v) {
                if (completed)
                    completed(static_cast<T*>(v));
            },
            std::move(args));
    }
    // Brings an open (or hidden) view to the front of its layer, activates it and calls OnShow.
    template <class T>
    void Show(const ViewArgs& args = {}) {
        Show(ViewName<T>(), args);
    }
    template <class T>
    void Hide() {
        Hide(ViewName<T>());
    }
    template <class T>
    void Close() {
        Close(ViewName<T>());
    }
    // Closes every open view except T and "TipsView".
    template <class T>
    void CloseExclude() {
        CloseExcept(ViewName<T>());
    }
    // Open, shown or hidden.
    template <class T>
    bool Contains() {
        return Contains(ViewName<T>());
    }
    // The open instance, or null (with an error logged when the view is not open).
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(Get(ViewName<T>()));
    }
    // Loads (or takes from the cache) T's template without making an instance.
    template <class T>
    void PreLoad(std::function<void(Engine::Prefab*)> action) {
        BaseView::Register<T>();
        LoadUITemplate(ViewName<T>(), std::move(action));
    }

    void Show(const std::string& panelName, const ViewArgs& args = {});
    void Hide(const std::string& panelName);
    void Close(const std::string& panelName);
    // Closes every open view except "TipsView".
    void CloseAll();
    bool Contains(const std::string& panelName);
    BaseView* Get(const std::string& panelName);

    // Coins or keys flying from startPos to endPos on the Tip layer, through the IFlyItemPlayer component
    // on this object (made by flyItemPlayerMaker on first use when the object has none); without one, an
    // error is logged.
    void PlayFlyItem(int count, const std::string& path, const glm::vec3& startPos, const glm::vec3& endPos);
    void PlayFlyItem(int count, Engine::Prefab* itemTemplate, const glm::vec3& startPos,
                     const glm::vec3& endPos);

    Engine::Transform* GetLayer(Layer layer) const;
    // Names of the open views in the order they were opened.
    std::vector<std::string> openViewNames() const;
    // Whether the template of a view name is cached (true) or loading (false); absent when neither.
    bool IsTemplateCached(const std::string& panelName) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Continuation = std::function<void(Engine::Prefab*)>;

    void OpenView(const std::string& name, std::function<bool(BaseView*)> isType,
                  std::function<void(BaseView*)> completed, ViewArgs args);
    void LoadUITemplate(const std::string& name, Continuation continuation);
    void CloseExcept(const std::string& keep);
    // The live entry of an open view; entries whose object died are dropped.
    BaseView* Find(const std::string& name);
    IFlyItemPlayer* FlyItemPlayer() const;

    Engine::Ref<Engine::Transform> layers[4];
    // Open views by name, in opening order (CloseAll goes through them in this order).
    std::vector<std::pair<std::string, Engine::Ref<BaseView>>> openUIDic;
    // Loaded templates by view name; a null entry is a load under way.
    std::unordered_map<std::string, Engine::Ref<Engine::Prefab>> cacheTemplateDic;
};

}  // namespace NimbusFramework
