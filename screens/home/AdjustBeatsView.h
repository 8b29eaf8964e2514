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
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

// "Adjust beats" for an imported song: plays it with the race's pickup sound on every beat of its map, moves
// the beats in 5 ms steps, halves or doubles them, or re-phases them from 8 or more taps along with the
// music. Save writes the fixed map into the library (the next race uses it). Argument 0: the song id.
//
// The beat sounds are mixed into the song at their samples where the output allows, so a 5 ms step is
// heard as one; the TAP pad flashes as each beat is heard and its dots count the taps. Taps are taken at
// the song position being heard, less the player's audio offset, the same clock the race runs on.
// The TAP pad keeps the keyboard focus (space or Enter taps). Everything shown is in the player's language;
// the reasons behind a refusal are also logged.
//
// Template "UI/UIView/AdjustBeatsView.tpl". Controls under "Main": "TxtTitle", "TxtOffset", "TxtBpm",
// "TxtInfo", "BtnPlay", "BtnEarlier", "BtnLater", "BtnHalf", "BtnDouble", "BtnTap" (with "Flash" and
// "Dots/Dot1".."Dot8"), "BtnSave", "BtnClose".
class AdjustBeatsView : public NimbusFramework::BaseView {
public:
    // Seconds ahead of the heard position that beat sounds are placed into the song.
    static constexpr double kClickLeadSeconds = 0.25;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;
    void Update() override;

    void TogglePlay();
    void Nudge(int ms);
    // Every other beat, or a beat between every two; either drops the taps made so far.
    void Halve();
    void Double();
    // A tap at the song position being heard.
    void Tap();
    // Applies the offset and the taps and writes the map; false (the reason shown) when nothing is saved.
    bool Save();

    const std::string& songId() const { return m_songId; }
    int offsetMs() const { return m_offsetMs; }
    const std::vector<int>& taps() const { return m_taps; }
    bool isPlaying() const;
    // The song position being heard, milliseconds, less the player's audio offset (what a tap records).
    int songMs() const;

private:
    void Refresh();
    // A text in the player's language on the status line.
    void ShowLabel(const std::string& key, const std::vector<std::string>& contents = {});
    // The status line for the taps so far (count, then the shift they ask for).
    std::string TapStatus() const;
    // Mixes the beat sounds of the next kClickLeadSeconds into the song.
    void PlaceClicks();
    // After halving or doubling: the taps so far are dropped.
    void OnTempoChanged();
    // Beats (sounds and flashes) go on from song time ms: after a change of the beats or a jump back.
    void RestartBeats(int fromMs);
    // The next beat at or after song time ms (with the offset).
    size_t BeatAt(int ms) const;

    Engine::Text* m_title = nullptr;
    Engine::Text* m_offset = nullptr;
    Engine::Text* m_bpm = nullptr;
    Engine::Text* m_info = nullptr;
    Engine::Text* m_playLabel = nullptr;
    Engine::Image* m_flash = nullptr;
    Engine::GameObject* m_tapButton = nullptr;
    std::vector<Engine::Image*> m_dots;
    Engine::Ref<Engine::AudioSource> m_source;
    Engine::AudioClip* m_clip = nullptr;
    std::string m_songId;
    std::string m_mapPath;
    BeatMapAdjuster::Points m_points;
    int m_offsetMs = 0;
    int m_audioOffsetMs = 0;
    std::vector<int> m_taps;
    size_t m_nextClick = 0;      // first beat whose sound is not placed yet
    size_t m_nextFlash = 0;      // first beat not heard yet
    std::vector<char> m_placed;  // per beat: its sound is mixed into the song
    int m_lastMs = 0;
    float m_pulse = 0.0f;  // 1 when a beat is heard, fading to 0
    int m_request = 0;
};

}  // namespace TempoDrive
