/*
 * Gives a view its name, its hide and close requests, its opening animation and the layer read
 * from its layout. OnInit stores the class name that Hide and Close later pass to UISystem, so it
 * must run before them, and a derived view that overrides it needs to call it.
 */
#include "framework/view/BaseView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "engine/ui/UITweens.h"
#include "framework/view/UISystem.h"

namespace NimbusFramework {

namespace {

// "TempoDrive::GameView" -> "GameView"; "::" inside template brackets does not count.
std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; if it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    size_t cut = 0;
    int depth = 0;
    // Keeps the position after the last "::" outside brackets: "A::B<C::D>" gives "B<C::D>",
    // because depth is 1 at the second "::".
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace

void BaseView::OnInit(const ViewArgs&) {
    _panelName = SimpleClassName(typeid(*this));
}

void BaseView::Hide() {
    // Without a UISystem instance the request is dropped.
    if (UISystem* ui = UISystem::Instance())
        ui->Hide(_panelName);
}

void BaseView::Close() {
    if (UISystem* ui = UISystem::Instance())
        ui->Close(_panelName);
}

void BaseView::PlayOpenAnim(float popupTime, const std::string& bgName, const std::string& mainName,
                            Engine::Ease::Type animType) {
    Engine::Transform* bg = transform()->Find(bgName);
    // A missing child or Image skips only its own half of the animation.
    if (Engine::Image* image = bg ? bg->gameObject()->GetComponent<Engine::Image>() : nullptr) {
        image->setAlpha(0.25f);
        // Unscaled time lets the animation play even while the game's time scale is 0.
        Engine::UITweens::Fade(image, 0.85f, popupTime)->SetEase(animType)->SetUnscaledTime();
    }
    if (Engine::Transform* main = transform()->Find(mainName)) {
        main->setLocalScale(glm::vec3(0.25f));
        Engine::UITweens::Scale(main, 1.0f, popupTime)->SetEase(animType)->SetUnscaledTime();
    }
}

UILayer BaseView::ReadLayer(const Engine::UIJson& json, Engine::UILayoutContext& context) {
    // A missing key is a silent default, while an unknown name is reported before falling back to
    // the same layer.
    if (!json.has("layer"))
        return UILayer::Middle;
    const std::string name = json.getString("layer");
    for (UILayer layer : {UILayer::Bottom, UILayer::Middle, UILayer::Top, UILayer::Tip})
        if (name == EnumMemberName(layer))
            return layer;
    context.Error("unknown view layer \"" + name + "\" (Bottom, Middle, Top or Tip); Middle is used");
    return UILayer::Middle;
}

}  // namespace NimbusFramework
