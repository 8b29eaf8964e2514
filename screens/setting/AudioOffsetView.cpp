/*
 * Measures how late or early the player taps to a click track and stores the result as the audio
 * offset of the current output device. The first tap on the pad starts the track; LateUpdate then
 * feeds m_heard with the position being heard, and Tap and Update ask it for the position at their
 * own moment. When the track ends, Update calls Finish, which stops, evaluates the collected taps
 * and saves a good result. Every way out goes through Stop, which gives the other sounds back
 * their former pause state.
 */
#include "screens/setting/AudioOffsetView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/ViewControls.h"
#include "screens/setting/TapPad.h"

namespace TempoDrive {

namespace {

constexpr int kSampleRate = 44100;
// Clicks are numbered through: those below kCountIn are the count-in, the rest are the scored
// beats. The per-click flags have this size.
constexpr int kClicks = AudioOffsetView::kCountIn + AudioOffsetView::kBeats;
// Beat dots: waiting, tapped on the beat, a second tap or one off the beat.
const glm::vec4 kBeatIdle{0.290f, 0.318f, 0.478f, 1.0f};
const glm::vec4 kBeatOn{0.200f, 0.882f, 1.0f, 1.0f};
const glm::vec4 kBeatOff{1.0f, 0.235f, 0.557f, 1.0f};

std::string Label(const std::string& key, const std::vector<std::string>& values = {}) {
    return LocalizationManager::Instance()->GetLabel(key, values);
}

// std::to_string writes the minus itself, so only positive values need a sign; 0 stays bare.
std::string Signed(int ms) {
    return (ms > 0 ? "+" : "") + std::to_string(ms);
}

// Readings and taps must both be stamped with this clock, or the estimates of m_heard would not
// fit the taps.
double Now() {
    return Engine::Runtime::Instance().clock().MonotonicSeconds();
}

}  // namespace

AudioOffsetView::AudioOffsetView() = default;

// The source stops when the clip goes, so the clip may go first.
AudioOffsetView::~AudioOffsetView() = default;

// Position of a click in the track, after the silent lead. With a lead of 1 s and an interval of
// 0.5 s, say, click 3 falls at 2.5 s.
double AudioOffsetView::ClickSeconds(int index) {
    return kLeadSeconds + kIntervalSeconds * index;
}

// The reverse of ClickSeconds: with the same lead and interval, 2.7 s gives 1.7 / 0.5 = 3.4 and so
// click 3. Clamping keeps the result a valid index; a tap far outside the track goes to the first
// or last click and then fails the kOnBeatSeconds test by its distance.
int AudioOffsetView::NearestClick(double seconds) {
    const int index = static_cast<int>(std::lround((seconds - kLeadSeconds) / kIntervalSeconds));
    return std::clamp(index, 0, kClicks - 1);
}

// Sorts each tap into practice, off beat or on beat, then sums up the on-beat offsets. A positive
// offset means the tap came after the click. The figures are filled in for any outcome, but Finish
// saves them only for Measured.
AudioOffsetView::Measurement AudioOffsetView::Evaluate(const std::vector<double>& taps) {
    Measurement m;
    std::vector<bool> tapped(kClicks, false);
    std::vector<double> offsets;
    for (double tap : taps) {
        const int click = NearestClick(tap);
        const double offset = tap - ClickSeconds(click);
        // Only a count-in tap close to its click is ignored; a stray one falls through and counts
        // as off beat.
        if (click < kCountIn && std::fabs(offset) <= kOnBeatSeconds)
            continue;  // practice during the count-in
        // One tap per click is scored, so a double tap adds to offBeat and can't weigh a beat
        // twice.
        if (std::fabs(offset) > kOnBeatSeconds || tapped[static_cast<size_t>(click)]) {
            ++m.offBeat;
            continue;
        }
        tapped[static_cast<size_t>(click)] = true;
        offsets.push_back(offset * 1000.0);
    }
    m.onBeat = static_cast<int>(offsets.size());
    if (!offsets.empty()) {
        std::vector<double> sorted = offsets;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        // The median keeps one stray tap from shifting the result: offsets of 20, 30, 40 and 200
        // ms give 35, where the mean would be 72.5.
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
        double mean = 0.0;
        for (double o : offsets)
            mean += o;
        mean /= static_cast<double>(n);
        // The spread is the standard deviation around the mean, so it does react to strays: the
        // same four offsets give 74 ms.
        double variance = 0.0;
        for (double o : offsets)
            variance += (o - mean) * (o - mean);
        m.offsetMs = static_cast<int>(std::lround(median));
        m.spreadMs = static_cast<int>(std::lround(std::sqrt(variance / static_cast<double>(n))));
    }
    // The order decides which message the player gets: too many stray taps outrank too few good
    // ones, and the spread is judged only once there are enough taps.
    if (m.offBeat > kMaxOffBeat)
        m.outcome = Outcome::OffBeat;
    else if (m.onBeat < kMinTaps)
        m.outcome = Outcome::TooFewTaps;
    else if (m.spreadMs > kMaxSpreadMs)
        m.outcome = Outcome::Uneven;
    else
        m.outcome = Outcome::Measured;
    return m;
}

std::unique_ptr<Engine::AudioClip> AudioOffsetView::MakeClickTrack() {
    // One more interval follows the last click, which leaves time for a late tap on it before
    // Update ends the run.
    const double length = ClickSeconds(kClicks - 1) + kIntervalSeconds;
    std::vector<float> samples(static_cast<size_t>(length * kSampleRate), 0.0f);
    // A click: a 2 ms rise and a fast decay of a tone and its inharmonic partial, sharp enough to tap to.
    const int clickFrames = kSampleRate * 40 / 1000;
    for (int i = 0; i < kClicks; ++i) {
        const double pitch = i < kCountIn ? 1760.0 : 1320.0;
        const auto start = static_cast<size_t>(std::lround(ClickSeconds(i) * kSampleRate));
        // 40 ms are 1764 frames; the second condition keeps a click from writing past the end of
        // the buffer.
        for (int f = 0; f < clickFrames && start + f < samples.size(); ++f) {
            const double t = static_cast<double>(f) / kSampleRate;
            // By the cut at 40 ms the decay is down to exp(-5), under 1 percent, so the click ends
            // without an audible edge. The two sines add up to 1.4 at most, which the factor 0.6
            // below keeps under 0.84 and clear of clipping.
            const double envelope = std::min(1.0, t / 0.002) * std::exp(-t / 0.008);
            const double tone = std::sin(2.0 * std::numbers::pi * pitch * t) +
                                0.4 * std::sin(2.0 * std::numbers::pi * pitch * 2.76 * t);
            samples[start + f] += static_cast<float>(0.6 * envelope * tone);
        }
    }
    return std::make_unique<Engine::AudioClip>("AudioOffsetClicks", samples, 1, kSampleRate);
}

void AudioOffsetView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_settings = DBManager::setting();
    m_deviceText = ViewControls::Find<Engine::Text>(this, "Main/TxtDevice");
    m_offset = ViewControls::Find<Engine::Text>(this, "Main/TxtOffset");
    m_info = ViewControls::Find<Engine::Text>(this, "Main/TxtInfo");
    m_padLabel = ViewControls::Find<Engine::Text>(this, "Main/Pad/TxtPad");
    for (int i = 1; i <= kBeats; ++i)
        m_beats.push_back(ViewControls::Find<Engine::Image>(this, "Main/Beats/Beat" + std::to_string(i)));
    // OnClose stops as well; a second Stop does no harm, since the pause state is restored only
    // while running.
    auto close = [this] {
        Stop();
        Close();
    };
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "BtnClose"), close);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnCloseCorner"), close);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnMinus"), [this] { Nudge(-1); });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnPlus"), [this] { Nudge(1); });
    if (Engine::GameObject* pad = ViewControls::FindObject(this, "Main/Pad")) {
        auto* button = pad->AddComponent<TapPad>();
        button->setTransition(Engine::Selectable::Transition::Scale);
        button->setPressedScale(0.96f);
        // No click sound: it would sound on every tap, over the click being tapped to.
        ViewControls::OnClick(
            button, [this] { Tap(); }, /*clickSound=*/false);
        m_pad = button;
    }
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    // StartClicks pauses the listener to silence everything else, and the clicks must play on
    // through that pause.
    source->setIgnoreListenerPause(true);
    m_source = source;
    // Built once and owned by the view; the source is only lent a pointer to it.
    m_track = MakeClickTrack();
}

void AudioOffsetView::OnShow(const NimbusFramework::ViewArgs& args) {
    // Read once per showing: the offset shown, nudged and saved belongs to this name until the
    // view is shown again. outputName, when set, replaces the device query.
    m_device = outputName ? outputName() : Engine::AudioDevice::OutputName();
    if (m_deviceText)
        m_deviceText->setText(Label("setting.offset.device", {m_device.empty() ? "?" : m_device}));
    Stop();
    m_taps.clear();
    ResetBeats();
    ShowOffset();
    ShowInfo(Label(m_device.empty() ? "setting.offset.nodevice" : "setting.offset.hint"));
    KeepPadFocused();
    PlayOpenAnim(0.25f, "BtnClose", "Main", Engine::Ease::OutBack);
}

void AudioOffsetView::OnClose() {
    Stop();
}

void AudioOffsetView::OnDestroy() {
    // A view torn down with its scene must not leave every other sound held.
    Stop();
    BaseView::OnDestroy();
}

// The pad has two roles: the first press only starts the clicks and is not scored, later presses
// are taps.
void AudioOffsetView::Tap() {
    if (!m_running) {
        StartClicks();
        return;
    }
    double heard = 0.0;
    // Until the first reading arrives there is no position to pin the tap to, so it is dropped.
    if (!m_heard.Estimate(Now(), &heard))
        return;
    m_taps.push_back(heard);
    const int click = NearestClick(heard);
    // Count-in taps are already in m_taps for Evaluate to judge, but have no dot to colour.
    if (click < kCountIn)
        return;
    // Only colours the dot; the result comes from Evaluate, which goes through m_taps afresh at
    // the end.
    const bool onBeat =
        std::fabs(heard - ClickSeconds(click)) <= kOnBeatSeconds && !m_beatTapped[static_cast<size_t>(click)];
    m_beatTapped[static_cast<size_t>(click)] = true;
    ShowBeat(click - kCountIn, onBeat);
}

void AudioOffsetView::StartClicks() {
    Engine::AudioSource* source = m_source.get();
    if (!source || !m_track)
        return;
    // Offsets are kept per device name, so without one a result could not be saved and the run
    // isn't started.
    if (m_device.empty()) {
        ShowInfo(Label("setting.offset.nodevice"));
        return;
    }
    m_taps.clear();
    m_beatTapped.assign(kClicks, false);
    ResetBeats();
    m_heard.Reset();
    // Everything else holds still while the clicks play (the lobby's song would cover them).
    m_listenerWasPaused = Engine::AudioListener::pause();
    Engine::AudioListener::setPause(true);
    source->setVolume(m_settings ? m_settings->soundVolume.value() : 1.0f);
    source->setClip(m_track.get());
    source->setLoop(false);
    source->Play();
    m_running = true;
    // Matches the lead-in, where no click has passed yet, so Update leaves the texts alone until
    // the first click.
    m_shownCount = -1;
    ShowInfo(Label("setting.offset.ready"));
    KeepPadFocused();
}

// May be called at any time, also when nothing plays. It leaves m_taps untouched, because Finish
// evaluates them right after stopping.
void AudioOffsetView::Stop() {
    if (Engine::AudioSource* source = m_source.get())
        source->Stop();
    // m_listenerWasPaused means something only during a run; restoring it at another time could
    // undo a pause set elsewhere.
    if (m_running)
        Engine::AudioListener::setPause(m_listenerWasPaused);
    m_running = false;
    m_heard.Reset();
    if (m_padLabel)
        m_padLabel->setText(Label("setting.offset.start"));
}

void AudioOffsetView::Finish() {
    Stop();
    const Measurement m = Evaluate(m_taps);
    switch (m.outcome) {
        case Outcome::OffBeat:
            ShowInfo(Label("setting.offset.offbeat", {std::to_string(m.offBeat)}));
            break;
        case Outcome::TooFewTaps:
            ShowInfo(Label("setting.offset.toofew", {std::to_string(m.onBeat), std::to_string(kBeats)}));
            break;
        case Outcome::Uneven:
            ShowInfo(Label("setting.offset.uneven", {std::to_string(m.spreadMs)}));
            break;
        case Outcome::Measured:
            // A refused save gets the same message as a missing device, and nothing is reported as
            // measured.
            if (!m_settings || !m_settings->SetAudioOffsetMs(m_device, m.offsetMs)) {
                ShowInfo(Label("setting.offset.nodevice"));
                break;
            }
            Engine::Log::Info("音频延迟已校准: " + m_device + " " + Signed(m.offsetMs) + " ms ± " +
                              std::to_string(m.spreadMs) + " ms（" + std::to_string(m.onBeat) + " 拍）");
            ShowInfo(Label("setting.offset.measured",
                           {Signed(m.offsetMs), std::to_string(m.spreadMs), std::to_string(m.onBeat)}));
            break;
    }
    Engine::Log::Info("音频延迟校准结束: 拍上 " + std::to_string(m.onBeat) + "，偏离 " +
                      std::to_string(m.offBeat));
    // Comes after the save so that a new offset shows at once; after a failed run the old one is
    // shown again.
    ShowOffset();
}

void AudioOffsetView::Nudge(int ms) {
    if (m_device.empty() || !m_settings) {
        ShowInfo(Label("setting.offset.nodevice"));
        return;
    }
    // ShowOffset reads the value back from the settings, so the text shows what was really stored.
    m_settings->SetAudioOffsetMs(m_device, m_settings->AudioOffsetMs(m_device) + ms);
    ShowOffset();
}

bool AudioOffsetView::HeardSeconds(double* seconds) const {
    return m_running && m_heard.Estimate(Now(), seconds);
}

void AudioOffsetView::LateUpdate() {
    // After the frame's audio update: where the click track is as heard, or, on the silent output (which
    // keeps time by the frame clock), where it plays.
    Engine::AudioSource* source = m_source.get();
    if (!m_running || !source)
        return;
    // The device's own heard position is preferred. Each reading pairs it with the monotonic time,
    // which lets Estimate answer for taps that fall between two frames.
    double heard = 0.0, latency = 0.0;
    if (source->GetHeardTime(&heard, &latency))
        m_heard.AddReading(Now(), heard, 1.0);
    else if (Engine::AudioDevice::backendKind() == Engine::AudioSystemBackend::Null && source->isPlaying())
        m_heard.AddReading(Now(), source->time(), 1.0);
}

void AudioOffsetView::Update() {
    KeepPadFocused();
    if (!m_running)
        return;
    Engine::AudioSource* source = m_source.get();
    double heard = 0.0;
    const bool known = m_heard.Estimate(Now(), &heard);
    // Ends the run when the source is gone or has stopped, or when the track has been heard to its
    // end. The known test matters because heard is still 0 without an estimate.
    if (!source || !source->isPlaying() || (known && heard >= static_cast<double>(m_track->length()))) {
        Finish();
        return;
    }
    if (!known)
        return;
    // The count-in counts down on the pad; then the pad says tap and the line counts the beats.
    const int passed =
        std::min(static_cast<int>(std::floor((heard - kLeadSeconds) / kIntervalSeconds)), kClicks - 1);
    // The texts are rebuilt only when a new click has passed, not on every frame.
    if (passed == m_shownCount)
        return;
    m_shownCount = passed;
    if (passed < 0)
        return;
    if (passed < kCountIn) {
        // Counts down to 1: with a count-in of 4, say, clicks 0 to 3 show 4, 3, 2, 1.
        if (m_padLabel)
            m_padLabel->setText(std::to_string(kCountIn - passed));
        return;
    }
    if (m_padLabel)
        m_padLabel->setText(Label("setting.offset.tap"));
    ShowInfo(Label("setting.offset.beat", {std::to_string(passed - kCountIn + 1), std::to_string(kBeats)}));
}

void AudioOffsetView::ShowOffset() {
    if (m_offset)
        m_offset->setText(
            Label("setting.offset.value", {Signed(m_settings ? m_settings->AudioOffsetMs(m_device) : 0)}));
}

void AudioOffsetView::ShowInfo(const std::string& text) {
    if (m_info)
        m_info->setText(text);
}

void AudioOffsetView::ResetBeats() {
    for (Engine::Image* beat : m_beats)
        if (beat)
            beat->setColor(kBeatIdle);
}

// beat is 0-based from the first scored click. A missing dot is skipped, and its null entry in
// m_beats keeps the others at their index.
void AudioOffsetView::ShowBeat(int beat, bool onBeat) {
    if (beat < 0 || beat >= static_cast<int>(m_beats.size()) || !m_beats[static_cast<size_t>(beat)])
        return;
    m_beats[static_cast<size_t>(beat)]->setColor(onBeat ? kBeatOn : kBeatOff);
}

void AudioOffsetView::KeepPadFocused() {
    // Space presses the focused button: it must stay the pad, whatever was clicked last.
    Engine::EventSystem& events = Engine::EventSystem::Instance();
    // Runs every frame, so the selection is set only when it has moved away, and not while the pad
    // is hidden.
    if (m_pad && m_pad->gameObject()->activeInHierarchy() &&
        events.currentSelectedGameObject() != m_pad->gameObject())
        events.SetSelectedGameObject(m_pad->gameObject());
}

}  // namespace TempoDrive
