#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/FramePacer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

// The game's window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 when that is all the
// driver offers), its events turned into the engine's input, and the frame's presentation.
//
// Input, once Install()ed, at the start of every frame (Phase::Input): the left mouse button and touches
// become pointer input of the EventSystem (mouse pointer 0, fingers 1 and up; moves are merged to one per
// pointer and frame; the wheel scrolls), keys go to Input (or, while an input field has the focus, editing
// keys and typed text go to the field), F11 toggles full screen. Losing the focus (optional) and
// minimising pause the application (Runtime::SetApplicationPaused); closing the window quits.
//
// The game screen keeps the reference layout's portrait shape: it is the largest rectangle of that aspect
// ratio centred in the window, with bars around it (Settings::keepAspect). Screen points are pixels of
// that rectangle from its lower-left corner, y up.
//
// Presenting (Phase::Render, after the render system) swaps the buffers, then holds the frame rate at the
// display's rate: vsync when the driver honours it, else sleeping to the next frame time.
class Window {
public:
    struct Settings {
        std::string title = "TempoDrive";
        int width = 540;
        int height = 1170;
        bool resizable = true;
        bool hidden = false;
        bool vsync = true;
        // Sleeps to the display rate when vsync is off or not honoured.
        bool limitFrameRate = true;
        bool pauseOnFocusLoss = true;
        bool keepAspect = true;
        glm::vec2 referenceSize{1125.0f, 2436.0f};
    };
    struct Viewport {
        glm::ivec2 origin{0};
        glm::ivec2 size{1};
        bool operator==(const Viewport&) const = default;
    };

    static constexpr int kMousePointerId = 0;
    static constexpr int kFirstFingerPointerId = 1;
    // Window aspect ratios within this fraction of the reference use the whole window.
    static constexpr float kAspectTolerance = 0.02f;

    // Null with *error when there is no display or no usable GPU context. A display-less fallback driver
    // ("offscreen", "dummy") is refused unless SDL_VIDEODRIVER names it.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hooks event pumping and presenting into the current runtime (again after a Runtime::Reset).
    void Install();
    void PumpEvents();
    void Present();

    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const { return m_drawable; }
    const Viewport& viewport() const { return m_viewport; }
    // Window coordinates (points, y down) to screen pixels of the game screen (y up).
    glm::vec2 ToScreen(float windowX, float windowY) const;
    static Viewport FitViewport(const glm::ivec2& drawable, const glm::vec2& reference, bool keepAspect);

    bool gles() const { return m_gles; }
    bool minimized() const { return m_minimized; }
    bool focused() const { return m_focused; }
    bool fullscreen() const;
    void SetFullscreen(bool on);
    double displayRate() const { return m_displayRate; }
    bool vsyncActive() const { return m_vsync && m_vsyncHonoured; }
    // The frame limiter is sleeping to the display rate.
    bool limiterSleeping() const { return m_settings.limitFrameRate && !vsyncActive(); }
    const std::string& videoDriver() const { return m_driver; }
    const std::string& glVersion() const { return m_glVersion; }
    SDL_Window* handle() const { return m_window; }

    // Called after the game screen moved or changed size, and when the window is minimised or restored.
    std::function<void(const Window&)> onViewportChanged;
    std::function<void(bool minimized)> onMinimizedChanged;

    // Per presented frame: milliseconds spent since the previous frame was done (sleep excluded) and the
    // process CPU time over the same stretch (all threads: the software rasteriser's too).
    const std::vector<float>& frameWorkMillis() const { return m_workMillis; }
    const std::vector<float>& frameCpuMillis() const { return m_cpuMillis; }
    uint64_t framesPresented() const { return m_presented; }
    // Seconds from process start to the end of the first present; empty before it.
    std::optional<double> firstFrameSeconds() const { return m_firstFrame; }

private:
    Window() = default;
    void HandleEvent(const SDL_Event& e);
    void UpdateViewport();
    void FlushMoves();
    void CancelPointers();
    void SetMinimized(bool minimized);
    void UpdatePause();
    int FingerPointer(int64_t finger, bool create);

    Settings m_settings;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::string m_driver;
    std::string m_glVersion;
    bool m_gles = false;
    bool m_vsync = false;
    bool m_vsyncHonoured = true;
    double m_displayRate = 60.0;
    glm::ivec2 m_drawable{1};
    Viewport m_viewport;
    bool m_minimized = false;
    bool m_focused = true;
    bool m_mouseDown = false;
    std::optional<glm::vec2> m_pendingMouse;
    std::map<int64_t, int> m_fingers;               // SDL finger id -> pointer id
    std::map<int, glm::vec2> m_pendingFingerMoves;  // pointer id -> latest position
    std::shared_ptr<Window*> m_self;
    // Frame timing.
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_frameStart{};
    FramePacer m_pacer;
    double m_cpuAtFrameStart = 0.0;
    std::vector<float> m_workMillis;
    std::vector<float> m_cpuMillis;
    uint64_t m_presented = 0;
    std::optional<double> m_firstFrame;
    double m_vsyncProbeSeconds = 0.0;
    int m_vsyncProbeFrames = 0;
};

}  // namespace Engine
