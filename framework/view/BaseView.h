#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIComponentFactory.h"
#include "framework/core/TypeName.h"
#include "framework/view/UILayer.h"
#include "framework/view/ViewArgs.h"

namespace Engine {
class GameObject;
class UIJson;
class UILayoutContext;
}  // namespace Engine

namespace NimbusFramework {

// A screen of the game, driven by UISystem. Derive, override the hooks (calling BaseView::OnInit first)
// and open it by type:
//
//   class SettingView : public BaseView {
//   public:
//       void OnInit(const ViewArgs& args) override {
//           BaseView::OnInit(args);
//           PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
//       }
//   };
//   UISystem::Instance()->Open<SettingView>();
//
// The view's template is the layout "UI/UIView/SettingView.tpl" whose root carries
// {"type": "View", "class": "SettingView", "layer": "Top"}; UISystem registers the class under its
// simple name with the layout factory the first time it opens or preloads it (Register<T> does the same
// ahead of time). Hooks run in this order: OnInit once per instance, OnShow after it and on every
// re-opening or Show, OnHide before a hide, OnClose then OnDispose before the instance is destroyed.
class BaseView : public Engine::Component {
public:
    // Set from the template's "layer"; Middle when it has none.
    UILayer layer = UILayer::Middle;

    // Sets the panel name to the simple name of the instance's class.
    virtual void OnInit(const ViewArgs& args);
    virtual void OnShow(const ViewArgs& args) {}
    virtual void OnHide() {}
    virtual void OnClose() {}
    virtual void OnDispose() {}

    // Ask the view system to hide or close this view.
    void Hide();
    void Close();

    // Pop-up entrance on unscaled time (it plays while the game is paused): the image at bgName fades
    // from alpha 0.25 to 0.85 and the transform at mainName scales from 0.25 to 1, both over popupTime
    // with easing animType. A path that names nothing is skipped.
    void PlayOpenAnim(float popupTime, const std::string& bgName, const std::string& mainName,
                      Engine::Ease::Type animType);
    void PlayCloseAnim() {}

    const std::string& panelName() const { return _panelName; }

    // Lets layout templates create T: {"type": "View", "class": "<T's simple name>", "layer": ...}. A
    // creator already registered under that name is kept.
    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<BaseView, T>, "views derive from BaseView");
        const std::string name = TypeName<T>();
        if (Engine::UIComponentFactory::Has(name))
            return;
        Engine::UIComponentFactory::Register(
            name, Engine::UIComponentFactory::Creator([](Engine::GameObject* go, const Engine::UIJson& json,
                                                         Engine::UILayoutContext& context) {
                T* view = go->AddComponent<T>();
                view->layer = ReadLayer(json, context);
            }));
    }

    // The "layer" member of a view entry; an unknown name is reported through the context.
    static UILayer ReadLayer(const Engine::UIJson& json, Engine::UILayoutContext& context);

protected:
    std::string _panelName;
};

}  // namespace NimbusFramework
