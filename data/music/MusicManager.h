#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/music/ChangeMusicEvent.h"
#include "data/music/Music.h"
#include "data/music/MusicRegion.h"
#include "data/music/RhythmPoint.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "data/music/import/MyMusicScanner.h"
#include "framework/core/MonoSingleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace TempoDrive {

// The song catalogue: reads the packaged song list, detects the build's region from its tag assets,
// orders the songs (local ones first), gives each a difficulty level, picks a new player's first song,
// plays previews and loads a song's audio and beat map.
//
//   MusicManager* catalogue = MusicManager::Instance();   // after DBManager::Init
//   Music* song = catalogue->currentSelectMusic();
//   catalogue->LoadMp3(song->id, [](Engine::AudioClip* clip) { ... }, [] { /* no audio */ }, {}, true);
//   catalogue->LoadRhythmJson(song->id, [](std::vector<RhythmPoint> beats) { ... });
//
// Songs are owned by the catalogue and live as long as it does; every Music* it hands out stays valid
// (guide songs included). Clips handed to LoadMp3's succ belong to the catalogue too. At most
// kMaxCachedClips songs stay loaded (the one playing and the next): loading another frees the least
// recently asked for whose clip no audio source holds, so a clip stays the same object for as long as a
// source has it; Clear frees them all. Main thread only.
//
// Instance() throws DataLoadError (file and row named) when the catalogue cannot be read, a row without
// a numeric "orderNumber" or with an id that is not IsSafeId among the reasons: the start-up stops.
class MusicManager : public NimbusFramework::MonoSingleton<MusicManager> {
public:
    MusicManager();
    ~MusicManager() override;

    using ClipAction = std::function<void(Engine::AudioClip* clip)>;
    using RhythmAction = std::function<void(std::vector<RhythmPoint> rhythmPoints)>;

    // The catalogue resource, loaded from the built-in resources.
    static constexpr const char* kCatalogueAddress = "Config/DriveTempo-Google";
    // The cover atlas: one sprite per song id and per guide song.
    static constexpr const char* kIconAtlasAddress = "MusicIcon";
    // Songs whose audio stays loaded while no audio source holds it: the one playing and the next.
    static constexpr size_t kMaxCachedClips = 2;

    // --- Selection ---
    // The music store's currentSelectMusicID; when it is empty the first song of the list is stored first.
    std::string currentSelectMusicId();
    void setCurrentSelectMusicId(const std::string& musicID);
    Music* currentSelectMusic() { return GetMusicByID(currentSelectMusicId()); }

    // --- Look-ups ---
    // The region's guide song for "{region}_Guide" (region = the build's region), the global guide for
    // "Guide", else the first song with that id. Any other id is logged as an error and answered with a
    // random local song, which also becomes the selected song (the first song of the list when there is
    // no local song). Null only when the catalogue is empty.
    Music* GetMusicByID(const std::string& musicID);
    // The song GetMusicByID answers for the id without its fallback: a catalogue song or the guide song
    // it names; null for any other id, with nothing logged or selected.
    Music* FindMusic(const std::string& musicID);
    // Every song in display order; the live list.
    const std::vector<Music*>& GetAllMusic() const { return _allMusicList; }
    // A uniformly random song of the regions this build serves; null (false) when there is none.
    Music* GetRandomLocalMusic();
    bool GetRandomLocalMusic(Music*& music);
    // A uniformly random song of the other regions; null when there is none.
    Music* GetRandomGlobalMusic();
    // A random song the player does not own whose type is not Coin and whose price is not 0.
    bool RandomGetUnlockMusic(Music*& music);
    // The song at that position of the list; null when order is negative or not below the song count.
    Music* GetMusicByOrder(int order);
    // Position of the first song with that id, or -1.
    int GetOrder(const std::string& musicID) const;
    // The song after that one, wrapping to the first; "" means the selected song, an id not in the list
    // gives the first song. Null when the list is empty.
    Music* GetNextMusic(const std::string& musicID);
    // The player's favourites in their order, each through GetMusicByID.
    std::vector<Music*> GetAllCollectMusic();
    int GetSingleMusicPlayCount() const;
    int GetFailTimes() const;
    // The cover whose sprite name is the song id; null when the atlas has none.
    Engine::Sprite* GetIcon(const std::string& musicID) const;

    // --- Order ---
    // Moves the songs of sortList (ids separated by "|", unknown ones skipped) to the top of the list in
    // that order, followed by the other local songs of the first listed song's region in catalogue order,
    // then the rest as they were. Empty: nothing happens.
    void CloudSordMusic(const std::string& sortList);

    // --- Preview ---
    // Plays the song in a loop on the preview player; completed runs once it plays. Nothing happens while a
    // preview loads or when this song is the current preview. A failed load opens the network error view
    // and runs failed (neither runs when another request or a stop came first).
    void Play(const std::string& musicID, std::function<void()> completed = {},
              std::function<void()> failed = {});
    // Stops the preview and forgets it; a preview still loading will not start.
    void Stop();
    bool isPlaying() const;
    ChangeMusicEvent& onChangeMusic() { return *m_onChangeMusic; }
    Music* currentPlayingMusic() const { return _currentPlayingMusic; }
    bool isLoading() const { return _isLoading; }
    Engine::AudioSource* audioSource() const;

    // --- Loading ---
    // Delivers the song's audio: from this run's clips at once, else (in a later frame) the packaged asset
    // "{region}/{id}.mp3", else the song cache's "{id}/{id}.mp3", else a download of the song's address
    // (loadAction gets its progress 0..1), which isCache stores in the song cache. fail runs when none of
    // them yields a clip: no address, an HTTP error, a download that does not finish within
    // NetService::kMp3TimeoutSeconds, or bytes that are not audio. Either action runs once.
    void LoadMp3(const std::string& musicID, ClipAction succ, std::function<void()> fail = {},
                 std::function<void(float)> loadAction = {}, bool isCache = true);
    // Reads the beat map "MusicJson/{id}.json" of the song GetMusicByID answers and hands over its beats in
    // file order (in a later frame). A missing or malformed file is logged with the file (and the row) and
    // runs fail with that message instead.
    void LoadRhythmJson(const std::string& musicID, RhythmAction succ,
                        std::function<void(const std::string& error)> fail = {});

    // Opens the network error view with its argument (1: a song that did not load). Set by the screens once
    // the view exists; without it a failed preview is only logged.
    static inline std::function<void(int argument)> netErrorViewOpener;

    // Frees this run's clips and covers and removes every listener of onChangeMusic.
    void Clear();

    // --- The player's imported songs ---
    // Reads the data folder's library of imported songs, makes its folder an asset root (after the
    // built-in ones: an imported file never replaces a shipped asset) and appends every complete entry
    // not in the catalogue yet after the shipped songs: free, region GLOBAL, its own level and cover.
    // Returns how many were added. Run by OnCreate and again after an in-game import.
    int LoadImportedMusic();
    bool IsImported(const std::string& musicID) const { return ImportedMusicLibrary::IsImportedId(musicID); }
    // Imports the audio files in "<data>/MyMusic/" on a worker thread (also run at start-up); the songs
    // join the catalogue in the frame the scan ends. False when a scan runs already.
    bool RefreshMyMusic();
    MyMusicScanner::Progress myMusicProgress() const;
    // Files the last finished scan could not import (each logged with its reason).
    int myMusicFailures() const { return m_myMusicFailures; }
    // Drops this run's clip of the song so the next load reads its files again (after a beat fix).
    void ForgetClip(const std::string& musicID);

    // --- State, as the start-up left it ---
    MusicRegion region = MusicRegion::GLOBAL;        // the build's region; None in debug mode
    MusicRegion firebaseRegion = MusicRegion::None;  // region of the first song of the remote sort list
    const std::vector<Music*>& localMusicList() const { return _localMusicList; }
    const std::vector<Music*>& globalMusicList() const { return _globalMusicList; }
    const std::set<MusicRegion>& containRegion() const { return _containRegion; }

    // --- Start-up steps (run by OnCreate in this order) ---
    // Loads the "MusicIcon" atlas and keeps its sprites by name ("(Clone)" removed).
    void PreLoadMusicIcon();
    // Sets region and _containRegion from the "{region}/Tag.txt" assets that exist.
    void CheckRegion();
    // Builds the song lists from the catalogue's JSON text; fileName is what errors call it. Throws
    // DataLoadError and keeps the lists it had when the text is not a valid catalogue.
    void AnalysisMusic(const std::string& text,
                       const std::string& fileName = "Config/DriveTempo-Google.json");

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A clip of this run: packaged clips are store references, downloaded and cached ones are owned.
    struct CachedClip {
        std::unique_ptr<Engine::AudioClip> owned;
        Engine::AudioClip* shared = nullptr;
        Engine::AudioClip* get() const;
    };

    Music* GuideMusic(const std::string& musicID, MusicRegion guideRegion);
    void SetMusicDifficultyLevels();
    void SelectNewUserMusic();
    // Keeps the clip under the id unless one is kept already; returns the kept one. Then frees the
    // least recently used clips beyond kMaxCachedClips that no source holds.
    Engine::AudioClip* CacheClip(const std::string& musicID, CachedClip clip);
    void TouchClip(const std::string& musicID);
    void TrimClips();
    void FreeClip(CachedClip& clip);
    void LoadFromCacheOrDownload(const std::string& songId, const std::string& url, ClipAction succ,
                                 std::function<void()> fail, std::function<void(float)> loadAction,
                                 bool isCache);
    void OnMusicVolumeChanged(float volume);

    std::vector<std::unique_ptr<Music>> m_songs;  // the catalogue in file order
    std::unordered_map<std::string, std::unique_ptr<Music>> m_guideSongs;

    std::vector<Music*> _allMusicList;
    std::vector<Music*> _localMusicList;
    std::vector<Music*> _globalMusicList;
    std::set<MusicRegion> _containRegion;
    std::vector<Music*> _localTopRegionSortMusicList;
    std::vector<Music*> _localTopRegionOtherMusicList;

    std::map<std::string, CachedClip> _cacheMp3Dic;
    std::vector<std::string> m_clipUse;  // ids of _cacheMp3Dic, most recently asked for last
    std::unordered_map<std::string, Engine::Sprite*> m_cacheIconDic;
    Engine::SpriteAtlas* m_iconAtlas = nullptr;  // store reference that keeps the covers alive

    std::unique_ptr<MyMusicScanner> m_myMusic;
    int m_myMusicFailures = 0;
    // Covers of imported songs, each its own texture.
    std::unordered_map<std::string, std::unique_ptr<Engine::Sprite>> m_importedIcons;

    std::unique_ptr<ChangeMusicEvent> m_onChangeMusic;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Music* _currentPlayingMusic = nullptr;
    bool _isLoading = false;
    // Bumped by every Play and Stop: a preview that arrives for an older request does not start.
    int m_previewRequest = 0;
    bool m_volumeSubscribed = false;
};

}  // namespace TempoDrive
