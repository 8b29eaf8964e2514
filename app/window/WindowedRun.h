#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screenshot.h"

namespace Engine {
class GLRenderBackend;
class TtfFontLibrary;
class TtfTextRenderer;
class Window;
}  // namespace Engine

namespace TempoDrive {

// How a windowed run starts.
struct WindowedRunOptions {
    std::string title = "TempoDrive";
    int width = 540;
    int height = 1170;
    bool hidden = false;
    bool vsync = true;
    // Off runs frames as fast as they come (measurements).
    bool limitFrameRate = true;
    bool pauseOnFocusLoss = true;
    // PNG of the drawn frame at the moments of screenshotAt (Engine::Screenshot's moment list).
    std::string screenshotPath;
    std::string screenshotAt = "exit";
};

// A run in a window: the window and its input, the OpenGL renderer, the real font measurer and text
// renderer, and the screenshots asked for. Everything hooks into the current runtime, so the caller's main
// loop (Runtime::Tick until quit or a frame limit) drives it unchanged; the clock should be a RealClock.
//
// Started after Runtime::Reset and before the first frame. Finish (or destruction) takes the screenshots
// due at exit, puts the headless back ends back and closes the window.
class WindowedRun {
public:
    struct Figures {
        uint64_t frames = 0;
        double framesPerSecond = 0.0;
        double workP50 = 0.0, workP99 = 0.0;  // milliseconds per frame, sleeping excluded
        double cpuP50 = 0.0, cpuP99 = 0.0;    // process CPU milliseconds per frame
        double firstFrameSeconds = 0.0;       // from process start to the first frame shown
    };

    // Empty when the options are usable, else what is wrong with them.
    static std::string Check(const WindowedRunOptions& options);
    // Null when no window can be opened (no display, no GPU context) or the options are bad; the reason is
    // logged and the run can go on headless with the null back ends still in place.
    static std::unique_ptr<WindowedRun> Start(const WindowedRunOptions& options);
    ~WindowedRun();
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    // False when a screenshot asked for could not be written or its moment never came (logged).
    bool Finish();

    Engine::Window& window() { return *m_window; }
    Engine::GLRenderBackend& backend() { return *m_backend; }
    // Null when the font is missing (texts are then not drawn).
    Engine::TtfFontLibrary* fonts() { return m_fonts.get(); }
    int screenshotsWritten() const { return m_written; }
    Figures figures() const;
    std::string FiguresText() const;

private:
    WindowedRun() = default;
    void CaptureDue();
    bool Capture(const std::string& path);

    WindowedRunOptions m_options;
    std::unique_ptr<Engine::Window> m_window;
    Engine::GLRenderBackend* m_backend = nullptr;  // owned by the render system while the run lasts
    std::shared_ptr<Engine::TtfFontLibrary> m_fonts;
    std::shared_ptr<Engine::TtfTextRenderer> m_text;
    std::vector<Engine::Screenshot::Moment> m_moments;
    std::vector<bool> m_taken;
    std::vector<int64_t> m_sceneSeen;  // frame a Scene moment's scene was first active, -1 before
    std::shared_ptr<WindowedRun*> m_self;
    int m_written = 0;
    int m_keyShots = 0;  // F12 screenshots taken
    bool m_failed = false;
    bool m_finished = false;
};

}  // namespace TempoDrive
