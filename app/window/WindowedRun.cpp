/*
 * Runs the engine in a real window and takes screenshots at chosen moments. Start checks the
 * options, opens the window, puts a GL renderer and fonts in place of the headless set-up, and
 * hooks into the render phase. On each such frame CaptureDue takes the pictures that have come
 * due; Finish takes those meant for the exit, reports missed ones and undoes the set-up in an
 * order that keeps the GL context alive until its users are gone. Any failed or missed picture
 * makes Finish return false. Timing figures come from the window, so they must be read before
 * Finish.
 */
#include "app/window/WindowedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GLRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/ttf/TtfFontLibrary.h"
#include "engine/ui/ttf/TtfTextMeasurer.h"
#include "engine/ui/ttf/TtfTextRenderer.h"

namespace TempoDrive {
namespace {

// Screenshots are read after the frame is drawn and before it is shown.
constexpr int kCaptureOrder = 500;

// The track's materials name their shaders by the game; these are the built-ins that draw them.
const std::pair<const char*, const char*> kGameShaders[] = {
    {"TempoDrive/Neon", "Unlit"},        {"TempoDrive/RoadMask", "ChannelMask"},
    {"TempoDrive/SpringBoard", "Unlit"}, {"TempoDrive/Shield", "Hologram"},
    {"TempoDrive/Decoration", "Unlit"},  {"TempoDrive/Particle", "Particles/Additive"}};

// Nearest-rank percentile on a sorted copy: the smallest value with at least a share p of the
// samples at or below it. With 4 samples, 0.50 gives rank 2 and index 1, and 0.99 gives rank 4 and
// index 3. The share must be above 0, because the index is the rank minus one.
double Percentile(std::vector<float> v, double p) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i =
        std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1);
    return v[i];
}

}  // namespace

// Returns an empty string when the options are usable. The parsed moments are dropped here; Start
// parses the same text again to keep them.
std::string WindowedRun::Check(const WindowedRunOptions& options) {
    if (options.width <= 0 || options.height <= 0)
        return "the window size must be positive";
    std::vector<Engine::Screenshot::Moment> moments;
    std::string error;
    if (!Engine::Screenshot::ParseMoments(options.screenshotAt.empty() ? "exit" : options.screenshotAt,
                                          moments, &error))
        return "--screenshot-at: " + error;
    return {};
}

std::unique_ptr<WindowedRun> WindowedRun::Start(const WindowedRunOptions& options) {
    if (std::string bad = Check(options); !bad.empty()) {
        Engine::Log::Error("window: " + bad);
        return nullptr;
    }
    std::unique_ptr<WindowedRun> run(new WindowedRun());
    run->m_options = options;
    // Needs no error text, as Check has already accepted this input.
    Engine::Screenshot::ParseMoments(options.screenshotAt.empty() ? "exit" : options.screenshotAt,
                                     run->m_moments, nullptr);
    if (options.screenshotPath.empty())
        run->m_moments.clear();
    // Both lists run parallel to the moments, so they are sized after a missing path has cleared
    // those. In the second, -1 means the scene has not been seen yet.
    run->m_taken.assign(run->m_moments.size(), false);
    run->m_sceneSeen.assign(run->m_moments.size(), -1);

    Engine::Window::Settings settings;
    settings.title = options.title;
    settings.width = options.width;
    settings.height = options.height;
    settings.hidden = options.hidden;
    settings.vsync = options.vsync;
    settings.limitFrameRate = options.limitFrameRate;
    settings.pauseOnFocusLoss = options.pauseOnFocusLoss;
    std::string error;
    run->m_window = Engine::Window::Open(settings, &error);
    if (!run->m_window) {
        Engine::Log::Error("window: " + error + "; running without a window or pictures");
        return nullptr;
    }
    // The renderer needs the window's GL functions, so the window opens first. If this fails,
    // returning destroys the run, and its Finish closes the window again.
    auto backend = Engine::GLRenderBackend::Create(run->m_window->gles(), &error);
    if (!backend) {
        Engine::Log::Error("window: the renderer cannot start on " + run->m_window->glVersion() + ": " +
                           error + "; running without a window or pictures");
        return nullptr;
    }
    for (const auto& [name, builtIn] : kGameShaders)
        backend->AddShaderAlias(name, builtIn);
    // Kept before ownership moves to the render system. The pointer is good until Finish takes the
    // backend out again.
    run->m_backend = backend.get();
    Engine::RenderSystem::Instance().SetBackend(std::move(backend));

    Engine::Window& window = *run->m_window;
    Engine::GLRenderBackend* gl = run->m_backend;
    // The canvas takes the viewport's size, not the whole drawable's, so the UI is laid out inside
    // the area that is drawn. The callback reports later changes; the direct call below sets the
    // first state.
    auto applyViewport = [gl](const Engine::Window& w) {
        gl->SetViewport(w.drawableSize(), w.viewport().origin, w.viewport().size);
        Engine::Canvas::SetScreenSize(glm::vec2(w.viewport().size));
    };
    window.onViewportChanged = applyViewport;
    window.onMinimizedChanged = [gl](bool minimized) { gl->setSuspended(minimized); };
    applyViewport(window);

    std::unique_ptr<Engine::TtfFontLibrary> fonts = Engine::TtfFontLibrary::Open(&error);
    if (fonts) {
        run->m_fonts = std::move(fonts);
        // Measuring and drawing share one font library, so laid-out widths match the drawn glyphs.
        // Missing fonts do not stop the run.
        auto measurer = std::make_shared<Engine::TtfTextMeasurer>(run->m_fonts);
        run->m_text = std::make_shared<Engine::TtfTextRenderer>(run->m_fonts, measurer);
        Engine::TextMeasurer::SetCurrent(measurer);
        gl->SetTextRenderer(run->m_text);
    } else {
        Engine::Log::Error("text: " + error + "; texts are not drawn");
    }

    Engine::Input::Reset();
    window.Install();
    // The hook keeps its own share of this pointer to the run and can outlast it. Finish clears
    // the pointer, after which the hook does nothing.
    run->m_self = std::make_shared<WindowedRun*>(run.get());
    Engine::Runtime::Instance().AddHook(
        Engine::Phase::Render,
        [self = run->m_self] {
            if (*self)
                (*self)->CaptureDue();
        },
        kCaptureOrder);
    Engine::Log::Info("window: " + std::to_string(window.viewport().size.x) + " x " +
                      std::to_string(window.viewport().size.y) + " on " + window.videoDriver() + ", " +
                      window.glVersion() + (window.vsyncActive() ? ", vsync" : ""));
    return run;
}

WindowedRun::~WindowedRun() {
    Finish();
}

// A failure is remembered for the rest of the run, so a later success does not hide it.
bool WindowedRun::Capture(const std::string& path) {
    std::string error;
    if (!Engine::Screenshot::Capture(path, m_backend->viewportOrigin(), m_backend->screenSize(), &error)) {
        Engine::Log::Error(error);
        m_failed = true;
        return false;
    }
    ++m_written;
    Engine::Log::Info("screenshot: " + path);
    return true;
}

void WindowedRun::CaptureDue() {
    const int64_t frame = Engine::Time::frameCount();
    const size_t n = m_moments.size();
    Engine::Scene* active = Engine::Runtime::Instance().scenes().activeScene();
    for (size_t i = 0; i < n; ++i) {
        if (m_taken[i])
            continue;
        const auto& m = m_moments[i];
        bool due = false;
        switch (m.kind) {
            case Engine::Screenshot::Moment::Kind::Frame:
                // At or after, not equal, so a moment is still caught if its exact frame was not
                // drawn.
                due = frame >= m.frame;
                break;
            case Engine::Screenshot::Moment::Kind::Seconds:
                due = Engine::Time::time() >= m.seconds;
                break;
            case Engine::Screenshot::Moment::Kind::Scene:
                // Remembers the first frame on which the scene was active, and the delay counts
                // from there even if the scene has changed since. First seen at frame 40 with a
                // delay of 5, it is due at frame 45.
                if (m_sceneSeen[i] < 0 && active && active->name() == m.scene)
                    m_sceneSeen[i] = frame;
                due = m_sceneSeen[i] >= 0 && frame >= m_sceneSeen[i] + m.sceneDelay;
                break;
            case Engine::Screenshot::Moment::Kind::Exit:
                break;
        }
        if (due) {
            // Marked before the attempt, so a failed write is neither retried on every frame nor
            // reported again as missed.
            m_taken[i] = true;
            Capture(Engine::Screenshot::PathFor(m_options.screenshotPath, i, n));
        }
    }
    for (const std::string& path : Engine::Screenshot::TakeRequests())
        Capture(path);
    // F12: a screenshot on demand, beside the --screenshot path ("shot.png" gives "shot-key1.png", ...).
    if (Engine::Input::GetKeyDown(Engine::Input::Key::F12) && !m_options.screenshotPath.empty()) {
        std::string path = m_options.screenshotPath;
        const size_t dot = path.rfind('.');
        const std::string suffix = "-key" + std::to_string(++m_keyShots);
        // The suffix goes before the extension, but a dot in a folder name does not count:
        // "out.d/shot" becomes "out.d/shot-key1". Without a slash, npos + 1 wraps to 0 and any dot
        // is accepted.
        path.insert(dot == std::string::npos || dot < path.find_last_of('/') + 1 ? path.size() : dot, suffix);
        Capture(path);
    }
}

// Can be called more than once: later calls, such as the destructor's, just return the same
// result.
bool WindowedRun::Finish() {
    if (m_finished)
        return !m_failed;
    m_finished = true;
    if (m_self)
        *m_self = nullptr;
    if (m_backend) {
        const size_t n = m_moments.size();
        bool exitDue = false;
        for (size_t i = 0; i < n; ++i)
            exitDue = exitDue || (!m_taken[i] && m_moments[i].kind == Engine::Screenshot::Moment::Kind::Exit);
        if (exitDue) {
            // The last frame was shown already; draw it once more to read it back.
            m_backend->setSuspended(false);
            Engine::RenderSystem::Instance().RenderFrame();
            for (size_t i = 0; i < n; ++i)
                if (!m_taken[i] && m_moments[i].kind == Engine::Screenshot::Moment::Kind::Exit) {
                    m_taken[i] = true;
                    Capture(Engine::Screenshot::PathFor(m_options.screenshotPath, i, n));
                }
        }
        // Exit moments are marked by now, so what is left are frames, times or scenes the run
        // never reached.
        for (size_t i = 0; i < n; ++i)
            if (!m_taken[i]) {
                Engine::Log::Error(
                    "screenshot: " + Engine::Screenshot::PathFor(m_options.screenshotPath, i, n) +
                    " was not taken: the run ended at frame " + std::to_string(Engine::Time::frameCount()) +
                    " before its moment came");
                m_failed = true;
            }
        // Back to the headless set-up; GL objects go while the context still exists.
        Engine::RenderSystem::Instance().SetBackend(nullptr);
        // The render system has let go of the backend, so this pointer must not be used again.
        m_backend = nullptr;
    }
    if (m_fonts) {
        // The shared measurer is withdrawn before the fonts are released, and the backend that
        // drew with them is already gone.
        Engine::TextMeasurer::SetCurrent(nullptr);
        m_text.reset();
        m_fonts.reset();
    }
    if (m_window) {
        Engine::Canvas::SetScreenSize(Engine::Canvas::defaultReferenceResolution());
        Engine::Input::Reset();
        // The window goes last because it holds the GL context.
        m_window.reset();
    }
    return !m_failed;
}

WindowedRun::Figures WindowedRun::figures() const {
    Figures f;
    if (!m_window)
        return f;
    const auto& work = m_window->frameWorkMillis();
    const auto& cpu = m_window->frameCpuMillis();
    f.frames = m_window->framesPresented();
    double total = 0.0;
    for (float w : work)
        total += w;
    // The rate is the frame count over the summed work time in milliseconds: frames of 2, 4 and 4
    // ms give 3000 / 10 = 300. With no frames it stays 0.
    f.framesPerSecond = total > 0.0 ? 1000.0 * static_cast<double>(work.size()) / total : 0.0;
    f.workP50 = Percentile(work, 0.50);
    f.workP99 = Percentile(work, 0.99);
    f.cpuP50 = Percentile(cpu, 0.50);
    f.cpuP99 = Percentile(cpu, 0.99);
    f.firstFrameSeconds = m_window->firstFrameSeconds().value_or(0.0);
    return f;
}

std::string WindowedRun::FiguresText() const {
    const Figures f = figures();
    char text[256];
    // Longer text would be cut to fit the buffer, not written past it. After Finish the figures
    // are all zero.
    std::snprintf(
        text, sizeof text,
        "frames %llu, %.1f frames/s of work (limiter sleep excluded), work per frame p50 %.2f ms p99 %.2f "
        "ms, CPU per "
        "frame p50 %.2f ms p99 %.2f ms, first frame after %.3f s",
        static_cast<unsigned long long>(f.frames), f.framesPerSecond, f.workP50, f.workP99, f.cpuP50,
        f.cpuP99, f.firstFrameSeconds);
    return text;
}

}  // namespace TempoDrive
