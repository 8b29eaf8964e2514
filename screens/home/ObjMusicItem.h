#pragma once

#include <any>
#include <string>

#include "framework/events/CallBack.h"
#include "framework/list/IVirtualListItem.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace TempoDrive {

class Music;

// One song row of the home song page and of the song list, shown by a virtual list with a Music* as data:
// cover, name, singer, best score, settled plays (from the first one on), difficulty badge, preview
// play/stop, collect/uncollect, and start (or, for a song the player does not own, buy with coins or unlock
// by video). The row follows the catalogue's song-change event to mark the song that is playing. A song the
// player imported also has "Adjust beats", which opens AdjustBeatsView on it.
//
// Template "UI/UIView/Item/ObjMusicItem.tpl"; controls by path: "ImgHead", "TxtSongName", "TxtSingerName",
// "TxtScore", "ObjPlays" with "ObjPlays/TxtPlays", "TxtLevel", "Badge/ObjEasy", "Badge/ObjNormal",
// "Badge/ObjHard", "BtnPlay" with "ObjPlay", "ObjPause", "ObjLoading", "ObjPlaying", "BtnCollect",
// "BtnCancelCollect", "BtnStart", "BtnBuyByCoin" (price "BtnBuyByCoin/TxtPrice"), "BtnBuyByAD", "BtnAdjust",
// "ObjLock", "ObjTags".
class ObjMusicItem : public NimbusFramework::IVirtualListItem {
public:
    Engine::Sprite* defaultMusicIcon = nullptr;
    Engine::Image* imgHead = nullptr;
    Engine::Text* txtSongName = nullptr;
    Engine::Text* txtSingerName = nullptr;
    Engine::Text* txtPrice = nullptr;
    Engine::Text* txtScore = nullptr;
    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtPlays = nullptr;
    Engine::GameObject* objPlays = nullptr;
    Engine::GameObject* objEasy = nullptr;
    Engine::GameObject* objNormal = nullptr;
    Engine::GameObject* objHard = nullptr;
    Engine::Button* btnPlay = nullptr;
    Engine::GameObject* objPlay = nullptr;
    Engine::GameObject* objPause = nullptr;
    Engine::GameObject* objPlaying = nullptr;
    Engine::GameObject* objLoading = nullptr;
    Engine::Button* btnCollect = nullptr;
    Engine::Button* btnCancelCollect = nullptr;
    Engine::Button* btnStart = nullptr;
    Engine::Button* btnBuyByCoin = nullptr;
    Engine::Button* btnBuyByAD = nullptr;
    Engine::Button* btnAdjust = nullptr;
    Engine::GameObject* objLock = nullptr;
    Engine::GameObject* objTags = nullptr;
    Music* m_music = nullptr;

    void OnCreate() override;
    void OnSpawn(const std::any& data) override;
    void OnUnSpawn() override;

    void OnClickPlay();
    void OnClickCollect();
    void OnClickCancelCollect();
    void OnClickBuyByCoin();
    void OnClickBuyByAD();
    void OnClickStart();
    void OnClickAdjust();

    // Starts a race of the song from a song row: the startup report, the preview stopped, the song
    // selected and the loading screen opened with InitScene songList.
    static void StartRace(Music* music);

    // {"type": "ObjMusicItem", "defaultMusicIcon": "UI/Icon/Music"}
    static void RegisterLayoutComponent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindControls();
    void RefreshTexts();
    // Sets text on label, cut with an ellipsis where it is wider than the label.
    static void FitText(Engine::Text* label, const std::string& text);
    void RefreshButtons();
    void OnChangeMusic(std::string musicID);
    bool IsPlayingThis() const;

    bool m_bound = false;
    NimbusFramework::CallBack<std::string> m_onChangeMusic;
};

}  // namespace TempoDrive
