#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace NimbusFramework {
class ObjectPool;
}

namespace TempoDrive {

class AwardComponent;
class ChargeComponent;
class PlayMusicComponent;
class ScorePop;
class UIAnimation;

// The one screen of the race scene: first the lobby in front of the waiting vehicle, then, from the start
// tap on, the race HUD (score, progress and stars, lives, keys, hit tips, the boost gauge, PVP heads and
// scores). Reached with UISystem::Instance()->Get<GameView>(); opened by the race scene's loader.
//
// Template "UI/UIView/GameView.tpl". Lobby buttons: "Menu/TopBar/BtnSetting", "Menu/BtnMusicList",
// "Menu/BtnVehicleSkin", "Menu/BtnInfinite", "Menu/BoxTray/Tray/BtnSign", "Menu/BoxTray/Tray/BtnPVP",
// "Menu/BoxTray/BtnOpenBox", "Menu/BoxTray/BtnCloseBox". The race's touch surface is "Operation".
class GameView : public NimbusFramework::BaseView {
public:
    GameView();
    ~GameView() override;

    // --- Controls, found in the template ---
    Engine::Text* _txtScore = nullptr;
    Engine::Image* _imgGameProgress = nullptr;
    Engine::Button* _btnSetting = nullptr;
    Engine::Button* _btnMusicList = nullptr;
    Engine::Button* _btnVehicleSkin = nullptr;
    Engine::Button* _btnSign = nullptr;
    Engine::Button* _btnPVP = nullptr;
    Engine::Button* _btnInfinite = nullptr;
    Engine::Button* _btnOpenBox = nullptr;
    Engine::Button* _btnCloseBox = nullptr;
    Engine::CanvasGroup* _gameCanvasGroup = nullptr;
    Engine::RectTransform* _trsRhythmRoot = nullptr;
    Engine::Transform* _trsMenu = nullptr;
    Engine::Transform* _trsGame = nullptr;
    Engine::Transform* _trsNormalProgressRoot = nullptr;
    Engine::Transform* _trsStarRoot = nullptr;
    Engine::Transform* _trsKeyRoot = nullptr;
    Engine::Transform* _lifeRoot = nullptr;
    Engine::Transform* _trsFingerMove = nullptr;
    UIAnimation* _viewAnimator = nullptr;                // triggers "DarkField", "ChargeCompleted"
    UIAnimation* _tipAnimator = nullptr;                 // trigger "Show"
    UIAnimation* _btnBoxAnim = nullptr;                  // clips "BtnBox_Open", "BtnBox_Close"
    UIAnimation* vehicleSkinBtnFirstShowAnim = nullptr;  // clip "VehicleSkinBtnFirstShow"
    std::vector<Engine::GameObject*> objLifes;
    int m_lifeSlots = 0;  // hearts shown: the most lives this race has had
    std::vector<Engine::GameObject*> objStars;
    std::vector<Engine::GameObject*> objTips;  // 0 ordinary hit, 1 centred hit, 2 missed pickup
    std::vector<Engine::Text*> txtTips;
    AwardComponent* _awardComponent = nullptr;
    PlayMusicComponent* _playMusicComponent = nullptr;
    // Address of the flying rhythm effect's template.
    std::string _rhythmFlyEffectTemplate = "UI/Entity/RhythmFlyEffect";
    Engine::RectTransform* _noviceGuideTip = nullptr;
    UIAnimation* _infiniteTipAnim = nullptr;  // clip "InfiniteTips"
    Engine::GameObject* _pvpNode = nullptr;
    Engine::Image* _imgPVPGameProgress = nullptr;
    Engine::Image* _imgPlayerHead = nullptr;
    Engine::Image* _imgCompetitorHead = nullptr;
    Engine::Text* _txtPlayerScore = nullptr;
    Engine::Text* _txtCompetitorScore = nullptr;
    std::unique_ptr<NimbusFramework::ObjectPool> _flyRhythmPool;
    ChargeComponent* chargeNode1 = nullptr;  // the boost gauge while charging
    ChargeComponent* chargeNode2 = nullptr;  // the sprint count-down

    // --- View hooks ---
    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnHide() override;
    void OnDispose() override;

    // --- Called by the race ---
    // Lobby to race: the menu hides and the HUD fades in over 0.5 s.
    void StartGame();
    // Progress bar of the song (default_song) or of the PVP race; nothing in infinite mode.
    void UpdateMusicProgress(float progress);
    void UpdateStar();
    void UpdatePlayerScore();
    // A pickup of `type` scored `gained` with the streak at `streak`: when its beat is heard, delaySeconds
    // of race time from now (0: at once), the score pops with "+N", the PVP player's score punches and
    // the hit tip shows, unless a tip asked for later (a miss) has shown meanwhile.
    void ShowPickUp(int type, int streak, int gained, float delaySeconds);
    void UpdateLife();
    void UpdateKeyNumber();
    // type: 0 ordinary hit, 1 centred hit, 2 missed pickup; value: the pickup streak (0 for a miss). At once.
    void ShowTips(int type, int value);
    void HideAllTips();
    // A small glow flies from the pickup to the sprint gauge and then advances the boost.
    void ShowFlyRhythm(int type, const glm::vec3& rhythmWorldPosition);
    void ShowDarkField();
    void ShowChargeCompleted();
    void NoviceGuide();
    void PlayVehicleSkinBtnFirstShowAnim();
    void PlayInfiniteTip(const std::string& musicName);
    void UpdatePlayerPVPScore();
    void UpdateCompetitorPVPScore();
    void ChangeFingerMoveState(bool isShow);

    // The three points of a flying effect's path from start to end (see ShowFlyRhythm).
    static std::vector<glm::vec3> CalcBezierPos(const glm::vec3& start, const glm::vec3& end);
    // Flying effects on their way.
    int flyingRhythmCount() const { return m_flying; }

    // --- Lobby buttons ---
    void OnClickSetting();
    void OnClickMusicList();
    void OnClickVehicleSkin();
    void OnClickSign();
    void OnClickInfinite();
    void OnClickPVP();
    void OnClickOpenBox();
    void OnClickCloseBox();

private:
    void FindControls();
    void InitGameUI();
    void PunchScore(Engine::Text* label, int value, Engine::TweenPtr& punch);
    void ShowPickUpNow(int type, int streak, int gained, int tip);
    void PlayTip(int type, int value);
    int m_flying = 0;
    // Tips in the order asked for, and the latest shown: a pickup's tip waits for its beat, and one asked
    // for before a tip already shown is dropped.
    int m_tipsAsked = 0;
    int m_tipShown = 0;
    std::unique_ptr<ScorePop> m_scorePop;
    Engine::TweenPtr m_playerPunch;
    Engine::TweenPtr m_competitorPunch;
};

}  // namespace TempoDrive
