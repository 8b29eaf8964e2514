/*
 * Runs one recycled row of the song list: its texts, icon, buttons, preview and ways into a race.
 * OnSpawn gives the row a song and redraws it, and OnUnSpawn takes the song away; the click
 * handlers read the song held at the moment of the click, so they are bound just once. Previews
 * and videos finish later, when the row may hold another song, so their callbacks check the row
 * against the song they began with. Starting, buying with coins and buying by video all end in
 * StartRace, which hands over to the loading screen.
 */
#include "screens/home/ObjMusicItem.h"

#include <string>

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/store/DBManager.h"
#include "data/store/MusicDB.h"
#include "data/store/UserInfoDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "engine/ui/Utf8.h"
#include "framework/audio/AudioSystem.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "screens/common/RollCounter.h"
#include "screens/common/ViewControls.h"
#include "screens/home/AdjustBeatsView.h"
#include "screens/reward/GetCoinView.h"
#include "screens/system/LoadingView.h"
#include "sdk/analytics/Tally_Event.h"
#include "sdk/analytics/Tally_UE.h"
#include "sdk/facade/SDKExtension.h"

namespace TempoDrive {

namespace {

using VC = ViewControls;

// Looks for the node itself first and turns to FindObject only for its log entry, so a missing
// node costs one message and yields null.
Engine::GameObject* NodeAt(Engine::Component* owner, const std::string& path) {
    Engine::Transform* node = owner->transform()->Find(path);
    if (!node) {
        VC::FindObject(owner, path);  // logs what is missing
        return nullptr;
    }
    return node->gameObject();
}

void Show(Engine::GameObject* object, bool on) {
    VC::SetActive(object, on);
}
void Show(Engine::Component* component, bool on) {
    VC::SetActive(component, on);
}

}  // namespace

void ObjMusicItem::Awake() {
    FindControls();
}

// Awake, OnCreate and OnSpawn all call this, so the row is ready whichever comes first. The flag
// lets the work happen once; a second pass would add the click handlers and the song listener
// again.
void ObjMusicItem::FindControls() {
    if (m_bound)
        return;
    m_bound = true;
    imgHead = VC::Find<Engine::Image>(this, "ImgHead");
    txtSongName = VC::Find<Engine::Text>(this, "TxtSongName");
    txtSingerName = VC::Find<Engine::Text>(this, "TxtSingerName");
    txtScore = VC::Find<Engine::Text>(this, "TxtScore");
    txtLevel = VC::Find<Engine::Text>(this, "Badge/TxtLevel");
    txtPlays = VC::Find<Engine::Text>(this, "ObjPlays/TxtPlays");
    objPlays = NodeAt(this, "ObjPlays");
    txtPrice = VC::Find<Engine::Text>(this, "BtnBuyByCoin/TxtPrice");
    objEasy = NodeAt(this, "Badge/ObjEasy");
    objNormal = NodeAt(this, "Badge/ObjNormal");
    objHard = NodeAt(this, "Badge/ObjHard");
    btnPlay = VC::Find<Engine::Button>(this, "BtnPlay");
    objPlay = NodeAt(this, "BtnPlay/ObjPlay");
    objPause = NodeAt(this, "BtnPlay/ObjPause");
    objLoading = NodeAt(this, "BtnPlay/ObjLoading");
    objPlaying = NodeAt(this, "ObjPlaying");
    btnCollect = VC::Find<Engine::Button>(this, "BtnCollect");
    btnCancelCollect = VC::Find<Engine::Button>(this, "BtnCancelCollect");
    btnStart = VC::Find<Engine::Button>(this, "BtnStart");
    btnBuyByCoin = VC::Find<Engine::Button>(this, "BtnBuyByCoin");
    btnBuyByAD = VC::Find<Engine::Button>(this, "BtnBuyByAD");
    btnAdjust = VC::Find<Engine::Button>(this, "BtnAdjust");
    objLock = NodeAt(this, "ObjLock");
    objTags = NodeAt(this, "ObjTags");

    // The handlers capture the row and not a song, so they stay right when the row is given
    // another one.
    VC::OnClick(btnPlay, [this] { OnClickPlay(); });
    VC::OnClick(btnCollect, [this] { OnClickCollect(); });
    VC::OnClick(btnCancelCollect, [this] { OnClickCancelCollect(); });
    VC::OnClick(btnBuyByCoin, [this] { OnClickBuyByCoin(); });
    VC::OnClick(btnBuyByAD, [this] { OnClickBuyByAD(); });
    VC::OnClick(btnStart, [this] { OnClickStart(); });
    VC::OnClick(btnAdjust, [this] { OnClickAdjust(); });
    Show(objLoading, false);

    // Stored so that OnDestroy can remove this same listener. The row listens for as long as it
    // exists, spawned or not.
    m_onChangeMusic = NimbusFramework::CallBack<std::string>(this, &ObjMusicItem::OnChangeMusic);
    if (MusicManager* catalogue = MusicManager::Instance())
        catalogue->onChangeMusic().AddListener(m_onChangeMusic);
}

void ObjMusicItem::OnCreate() {
    FindControls();
}

// The catalogue outlives the row, so the listener has to go before the row does.
void ObjMusicItem::OnDestroy() {
    if (m_onChangeMusic)
        if (MusicManager* catalogue = MusicManager::Instance())
            catalogue->onChangeMusic().RemoveListener(m_onChangeMusic);
    if (imgHead)
        imgHead->setSprite(nullptr);
}

// The pointer form of any_cast gives null for empty data or another type instead of throwing. Such
// a row, like one given a null song, is cleared through OnUnSpawn and not drawn.
void ObjMusicItem::OnSpawn(const std::any& data) {
    FindControls();
    const auto* music = std::any_cast<Music*>(&data);
    m_music = music ? *music : nullptr;
    if (!m_music) {
        OnUnSpawn();
        return;
    }
    RefreshTexts();
    RefreshButtons();
    // A song without an icon gets the default one, which also replaces the picture left by the
    // row's previous song.
    Engine::Sprite* icon = MusicManager::Instance()->GetIcon(m_music->id);
    if (imgHead)
        imgHead->setSprite(icon ? icon : defaultMusicIcon);
}

// With no song held, the click handlers and OnChangeMusic do nothing, and a preview that finishes
// late no longer matches this row.
void ObjMusicItem::OnUnSpawn() {
    m_music = nullptr;
    if (imgHead)
        imgHead->setSprite(defaultMusicIcon);
    Show(objLoading, false);
}

// Sets the whole text first, because preferredWidth measures what the label holds, and shortens it
// only if it is wider than the label.
void ObjMusicItem::FitText(Engine::Text* label, const std::string& text) {
    if (!label)
        return;
    label->setText(text);
    auto* rect = dynamic_cast<Engine::RectTransform*>(label->transform());
    if (!rect || label->preferredWidth() <= rect->rect().width)
        return;
    // The player's own songs bring names of any length: cut at a character with an ellipsis.
    size_t keep = Engine::Utf8::Length(text);
    // Drops one character at a time and measures again with the ellipsis: a name of 7 characters
    // is tried at 6, then 5, down to 1, where it stays whatever its width. Offset turns the
    // character count into bytes, so no UTF-8 character is split.
    while (keep > 1) {
        --keep;
        label->setText(text.substr(0, Engine::Utf8::Offset(text, keep)) + "…");
        if (label->preferredWidth() <= rect->rect().width)
            return;
    }
}

// Needs a song: OnSpawn calls it only after its null check.
void ObjMusicItem::RefreshTexts() {
    FitText(txtSongName, m_music->musicName);
    // A file of the player's own without an artist tag.
    const bool unknownArtist =
        m_music->singerName.empty() && MusicManager::Instance()->IsImported(m_music->id);
    FitText(txtSingerName, unknownArtist ? LocalizationManager::Instance()->GetLabel("mymusic.row.noartist")
                                         : m_music->singerName);
    if (txtPrice)
        txtPrice->setText(RollCounter::Format(m_music->price));
    if (txtScore)
        txtScore->setText(RollCounter::Format(DBManager::music()->GetMusicRecord(m_music->id)));
    const int plays = DBManager::music()->GetMusicPlayCount(m_music->id);
    // A song that has not been played shows no play count at all, rather than a zero.
    Show(objPlays, plays > 0);
    if (txtPlays)
        txtPlays->setText(RollCounter::Format(plays));
    // A recycled row may still show the badge of its last song, so all three go off before one
    // comes on. A level outside 0 to 2 leaves them off.
    Show(objEasy, false);
    Show(objNormal, false);
    Show(objHard, false);
    // Indexed by the song's level, so the order must stay easy, normal, hard for 0, 1 and 2.
    static constexpr LocalizationKey kLevelTexts[] = {
        LocalizationKey::MusicList_Easy, LocalizationKey::MusicList_Normal, LocalizationKey::MusicList_Hard};
    if (m_music->level >= 0 && m_music->level <= 2) {
        if (txtLevel)
            txtLevel->setText(
                LocalizationManager::Instance()->GetLocalizationValue(kLevelTexts[m_music->level]));
        Show(m_music->level == 0 ? objEasy : m_music->level == 1 ? objNormal : objHard, true);
    }
}

// Compares pointers, as the row holds the catalogue's own Music. isPlaying is asked as well, so
// that a current song that is not sounding does not count.
bool ObjMusicItem::IsPlayingThis() const {
    MusicManager* catalogue = MusicManager::Instance();
    return m_music && catalogue->isPlaying() && catalogue->currentPlayingMusic() == m_music;
}

// Hides everything first and then shows what the song's state calls for, so nothing from the row's
// previous song remains. A row without a song stays bare.
void ObjMusicItem::RefreshButtons() {
    // The casts give the buttons one common type, which the braced list needs.
    for (Engine::Component* c :
         {static_cast<Engine::Component*>(btnCollect), static_cast<Engine::Component*>(btnCancelCollect),
          static_cast<Engine::Component*>(btnStart), static_cast<Engine::Component*>(btnBuyByCoin),
          static_cast<Engine::Component*>(btnBuyByAD), static_cast<Engine::Component*>(btnAdjust)})
        Show(c, false);
    for (Engine::GameObject* o : {objLock, objTags, objPlay, objPause, objPlaying})
        Show(o, false);
    if (!m_music)
        return;
    const bool playing = IsPlayingThis();
    // ObjPlay is the mark shown while the song plays and ObjPause the one shown while it does not;
    // OnChangeMusic keeps to the same pairing.
    Show(objPlay, playing);
    Show(objPlaying, playing);
    Show(objPause, !playing);
    Show(btnAdjust, MusicManager::Instance()->IsImported(m_music->id));
    MusicDB* songs = DBManager::music();
    const bool collected = songs->HasCollectMusic(m_music->id);
    Show(btnCancelCollect, collected);
    Show(btnCollect, !collected);
    // An owned song can be started. Any other shows the lock and the one buy button that fits its
    // type, or neither if the type is not Video or Coin.
    if (songs->HasMusic(m_music->id)) {
        Show(objTags, true);
        Show(btnStart, true);
    } else {
        Show(objLock, true);
        Show(btnBuyByAD, m_music->musicType == MusicType::Video);
        Show(btnBuyByCoin, m_music->musicType == MusicType::Coin);
    }
}

// Reaches every row that listens, so the row whose song just started lights up and the one before
// it goes dark. Only the play marks change, since a change of song affects neither ownership nor
// collection.
void ObjMusicItem::OnChangeMusic(std::string musicID) {
    if (!m_music)
        return;
    const bool playing = musicID == m_music->id;
    Show(objPlay, playing);
    Show(objPlaying, playing);
    Show(objPause, !playing);
}

// A click while any song is loading is ignored, so two previews cannot be asked for at once. On
// the song that plays, the button stops it.
void ObjMusicItem::OnClickPlay() {
    MusicManager* catalogue = MusicManager::Instance();
    if (!m_music || catalogue->isLoading())
        return;
    if (IsPlayingThis()) {
        catalogue->Stop();
        RefreshButtons();
        return;
    }
    Show(objLoading, true);
    // The Ref covers a row destroyed during the load, and the song kept beside it covers one given
    // to another song.
    Engine::Ref<ObjMusicItem> self(this);
    Music* requested = m_music;
    // Started or failed (the network error view says why), the loading mark goes; the row may have been
    // recycled for another song while the preview loaded.
    auto loaded = [self, requested] {
        if (ObjMusicItem* row = self.get(); row && row->m_music == requested)
            Show(row->objLoading, false);
    };
    // The same callback serves for success and for failure, so the loading mark goes either way.
    catalogue->Play(m_music->id, loaded, loaded);
}

// Saves the choice and swaps the two buttons directly; nothing else on the row depends on it.
void ObjMusicItem::OnClickCollect() {
    if (!m_music)
        return;
    DBManager::music()->CollectMusic(m_music->id);
    Show(btnCollect, false);
    Show(btnCancelCollect, true);
}

void ObjMusicItem::OnClickCancelCollect() {
    if (!m_music)
        return;
    DBManager::music()->CancelCollectMusic(m_music->id);
    Show(btnCancelCollect, false);
    Show(btnCollect, true);
}

// A balance equal to the price is enough: 100 coins buy a song at 100 and leave 0, while 99 open
// the coin view and leave song and balance untouched.
void ObjMusicItem::OnClickBuyByCoin() {
    if (!m_music)
        return;
    UserInfoDB* user = DBManager::userInfo();
    if (user->coin.value() < m_music->price) {
        NimbusFramework::AudioSystem::Instance()->PlayAudio(AssetName::sfx_coinLock);
        NimbusFramework::UISystem::Instance()->Open<GetCoinView>(
            {}, {std::any(std::string("coin_not_enough_song_show"))});
        return;
    }
    DBManager::music()->UnlockMusic(m_music->id);
    Show(btnBuyByCoin, false);
    Show(btnStart, true);
    // The check above keeps this from going below zero.
    user->coin.setValue(user->coin.value() - m_music->price);
    StartRace(m_music);
}

void ObjMusicItem::OnClickBuyByAD() {
    if (!m_music)
        return;
    Engine::Ref<ObjMusicItem> self(this);
    // The song is kept apart from the row: it is unlocked and raced even if the row is gone or
    // holds another by the time the video ends. Only the change of buttons needs the row to match.
    Music* music = m_music;
    SDKExtension::ShowVideo("BuyMusic",
                            [self, music] {
                                DBManager::music()->UnlockMusic(music->id);
                                if (ObjMusicItem* row = self.get(); row && row->m_music == music) {
                                    Show(row->btnBuyByAD, false);
                                    Show(row->btnStart, true);
                                }
                                StartRace(music);
                            },
                            {});
}

void ObjMusicItem::OnClickStart() {
    if (m_music)
        StartRace(m_music);
}

void ObjMusicItem::OnClickAdjust() {
    if (!m_music)
        return;
    // The view plays the song itself, with its clicks.
    MusicManager::Instance()->Stop();
    // The song id goes along as argument 0, which is where the view expects it.
    NimbusFramework::UISystem::Instance()->Open<AdjustBeatsView>({}, {std::any(m_music->id)});
}

// Sets the selected song and the game mode before opening the loading screen, so both are in place
// when the race loads. It uses no row, which lets the video callback call it after the row has
// gone.
void ObjMusicItem::StartRace(Music* music) {
    if (!music)
        return;
    // Set before the report below, which takes its scene text from StartupStr().
    Tally_UE::startup_scene = E_Startup_Scene::songList;
    SDKExtension::Report(Tally_Event::ue, KVItems().Set(Tally_UE::scene, Tally_UE::StartupStr()),
                         EventLevel::Level_10);
    MusicManager* catalogue = MusicManager::Instance();
    // Ends any preview, so it does not play on into the race.
    catalogue->Stop();
    catalogue->setCurrentSelectMusicId(music->id);
    GameApp::Instance()->gameMode = GameMode::default_song;
    NimbusFramework::UISystem::Instance()->Open<LoadingView>({}, {std::any(InitScene::songList)});
}

// Lets a template name "ObjMusicItem" as a component, so it has to run before such a template is
// built. The default icon is optional: with no address the row simply has none, and one that fails
// to load is reported to the layout context while the row is kept.
void ObjMusicItem::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "ObjMusicItem",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* row = object->AddComponent<ObjMusicItem>();
            const std::string address = json.getString("defaultMusicIcon");
            if (address.empty())
                return;
            if (Engine::Sprite* icon = Engine::AssetStore::Instance().LoadAsset<Engine::Sprite>(address))
                row->defaultMusicIcon = icon;
            else
                context.Error("defaultMusicIcon \"" + address + "\" could not be loaded");
        });
}

}  // namespace TempoDrive
