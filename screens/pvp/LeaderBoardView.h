#pragma once

#include <vector>

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class Sprite;
class SpriteAtlas;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// The PVP leaderboard panel, opened from the PVP result. It loads the head atlas "Head/_PlayerHead" into
// spriteCache and shows its template content; no scores are loaded. Empty argument list.
// Template "UI/UIView/LeaderBoardView.tpl": "Main/BtnClose", "Main/Content", "Main/Bottom",
// "Main/Content/Element", "Main/View", "Main/Loading" (optional parts).
class LeaderBoardView : public NimbusFramework::BaseView {
public:
    static constexpr const char* kHeadAtlas = "Head/_PlayerHead.spriteatlas";

    Engine::Button* btnClose = nullptr;
    Engine::Transform* content = nullptr;
    Engine::Transform* bottom = nullptr;
    Engine::GameObject* objElement = nullptr;
    Engine::GameObject* objView = nullptr;
    Engine::GameObject* objLoading = nullptr;
    std::vector<Engine::Sprite*> spriteCache;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnDispose() override;

private:
    Engine::SpriteAtlas* m_atlas = nullptr;
};

}  // namespace TempoDrive
