#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/view/BaseView.h"
#include "race/timeline/MusicClockSync.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TempoDrive {

class SettingDB;

// Audio offset calibration of the output in use. The pad starts a click track (kCountIn clicks to count
// in, then kBeats clicks, kIntervalSeconds apart) and the player taps along on it (touch, mouse or space:
// the pad stays the view's focused button). Each tap is timed against the click track as heard, the
// output's reported latency included, so what is measured is the delay nobody reports: the output's own
// extra latency (a wireless headset) and the player's. A good run stores the median tap offset under the
// output's name (the spread shown is the standard deviation); -1 and +1 adjust the stored value by 1 ms.
// The race keeps its time that much behind the music (MusicMedia).
//
// Template "UI/UIView/AudioOffsetView.tpl". Controls: "BtnClose" (the backdrop) and under "Main":
// "BtnCloseCorner", "TxtDevice", "TxtOffset", "BtnMinus", "BtnPlus", "TxtInfo", "Beats/Beat1".."Beat16"
// (lit by a tap on that beat) and "Pad" with its label "Pad/TxtPad".
class AudioOffsetView : public NimbusFramework::BaseView {
public:
    static constexpr int kCountIn = 4;
    static constexpr int kBeats = 16;
    static constexpr double kIntervalSeconds = 0.6;  // 100 beats a minute
    static constexpr double kLeadSeconds = 0.6;      // silence before the first click
    // A tap within this of its nearest click is on the beat (under half the interval, so no tap can be
    // taken for its neighbour's).
    static constexpr double kOnBeatSeconds = 0.25;
    static constexpr int kMinTaps = 12;         // beats that must have a tap
    static constexpr int kMaxOffBeat = 3;       // more taps off the beat (or twice on one) fail the run
    static constexpr double kMaxSpreadMs = 45;  // standard deviation of the taps' offsets

    enum class Outcome { Measured, TooFewTaps, OffBeat, Uneven };
    struct Measurement {
        Outcome outcome = Outcome::TooFewTaps;
        int offsetMs = 0;  // median tap offset, positive when the taps come after the clicks
        int spreadMs = 0;  // standard deviation
        int onBeat = 0;    // beats with a tap
        int offBeat = 0;
    };
    // Judges taps given as click-track seconds as heard at each tap. Taps nearest a count-in click are
    // practice and do not count.
    static Measurement Evaluate(const std::vector<double>& taps);
    // Click-track second of click `index` (0: the first count-in click).
    static double ClickSeconds(int index);
    // The click track: 44.1 kHz mono, count-in clicks higher than the measured ones.
    static std::unique_ptr<Engine::AudioClip> MakeClickTrack();

    // The name the offset is stored under: Engine::AudioDevice::OutputName unless replaced (tests).
    static inline std::function<std::string()> outputName;

    AudioOffsetView();
    ~AudioOffsetView() override;

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void OnShow(const NimbusFramework::ViewArgs& args) override;
    void OnClose() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The pad: starts the click track, or times a tap while it plays.
    void Tap();
    // Moves the stored offset of this output by ms.
    void Nudge(int ms);

    bool running() const { return m_running; }
    const std::string& device() const { return m_device; }
    const std::vector<double>& taps() const { return m_taps; }
    // The click-track second heard now; false before the track has been heard.
    bool HeardSeconds(double* seconds) const;

private:
    void StartClicks();
    void Finish();
    void Stop();
    void ShowOffset();
    void ShowInfo(const std::string& text);
    void ResetBeats();
    void ShowBeat(int beat, bool onBeat);
    void KeepPadFocused();
    // Index of the click nearest the click-track second.
    static int NearestClick(double seconds);

    SettingDB* m_settings = nullptr;
    Engine::Text* m_deviceText = nullptr;
    Engine::Text* m_offset = nullptr;
    Engine::Text* m_info = nullptr;
    Engine::Text* m_padLabel = nullptr;
    Engine::Button* m_pad = nullptr;
    std::vector<Engine::Image*> m_beats;
    Engine::Ref<Engine::AudioSource> m_source;
    std::unique_ptr<Engine::AudioClip> m_track;
    MusicClockSync m_heard;  // click-track position as heard, from the output's readings
    std::vector<double> m_taps;
    std::vector<bool> m_beatTapped;
    std::string m_device;
    bool m_running = false;
    bool m_listenerWasPaused = false;
    int m_shownCount = -1;
};

}  // namespace TempoDrive
