#include "screens/home/AdjustBeatsView.h"

#include <any>
#include <cstdio>

#include "data/localization/LocalizationManager.h"
#include "data/music/MusicManager.h"
#include "data/music/import/ImportedMusicLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioSystem.h"
#include "race/bootstrap/AssetName.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

void AdjustBeatsView::OnInit(const NimbusFramework::ViewArgs& args) {
    BaseView::OnInit(args);
    m_title = ViewControls::Find<Engine::Text>(this, "Main/TxtTitle");
    m_offset = ViewControls::Find<Engine::Text>(this, "Main/TxtOffset");
    m_info = ViewControls::Find<Engine::Text>(this, "Main/TxtInfo");
    m_playLabel = ViewControls::Find<Engine::Text>(this, "Main/BtnPlay/Label");
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnPlay"), [this] { TogglePlay(); });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnEarlier"),
                          [this] { Nudge(-BeatMapAdjuster::kNudgeMs); });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnLater"),
                          [this] { Nudge(BeatMapAdjuster::kNudgeMs); });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnHalf"), [this] { Halve(); });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnDouble"), [this] { Double(); });
    // A tap must not be delayed or masked by the click sound.
    ViewControls::OnClick(
        ViewControls::Find<Engine::Button>(this, "Main/BtnTap"), [this] { Tap(); }, /*clickSound=*/false);
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnSave"), [this] {
        if (Save())
            Close();
    });
    ViewControls::OnClick(ViewControls::Find<Engine::Button>(this, "Main/BtnClose"), [this] { Close(); });
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    m_source = source;
}

void AdjustBeatsView::OnShow(const NimbusFramework::ViewArgs& args) {
    std::string id;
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
    m_clip = nullptr;
    ++m_request;
    if (Engine::AudioSource* source = m_source.get())
        source->Stop();
    MusicManager* catalogue = MusicManager::Instance();
    if (!catalogue->IsImported(id) || catalogue->GetOrder(id) < 0) {
        Show("只能调整导入的歌曲");
        Refresh();
        return;
    }
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(Engine::Paths::persistentDataPath()));
    m_mapPath = library.BeatMapPath(id);
    std::string error;
    if (!BeatMapAdjuster::Load(m_mapPath, m_points, error)) {
        Show(error);
        Refresh();
        return;
    }
    if (m_title)
        m_title->setText(catalogue->GetMusicByOrder(catalogue->GetOrder(id))->musicName);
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
        [self, request] {
            if (AdjustBeatsView* view = self.get(); view && view->m_request == request)
                view->Show("歌曲无法播放");
        });
    Show("");
    Refresh();
}

void AdjustBeatsView::OnClose() {
    ++m_request;
    if (Engine::AudioSource* source = m_source.get())
        source->Stop();
}

bool AdjustBeatsView::isPlaying() const {
    Engine::AudioSource* source = m_source.get();
    return source && source->isPlaying();
}

int AdjustBeatsView::songMs() const {
    Engine::AudioSource* source = m_source.get();
    return source ? static_cast<int>(source->time() * 1000.0f + 0.5f) : 0;
}

void AdjustBeatsView::TogglePlay() {
    Engine::AudioSource* source = m_source.get();
    if (!source || !m_clip)
        return;
    if (source->isPlaying()) {
        source->Stop();
    } else {
        source->setClip(m_clip);
        source->setLoop(false);
        source->Play();
        m_nextClick = 0;
        m_lastMs = 0;
    }
    Refresh();
}

void AdjustBeatsView::Update() {
    if (!isPlaying())
        return;
    const int now = songMs();
    if (now < m_lastMs)
        m_nextClick = 0;  // the song looped or was moved back
    m_lastMs = now;
    // One click per beat as the song passes it, the beats moved by the offset being tried.
    bool click = false;
    while (m_nextClick < m_points.size() && m_points[m_nextClick].timeMs + m_offsetMs <= now) {
        click = m_points[m_nextClick].timeMs + m_offsetMs > now - 100;
        ++m_nextClick;
    }
    if (click)
        if (auto* audio = NimbusFramework::AudioSystem::Instance())
            audio->PlayAudio(AssetName::sfx_click);
}

void AdjustBeatsView::Nudge(int ms) {
    m_offsetMs += ms;
    Refresh();
}

void AdjustBeatsView::Halve() {
    BeatMapAdjuster::Halve(m_points);
    m_nextClick = 0;
    Refresh();
}

void AdjustBeatsView::Double() {
    BeatMapAdjuster::Double(m_points);
    m_nextClick = 0;
    Refresh();
}

void AdjustBeatsView::Tap() {
    if (!isPlaying())
        return;
    m_taps.push_back(songMs());
    Refresh();
}

bool AdjustBeatsView::Save() {
    if (m_points.empty() || m_mapPath.empty()) {
        Show("没有可以保存的节拍");
        return false;
    }
    BeatMapAdjuster::Points fixed = m_points;
    const int lengthMs = m_clip ? static_cast<int>(m_clip->length() * 1000.0f) : 0;
    BeatMapAdjuster::Shift(fixed, m_offsetMs, lengthMs);
    std::string error;
    int tapShift = 0;
    // Taps were made against the beats as clicked, that is with the offset applied.
    if (!m_taps.empty() && !BeatMapAdjuster::Rephase(fixed, m_taps, lengthMs, tapShift, error)) {
        Show(error);
        return false;
    }
    if (fixed.size() < static_cast<size_t>(BeatMapMaker::kMinBeats)) {
        Show("节拍太少,无法保存");
        return false;
    }
    if (!BeatMapAdjuster::Save(m_mapPath, fixed, error)) {
        Show(error);
        return false;
    }
    Engine::Log::Info("节拍已调整:" + m_songId + " 偏移 " + std::to_string(m_offsetMs + tapShift) + " ms");
    m_points = std::move(fixed);
    m_offsetMs = 0;
    m_taps.clear();
    Refresh();
    return true;
}

void AdjustBeatsView::Show(const std::string& info) {
    if (m_info)
        m_info->setText(info);
}

void AdjustBeatsView::Refresh() {
    if (m_offset) {
        char text[48];
        std::snprintf(text, sizeof text, "%+d ms", m_offsetMs);
        m_offset->setText(text);
    }
    LocalizationManager* texts = LocalizationManager::Instance();
    if (m_info && !m_taps.empty())
        m_info->setText(texts->GetLabel("mymusic.adjust.taps", {std::to_string(m_taps.size()),
                                                                std::to_string(BeatMapAdjuster::kMinTaps)}));
    if (m_playLabel)
        m_playLabel->setText(texts->GetLabel(isPlaying() ? "mymusic.adjust.stop" : "mymusic.adjust.play"));
}

}  // namespace TempoDrive
