/*
 * Binds the panel's nodes and loads the head atlas in the background. The view holds the loaded
 * atlas from the callback until OnDispose, and spriteCache is filled from it, so the two are set
 * and dropped together. If the load finishes after the view is gone, the callback gives the atlas
 * back itself.
 */
#include "screens/pvp/LeaderBoardView.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/service/AssetService.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

namespace {
Engine::Transform* NodeOrNull(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t;
}
}  // namespace

void LeaderBoardView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    btnClose = ViewControls::Find<Engine::Button>(this, "Main/BtnClose");
    ViewControls::OnClick(btnClose, [this] { Close(); });
    content = NodeOrNull(this, "Main/Content");
    bottom = NodeOrNull(this, "Main/Bottom");
    if (Engine::Transform* t = NodeOrNull(this, "Main/Content/Element"))
        objElement = t->gameObject();
    if (Engine::Transform* t = NodeOrNull(this, "Main/View"))
        objView = t->gameObject();
    if (Engine::Transform* t = NodeOrNull(this, "Main/Loading"))
        objLoading = t->gameObject();
    // A guarded reference instead of a bare this, because the load may outlive the view.
    Engine::Ref<LeaderBoardView> self(this);
    NimbusFramework::AssetService::Instance()->LoadAssetAsync<Engine::SpriteAtlas>(
        kHeadAtlas, [self](Engine::SpriteAtlas* atlas) {
            LeaderBoardView* view = self.get();
            if (!self.valid() || !view) {
                // Nobody else would release this atlas, since OnDispose can no longer see it.
                NimbusFramework::AssetService::Instance()->Release(atlas);
                return;
            }
            view->m_atlas = atlas;
            view->spriteCache = atlas->GetSprites();
        });
}

void LeaderBoardView::OnShow(const NimbusFramework::ViewArgs& args) {
    PlayOpenAnim(0.25f, "ImgBG", "Main", Engine::Ease::OutBack);
}

void LeaderBoardView::OnDispose() {
    // The cached sprites come from the atlas, so the pointers are dropped before it is released.
    spriteCache.clear();
    if (m_atlas)
        NimbusFramework::AssetService::Instance()->Release(m_atlas);
    m_atlas = nullptr;
}

}  // namespace TempoDrive
