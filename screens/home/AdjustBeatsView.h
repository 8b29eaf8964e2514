#pragma once

#include <string>
#include <vector>

#include "data/music/import/BeatMapAdjuster.h"
#include "engine/core/Ref.h"
#include "framework/view/BaseView.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Text;
}  // namespace Engine

namespace TempoDrive {

// "Adjust beats" for an imported song: plays it with a click on every beat of its map, moves the beats
// in 5 ms steps, halves or doubles them, or re-phases them from 8 or more taps along with the music.
// Save writes the fixed map into the library (the next race uses it). Argument 0: the song id.
//
// Template "UI/UIView/AdjustBeatsView.tpl". Controls under "Main": "TxtTitle", "TxtOffset", "TxtInfo",
// "BtnPlay", "BtnEarlier", "BtnLater", "BtnHalf", "BtnDouble", "BtnTap", "BtnSave", "BtnClose".
class AdjustBeatsView : public NimbusFramework::BaseView {
public:
    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;
    void Update() override;

    void TogglePlay();
    void Nudge(int ms);
    void Halve();
    void Double();
    // A tap at the song's current position.
    void Tap();
    // Applies the offset and the taps and writes the map; false (the reason shown) when nothing is saved.
    bool Save();

    const std::string& songId() const { return m_songId; }
    int offsetMs() const { return m_offsetMs; }
    const std::vector<int>& taps() const { return m_taps; }
    bool isPlaying() const;
    // Playback position of the song, milliseconds.
    int songMs() const;

private:
    void Refresh();
    void Show(const std::string& info);

    Engine::Text* m_title = nullptr;
    Engine::Text* m_offset = nullptr;
    Engine::Text* m_info = nullptr;
    Engine::Text* m_playLabel = nullptr;
    Engine::Ref<Engine::AudioSource> m_source;
    Engine::AudioClip* m_clip = nullptr;
    std::string m_songId;
    std::string m_mapPath;
    BeatMapAdjuster::Points m_points;
    int m_offsetMs = 0;
    std::vector<int> m_taps;
    size_t m_nextClick = 0;
    int m_lastMs = 0;
    int m_request = 0;
};

}  // namespace TempoDrive
