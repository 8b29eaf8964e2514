/*
 * Lets the player correct the beat times of an imported song by ear. OnShow loads the beat points
 * and requests the clip; while it plays, Update mixes a rhythm sound in at the coming beats and
 * flashes the pad for the one being heard. Nudges, tempo changes and taps alter only m_offsetMs,
 * m_points and m_taps in memory, and Save turns them into a new beat map file. m_placed,
 * m_nextClick and m_nextFlash are indexed along m_points, so RestartBeats has to follow whenever
 * the points are replaced or their tempo changes.
 */
#include "screens/home/AdjustBeatsView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "data/localization/LocalizationManager.h"
#include "data/music/MusicManager.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "data/store/DBManager.h"
#include "data/store/SettingDB.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"
#include "screens/system/TipsView.h"

namespace TempoDrive {

namespace {

std::string Label(const std::string& key, const std::vector<std::string>& contents = {}) {
    return LocalizationManager::Instance()->GetLabel(key, contents);
}

// The flash of a heard beat fades out over this many seconds.
constexpr float kPulseSeconds = 0.18f;
// A tap dot lit, and one still to tap.
constexpr glm::vec4 kDotOn{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDotOff{1.0f, 1.0f, 1.0f, 0.28f};

}  // namespace

void AdjustBeatsView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_title = ViewControls::Find<Engine::Text>(this, "Main/TxtTitle");
    m_offset = ViewControls::Find<Engine::Text>(this, "Main/TxtOffset");
    m_bpm = ViewControls::Find<Engine::Text>(this, "Main/TxtBpm");
    m_info = ViewControls::Find<Engine::Text>(this, "Main/TxtInfo");
    m_playLabel = ViewControls::Find<Engine::Text>(this, "Main/BtnPlay/Label");
    m_flash = ViewControls::Find<Engine::Image>(this, "Main/BtnTap/Flash");
    m_tapButton = ViewControls::FindObject(this, "Main/BtnTap");
    // Dot names count from 1 while the list counts from 0. A null entry still takes its place, so
    // the later dots keep matching their taps.
    for (int i = 1; i <= BeatMapAdjuster::kMinTaps; ++i)
        m_dots.push_back(ViewControls::Find<Engine::Image>(this, "Main/BtnTap/Dots/Dot" + std::to_string(i)));
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnPlay"), [this] { TogglePlay(); });
    // While the song plays, a button's click would sound like one more beat.
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnEarlier"),
        [this] { Nudge(-BeatMapAdjuster::kNudgeMs); },
        /*clickSound=*/false);
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnLater"),
        [this] { Nudge(BeatMapAdjuster::kNudgeMs); },
        /*clickSound=*/false);
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnHalf"), [this] { Halve(); }, /*clickSound=*/false);
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnDouble"), [this] { Double(); },
        /*clickSound=*/false);
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnTap"), [this] { Tap(); }, /*clickSound=*/false);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnSave"), [this] {
        if (Save())
            Close();
    });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnClose"), [this] { Close(); });
    // One source serves the whole life of the view; it is stopped between songs and gets its clip
    // in TogglePlay.
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    m_source = source;
}

void AdjustBeatsView::OnShow(const NimbusFramework::ViewArgs& args) {
    std::string id;
    // any_cast matches the exact type, so an id passed as a string literal has to be tried
    // separately as const char*. Other types leave the id empty.
    if (!args.empty()) {
        if (const auto* text = std::any_cast<std::string>(&args[0]))
            id = *text;
        else if (const auto* chars = std::any_cast<const char*>(&args[0]))
            id = *chars;
    }
    m_songId = id;
    m_offsetMs = 0;
    m_taps.clear();
    m_points.clear();
    m_mapPath.clear();
    m_clip = nullptr;
    m_pulse = 0.0f;
    // Outdates a load still running for an earlier song: its callbacks carry the old number and
    // then drop their result.
    ++m_request;
    if (Engine::AudioSource* source = m_source.get())
        source->Stop();
    const SettingDB* settings = DBManager::setting();
    // The offset is stored per output device name and read once per show; songMs subtracts it.
    m_audioOffsetMs = settings ? settings->AudioOffsetMs(Engine::AudioDevice::OutputName()) : 0;
    if (m_title)
        m_title->setText("");
    ShowLabel("");
    MusicManager* catalogue = MusicManager::Instance();
    // A negative order must not get through, because the order is used below to fetch the song's
    // name.
    if (!catalogue->IsImported(id) || catalogue->GetOrder(id) < 0) {
        Engine::Log::Warning("只能调整导入的歌曲: " + id);
        ShowLabel("mymusic.adjust.error.notimported");
        Refresh();
        return;
    }
    if (m_title)
        m_title->setText(catalogue->GetMusicByOrder(catalogue->GetOrder(id))->musicName);
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    const std::string mapPath = library.BeatMapPath(id);
    std::string error;
    if (!BeatMapAdjuster::Load(mapPath, m_points, error)) {
        Engine::Log::Warning(error);
        ShowLabel("mymusic.adjust.error.read");
        Refresh();
        return;
    }
    // Set only after a successful load, so after a failed one Save finds an empty path and
    // refuses.
    m_mapPath = mapPath;
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->GetAudioClip(AssetName::sfx_rhythm, {});  // in the cache before the first beat
    const int request = m_request;
    Engine::Ref<AdjustBeatsView> self(this);
    catalogue->LoadMp3(
        id,
        [self, request](Engine::AudioClip* clip) {
            if (AdjustBeatsView* view = self.get(); view && view->m_request == request) {
                view->m_clip = clip;
                view->Refresh();
            }
        },
        [self, request, id] {
            if (AdjustBeatsView* view = self.get(); view && view->m_request == request) {
                Engine::Log::Warning("歌曲无法播放: " + id);
                view->ShowLabel("mymusic.adjust.error.play");
            }
        });
    Refresh();
}

void AdjustBeatsView::OnClose() {
    // A clip that arrives after closing no longer matches the request number and is ignored.
    ++m_request;
    if (Engine::AudioSource* source = m_source.get())
        source->Stop();
}

bool AdjustBeatsView::isPlaying() const {
    Engine::AudioSource* source = m_source.get();
    return source && source->isPlaying();
}

// Song position in milliseconds as the player hears it, falling back to the source's own time when
// no heard time is available. With 12.345 s heard and an audio offset of 45 the result is 12300;
// near the start a positive offset can make it negative.
int AdjustBeatsView::songMs() const {
    Engine::AudioSource* source = m_source.get();
    if (!source)
        return 0;
    double heard = 0.0, latency = 0.0;
    if (!source->GetHeardTime(&heard, &latency))
        heard = source->time();
    return static_cast<int>(std::lround(heard * 1000.0)) - m_audioOffsetMs;
}

void AdjustBeatsView::TogglePlay() {
    Engine::AudioSource* source = m_source.get();
    // Until LoadMp3 has delivered a clip the button does nothing.
    if (!source || !m_clip)
        return;
    if (source->isPlaying()) {
        source->Stop();
    } else {
        source->setClip(m_clip);
        source->setLoop(false);
        source->Play();
        RestartBeats(0);
        m_lastMs = 0;
    }
    Refresh();
}

// First beat whose shifted time is at or after ms. The binary search needs m_points sorted by
// time. With beats at 500, 1000 and 1500 and an offset of 20, BeatAt(1010) searches for 990 and
// returns 1, the beat heard at 1020. Past the last beat it returns the size, which ends the loops
// in PlaceClicks and Update.
size_t AdjustBeatsView::BeatAt(int ms) const {
    const auto it = std::lower_bound(m_points.begin(), m_points.end(), ms - m_offsetMs,
                                     [](const BeatMapMaker::Point& p, int t) { return p.timeMs < t; });
    return static_cast<size_t>(it - m_points.begin());
}

// Resizes m_placed to the current points and forgets earlier clicks, so the flags and both cursors
// agree with m_points again.
void AdjustBeatsView::RestartBeats(int fromMs) {
    m_placed.assign(m_points.size(), 0);
    m_nextClick = m_nextFlash = BeatAt(fromMs);
}

void AdjustBeatsView::PlaceClicks() {
    auto* audio = NimbusFramework::AudioSystem::Instance();
    Engine::AudioSource* source = m_source.get();
    if (!audio || !source)
        return;
    // Sounds mixed into the song at a clip position are heard with it, whatever the output's latency.
    const int mixingMs = static_cast<int>(std::lround(source->time() * 1000.0));
    // Looking ahead by kClickLeadSeconds lets a sound be handed over before the song is mixed up
    // to its position.
    const int horizon = mixingMs + static_cast<int>(kClickLeadSeconds * 1000.0);
    // Each beat once, by index: a nudge never repeats or drops the beat being placed.
    while (m_nextClick < m_points.size() && m_points[m_nextClick].timeMs + m_offsetMs <= horizon) {
        const int at = m_points[m_nextClick].timeMs + m_offsetMs;
        // Stays 0 when the mixing position has already reached the beat or the mixer turns the
        // sound down; Update then plays it as an ordinary sound. With mixing at 4000, a beat at
        // 3990 is not mixed in.
        m_placed[m_nextClick] =
            at > mixingMs && audio->MixAudioAt(AssetName::sfx_rhythm, source, at / 1000.0);
        ++m_nextClick;
    }
}

void AdjustBeatsView::Update() {
    // The keyboard's confirm key (space, Enter) presses the focused button: it stays on TAP, so a player at
    // a keyboard taps along with it whatever was clicked last.
    Engine::EventSystem& events = Engine::EventSystem::Instance();
    if (m_tapButton && m_tapButton->activeInHierarchy() && events.currentSelectedGameObject() != m_tapButton)
        events.SetSelectedGameObject(m_tapButton);
    // Falls from 1 to 0 in kPulseSeconds of unscaled time. After 0.09 s it is 0.5, which gives the
    // flash below an alpha of 0.275.
    if (m_pulse > 0.0f)
        m_pulse = std::max(0.0f, m_pulse - Engine::Time::unscaledDeltaTime() / kPulseSeconds);
    if (isPlaying()) {
        const int now = songMs();
        if (now < m_lastMs)
            RestartBeats(now);  // the song was moved back
        m_lastMs = now;
        PlaceClicks();
        // The beat being heard: the pad flashes, and a sound that could not be mixed in plays now.
        bool heard = false;
        while (m_nextFlash < m_points.size() && m_points[m_nextFlash].timeMs + m_offsetMs <= now) {
            // Beats 100 ms late or more are passed over in silence, so a long frame does not set
            // off a burst of sounds. At now = 5000 a beat at 4950 still flashes, but one at 4850
            // does not.
            if (m_points[m_nextFlash].timeMs + m_offsetMs > now - 100) {
                heard = true;
                if (!m_placed[m_nextFlash])
                    if (auto* audio = NimbusFramework::AudioSystem::Instance())
                        audio->PlayAudio(AssetName::sfx_rhythm);
            }
            ++m_nextFlash;
            // A beat already heard is finished with; the click cursor must not stay on it and mix
            // it in afterwards.
            m_nextClick = std::max(m_nextClick, m_nextFlash);
        }
        if (heard)
            m_pulse = 1.0f;
    }
    if (m_flash) {
        glm::vec4 colour = m_flash->color();
        colour.a = 0.55f * m_pulse;
        m_flash->setColor(colour);
    }
}

void AdjustBeatsView::Nudge(int ms) {
    // Points, taps and cursors stay as they are because the offset is added wherever a beat time
    // is used. A click already mixed in is not moved.
    m_offsetMs += ms;
    Refresh();
}

void AdjustBeatsView::Halve() {
    BeatMapAdjuster::Halve(m_points);
    OnTempoChanged();
}

void AdjustBeatsView::Double() {
    BeatMapAdjuster::Double(m_points);
    OnTempoChanged();
}

void AdjustBeatsView::OnTempoChanged() {
    // Taps made along the other tempo's beats would pair with the wrong ones: the player taps again.
    if (!m_taps.empty()) {
        m_taps.clear();
        ShowLabel("");
    }
    // The old indexes belong to the beats before the tempo change, so the cursors are found again
    // from the position now heard.
    RestartBeats(songMs());
    Refresh();
}

void AdjustBeatsView::Tap() {
    if (!isPlaying()) {
        ShowLabel("mymusic.adjust.playfirst");
        return;
    }
    // Taps use the same clock as the flashes, so they can be compared directly with the shifted
    // beats.
    m_taps.push_back(songMs());
    Refresh();
}

// Works on a copy, so a failed check or write leaves m_points, the offset and the taps as they
// were and the player can carry on. The offset is applied first, the taps next, and the file is
// written last. The save button closes the view only on true.
bool AdjustBeatsView::Save() {
    if (m_points.empty() || m_mapPath.empty()) {
        ShowLabel("mymusic.adjust.error.nothing");
        return false;
    }
    BeatMapAdjuster::Points fixed = m_points;
    // Without a clip the length is passed as 0, so saving does not have to wait for the song to
    // load.
    const int lengthMs = m_clip ? static_cast<int>(m_clip->length() * 1000.0f) : 0;
    BeatMapAdjuster::Shift(fixed, m_offsetMs, lengthMs);
    std::string error;
    int tapShift = 0;
    // Taps were made against the beats as heard, that is with the offset applied.
    if (!m_taps.empty() && !BeatMapAdjuster::Rephase(fixed, m_taps, lengthMs, tapShift, error)) {
        // Taps that Rephase turns down stop the save and are not silently left out; only an empty
        // tap list skips this step.
        Engine::Log::Warning(error);
        ShowLabel("mymusic.adjust.error.taps", {std::to_string(BeatMapAdjuster::kMinTaps)});
        return false;
    }
    // Counted on the finished copy, since those are the beats about to be written.
    if (fixed.size() < static_cast<size_t>(BeatMapMaker::kMinBeats)) {
        Engine::Log::Warning("节拍太少,无法保存: " + m_songId);
        ShowLabel("mymusic.adjust.error.few");
        return false;
    }
    if (!BeatMapAdjuster::Save(m_mapPath, fixed, error)) {
        Engine::Log::Error(error);
        ShowLabel("mymusic.adjust.error.save");
        return false;
    }
    Engine::Log::Info("节拍已调整:" + m_songId + " 偏移 " + std::to_string(m_offsetMs + tapShift) + " ms");
    // The offset and the taps are now part of the points. Keeping them would apply them a second
    // time, both in playback and at the next save.
    m_points = std::move(fixed);
    m_offsetMs = 0;
    m_taps.clear();
    RestartBeats(songMs());
    Refresh();
    NimbusFramework::UISystem* ui = NimbusFramework::UISystem::Instance();
    if (ui->Contains<TipsView>())
        ui->Get<TipsView>()->ShowTips(Label("mymusic.adjust.saved"));
    return true;
}

// An empty key clears the line without looking up a label.
void AdjustBeatsView::ShowLabel(const std::string& key, const std::vector<std::string>& contents) {
    if (m_info)
        m_info->setText(key.empty() ? std::string() : Label(key, contents));
}

// Below kMinTaps it only reports the count. From there on it tries Save's shift and rephase on a
// copy, so the player sees the outcome in advance and m_points stays untouched.
std::string AdjustBeatsView::TapStatus() const {
    const std::string count = std::to_string(m_taps.size());
    if (m_taps.size() < static_cast<size_t>(BeatMapAdjuster::kMinTaps))
        return Label("mymusic.adjust.taps", {count, std::to_string(BeatMapAdjuster::kMinTaps)});
    // What saving now would do with them.
    BeatMapAdjuster::Points shifted = m_points;
    BeatMapAdjuster::Shift(shifted, m_offsetMs, 0);
    int shift = 0;
    std::string error;
    if (!BeatMapAdjuster::Rephase(shifted, m_taps, 0, shift, error))
        return Label("mymusic.adjust.error.taps", {std::to_string(BeatMapAdjuster::kMinTaps)});
    if (shift == 0)
        return Label("mymusic.adjust.taps.on", {count});
    // The sign picks the text and the number is shown without it: a shift of -12 gives the
    // "earlier" label with 12.
    return Label(shift > 0 ? "mymusic.adjust.taps.later" : "mymusic.adjust.taps.earlier",
                 {count, std::to_string(std::abs(shift))});
}

void AdjustBeatsView::Refresh() {
    if (m_offset) {
        char amount[16];
        // The plus flag prints a sign for positive values and zero too, such as +15 or +0. The
        // longest int takes 11 characters and a terminator, so 16 are enough.
        std::snprintf(amount, sizeof amount, "%+d", m_offsetMs);
        m_offset->setText(Label("mymusic.adjust.offset", {amount}));
    }
    if (m_bpm) {
        // A gap of 500 ms shows as 120 beats per minute. A gap of 0 or less empties the text and
        // keeps the division from running.
        const int gap = BeatMapAdjuster::BeatGapMs(m_points);
        m_bpm->setText(gap > 0 ? Label("mymusic.adjust.bpm",
                                       {std::to_string(static_cast<int>(std::lround(60000.0 / gap)))})
                               : std::string());
    }
    // With no taps the line is left alone, so an error shown just before a Refresh stays readable.
    if (m_info && !m_taps.empty())
        m_info->setText(TapStatus());
    // Three taps light dots 0 to 2, and more taps than dots simply light them all.
    for (size_t i = 0; i < m_dots.size(); ++i)
        if (m_dots[i])
            m_dots[i]->setColor(i < m_taps.size() ? kDotOn : kDotOff);
    if (m_playLabel)
        m_playLabel->setText(Label(isPlaying() ? "mymusic.adjust.stop" : "mymusic.adjust.play"));
}

}  // namespace TempoDrive
