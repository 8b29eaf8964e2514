/*
 * Owns the SDL window and its OpenGL context, feeds input to the engine and paces the frames. Open
 * builds the window, and Install then hooks PumpEvents into the input phase and Present into the
 * render phase. HandleEvent passes events to Input and EventSystem, with pointer moves held back
 * and merged until a press, release, scroll or the end of the pump. Resizes go through
 * UpdateViewport, whose result ToScreen uses to place pointers. The minimised and focus states
 * together decide whether the application is paused.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

// Taken while the program loads, before main: the reference for the time to the first frame.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

constexpr int kHookInputOrder = -1000;
constexpr int kHookPresentOrder = 1000;
// Caps the timing lists in Present; 1,048,576 frames are about 4.9 hours at 60 frames per second.
constexpr size_t kMaxTimings = 1 << 20;
constexpr int kVsyncProbeFrames = 30;

// CPU time of the whole process, all threads added up, so the difference over a frame can exceed
// the time that passed.
double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Letters, digits and function keys are mapped by offset (SDLK_c is A + 2), so those runs in
// Input::Key must stay contiguous and in order. Both Enter keys share one value, and a key not
// listed gives None.
Input::Key KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<Input::Key>(static_cast<int>(Input::Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<Input::Key>(static_cast<int>(Input::Key::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<Input::Key>(static_cast<int>(Input::Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE:
            return Input::Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Input::Key::Enter;
        case SDLK_ESCAPE:
            return Input::Key::Escape;
        case SDLK_BACKSPACE:
            return Input::Key::Backspace;
        case SDLK_TAB:
            return Input::Key::Tab;
        case SDLK_LEFT:
            return Input::Key::Left;
        case SDLK_RIGHT:
            return Input::Key::Right;
        case SDLK_UP:
            return Input::Key::Up;
        case SDLK_DOWN:
            return Input::Key::Down;
        case SDLK_LSHIFT:
            return Input::Key::LeftShift;
        case SDLK_RSHIFT:
            return Input::Key::RightShift;
        case SDLK_LCTRL:
            return Input::Key::LeftControl;
        case SDLK_RCTRL:
            return Input::Key::RightControl;
        default:
            return Input::Key::None;
    }
}

bool EditingKey(SDL_Keycode sym, UIKey& out) {
    switch (sym) {
        case SDLK_BACKSPACE:
            out = UIKey::Backspace;
            return true;
        case SDLK_DELETE:
            out = UIKey::Delete;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = UIKey::Enter;
            return true;
        case SDLK_ESCAPE:
            out = UIKey::Escape;
            return true;
        case SDLK_LEFT:
            out = UIKey::Left;
            return true;
        case SDLK_RIGHT:
            out = UIKey::Right;
            return true;
        case SDLK_HOME:
            out = UIKey::Home;
            return true;
        case SDLK_END:
            out = UIKey::End;
            return true;
        default:
            return false;
    }
}

bool DriverRequested(const char* driver) {
    const char* env = std::getenv("SDL_VIDEODRIVER");
    return env && driver && SDL_strcasecmp(env, driver) == 0;
}

}  // namespace

// Returns a window whose context is current and whose viewport is computed, or null with the
// reason in *error. The order matters: hints before SDL starts, GL attributes before the window,
// and the context before any GL query.
std::unique_ptr<Window> Window::Open(const Settings& settings, std::string* error) {
    auto fail = [&](std::string text) -> std::unique_ptr<Window> {
        if (error)
            *error = std::move(text);
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // If this were on, SDL would also send each mouse press as a finger, and one click would reach
    // EventSystem twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing counts as no display, unless SDL_VIDEODRIVER asked for it by
    // name.
    if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
        !DriverRequested(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("no display (DISPLAY or WAYLAND_DISPLAY is not set or cannot be reached)");
    }

    std::unique_ptr<Window> w(new Window());
    w->m_settings = settings;
    w->m_driver = driver ? driver : "";

    int width = std::max(settings.width, 1), height = std::max(settings.height, 1);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 0.92) {
        // A portrait window taller than the desktop: shrink it, keeping its shape.
        const double k = usable.h * 0.92 / height;
        // For a 1080 x 1920 request on 1040 usable rows the limit is 956.8, so k is about 0.498
        // and the window becomes 538 x 956.
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }
    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why UpdateViewport and ToScreen keep the two sizes apart.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    struct Attempt {
        int profile, major, minor;
        bool gles;
    };
    // Desktop OpenGL comes first and OpenGL ES must stay last, because its failure is what ends
    // the loop with an error.
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
                                {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
    std::string contextErrors;
    for (const Attempt& a : attempts) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        if (!w->m_window) {
            w->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height, flags);
            if (!w->m_window) {
                std::string why = SDL_GetError();
                SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
                return fail("cannot open a window: " + why);
            }
        }
        w->m_context = SDL_GL_CreateContext(w->m_window);
        if (w->m_context) {
            w->m_gles = a.gles;
            break;
        }
        contextErrors += std::string(contextErrors.empty() ? "" : "; ") +
                         (a.gles ? "OpenGL ES 3.0: " : "OpenGL 3.3: ") + SDL_GetError();
        if (a.gles) {
            SDL_DestroyWindow(w->m_window);
            w->m_window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return fail("no GPU context (" + contextErrors + ")");
        }
    }
    SDL_GL_MakeCurrent(w->m_window, w->m_context);
    // epoxy gives major * 10 + minor, so 33 is 3.3, and needs a current context. The check catches
    // a driver whose context is below the version asked for.
    const int version = epoxy_gl_version();
    if (version < (w->m_gles ? 30 : 33)) {
        SDL_GL_DeleteContext(w->m_context);
        SDL_DestroyWindow(w->m_window);
        w->m_context = nullptr;
        w->m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("no GPU context: the driver offers version " + std::to_string(version / 10) + "." +
                    std::to_string(version % 10) + ", OpenGL 3.3 or OpenGL ES 3.0 is needed");
    }
    if (const auto* v = glGetString(GL_VERSION))
        w->m_glVersion = reinterpret_cast<const char*>(v);
    if (const auto* r = glGetString(GL_RENDERER))
        w->m_glVersion += std::string(" / ") + reinterpret_cast<const char*>(r);

    // True only when SDL accepted the interval; whether the driver really waits is measured later
    // in Present.
    w->m_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync)
        SDL_GL_SetSwapInterval(0);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(w->m_window, &mode) == 0 && mode.refresh_rate > 0)
        w->m_displayRate = mode.refresh_rate;
    // Small enough for any asked size; below it the interface would be unreadable.
    SDL_SetWindowMinimumSize(w->m_window, std::min(width, 180), std::min(height, 390));
    SDL_StopTextInput();
    w->m_self = std::make_shared<Window*>(w.get());
    w->UpdateViewport();
    const Uint32 state = SDL_GetWindowFlags(w->m_window);
    w->m_minimized = (state & SDL_WINDOW_MINIMIZED) != 0;
    return w;
}

// Clears the shared cell first, so hooks that outlive the window do nothing, and deletes the
// context before the window it was made for.
Window::~Window() {
    if (m_self)
        *m_self = nullptr;
    if (SDL_IsTextInputActive())
        SDL_StopTextInput();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Call it once per window, as each call adds another pair of hooks. They capture the shared cell
// instead of the window, and so may still run after the window is destroyed.
void Window::Install() {
    auto self = m_self;
    Runtime& rt = Runtime::Instance();
    rt.AddHook(
        Phase::Input,
        [self] {
            if (*self)
                (*self)->PumpEvents();
        },
        kHookInputOrder);
    rt.AddHook(
        Phase::Render,
        [self] {
            if (*self)
                (*self)->Present();
        },
        kHookPresentOrder);
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Desktop fullscreen keeps the display's own mode. The viewport is refreshed at once; a size event
// that follows with the same size then changes nothing.
void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateViewport();
}

// Finds the largest centred rectangle with the reference shape, leaving bars at the sides or at
// top and bottom. For a 1920 x 1080 drawable and a 1080 x 1920 reference, target is 0.5625 and
// actual 1.78, so the width is 1080 * 0.5625 = 607.5, rounded to 608, and the origin is (656, 0).
// The whole drawable is used when the aspect is not kept, the reference has no area or the shapes
// nearly match.
Window::Viewport Window::FitViewport(const glm::ivec2& drawable, const glm::vec2& reference,
                                     bool keepAspect) {
    Viewport v;
    v.size = glm::max(drawable, glm::ivec2(1));
    if (!keepAspect || reference.x <= 0 || reference.y <= 0)
        return v;
    const float target = reference.x / reference.y;
    const float actual = static_cast<float>(v.size.x) / static_cast<float>(v.size.y);
    if (std::abs(actual / target - 1.0f) <= kAspectTolerance)
        return v;
    if (actual > target) {
        int w = std::max(1, static_cast<int>(std::lround(v.size.y * target)));
        v.origin = {(v.size.x - w) / 2, 0};
        v.size.x = w;
    } else {
        int h = std::max(1, static_cast<int>(std::lround(v.size.x / target)));
        v.origin = {0, (v.size.y - h) / 2};
        v.size.y = h;
    }
    return v;
}

// Calls onViewportChanged only on a real change, after the new values are stored. The first call
// comes from Open, before the caller has the window, so the caller must read the first viewport
// itself.
void Window::UpdateViewport() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    m_drawable = glm::max(glm::ivec2(dw, dh), glm::ivec2(1));
    Viewport v = FitViewport(m_drawable, m_settings.referenceSize, m_settings.keepAspect);
    const bool changed = !(v == m_viewport);
    m_viewport = v;
    if (changed && onViewportChanged)
        onViewportChanged(*this);
}

// Turns window units, measured from the top left, into viewport pixels measured from the bottom
// left. In an 800 x 600 window with a 1600 x 1200 drawable and a viewport origin of (400, 0), the
// point (300, 100) becomes (600, 1000) and then (200, 1000). Points over the bars come out
// negative or beyond the viewport size.
glm::vec2 Window::ToScreen(float x, float y) const {
    const glm::ivec2 ws = glm::max(windowSize(), glm::ivec2(1));
    const float sx = static_cast<float>(m_drawable.x) / static_cast<float>(ws.x);
    const float sy = static_cast<float>(m_drawable.y) / static_cast<float>(ws.y);
    const float px = x * sx, py = static_cast<float>(m_drawable.y) - y * sy;
    return {px - static_cast<float>(m_viewport.origin.x), py - static_cast<float>(m_viewport.origin.y)};
}

// Gives a new finger the lowest free pointer id, so ids are reused once fingers lift. Without
// create, an unknown finger gives -1, as happens when CancelPointers has cleared the map while the
// finger is still down.
int Window::FingerPointer(int64_t finger, bool create) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end())
        return it->second;
    if (!create)
        return -1;
    int id = kFirstFingerPointerId;
    // The map is not ordered by pointer id, so the scan starts over after each step up until a
    // full pass finds no match.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [f, p] : m_fingers)
            if (p == id) {
                taken = true;
                ++id;
                break;
            }
    }
    m_fingers[finger] = id;
    return id;
}

// Sends at most one move per pointer, the latest. Presses, releases and scrolls call it first so
// that EventSystem sees them after the moves that came before.
void Window::FlushMoves() {
    EventSystem& es = EventSystem::Instance();
    if (m_pendingMouse) {
        es.PointerMove(kMousePointerId, *m_pendingMouse);
        m_pendingMouse.reset();
    }
    for (const auto& [id, pos] : m_pendingFingerMoves)
        es.PointerMove(id, pos);
    m_pendingFingerMoves.clear();
}

// Cancels the pointers still held and calls Input::ReleaseAll, since the matching releases may go
// to another window. Pending moves are dropped, and a mouse release that arrives later is ignored
// because m_mouseDown is already false.
void Window::CancelPointers() {
    EventSystem& es = EventSystem::Instance();
    m_pendingMouse.reset();
    m_pendingFingerMoves.clear();
    if (m_mouseDown)
        es.PointerCancel(kMousePointerId);
    m_mouseDown = false;
    for (const auto& [finger, id] : m_fingers)
        es.PointerCancel(id);
    m_fingers.clear();
    Input::ReleaseAll();
}

// Worked out from both states each time, so a window restored without focus stays paused when
// pauseOnFocusLoss is set.
void Window::UpdatePause() {
    const bool paused = m_minimized || (m_settings.pauseOnFocusLoss && !m_focused);
    Runtime::Instance().SetApplicationPaused(paused);
}

// SDL can report one change through several events, so repeats stop here and the callback runs
// once per change. The viewport is recomputed on return because the size may have changed
// meanwhile.
void Window::SetMinimized(bool minimized) {
    if (m_minimized == minimized)
        return;
    m_minimized = minimized;
    if (onMinimizedChanged)
        onMinimizedChanged(minimized);
    if (!minimized)
        UpdateViewport();
}

// Text input is matched to what EventSystem wants before the events are read, so a field focused
// during this pump has it switched on in the next one. The final FlushMoves delivers the moves
// still held in the same frame.
void Window::PumpEvents() {
    Input::BeginFrame();
    EventSystem& es = EventSystem::Instance();
    const bool wantsText = es.wantsTextInput();
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
        if (wantsText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
    FlushMoves();
}

void Window::HandleEvent(const SDL_Event& e) {
    EventSystem& es = EventSystem::Instance();
    switch (e.type) {
        case SDL_QUIT:
            Runtime::Instance().Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetMinimized(true);
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetMinimized(false);
            UpdatePause();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != SDL_GetWindowID(m_window))
                break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateViewport();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_focused = false;
                    CancelPointers();
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_focused = true;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetMinimized(true);
                    CancelPointers();
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetMinimized(false);
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Runtime::Instance().Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode sym = e.key.keysym.sym;
            UIKey edit;
            if (es.wantsTextInput()) {
                // The focused field takes editing keys (held keys repeat) and typed text; the game sees none.
                if (down && EditingKey(sym, edit))
                    es.KeyDown(edit);
                // Releases still pass, or a key held when the field took the focus would stay down
                // for the game.
                if (!down)
                    Input::SetKey(KeyOf(sym), false);
                break;
            }
            if (down && sym == SDLK_F11 && !e.key.repeat) {
                SetFullscreen(!fullscreen());
                break;
            }
            if (!e.key.repeat || !down)
                Input::SetKey(KeyOf(sym), down);
            break;
        }
        case SDL_TEXTINPUT:
            if (es.wantsTextInput())
                es.TextInput(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also sends touches as mouse events; they are skipped here because the finger
            // cases handle them.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            m_pendingMouse = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::SetMousePosition(*m_pendingMouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const glm::vec2 pos = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::SetMousePosition(pos);
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            Input::SetMouseButton(button, down);
            // Only the left button acts as a pointer for EventSystem; the others go to Input
            // alone.
            if (button != 0)
                break;
            m_pendingMouse.reset();  // the press or release carries the position itself
            FlushMoves();
            // m_mouseDown pairs each press with one release or cancel, so a release after
            // CancelPointers and a repeated press send nothing.
            if (down && !m_mouseDown) {
                m_mouseDown = true;
                SDL_CaptureMouse(SDL_TRUE);  // drags that leave the window keep arriving
                es.PointerDown(kMousePointerId, pos);
            } else if (!down && m_mouseDown) {
                m_mouseDown = false;
                SDL_CaptureMouse(SDL_FALSE);
                es.PointerUp(kMousePointerId, pos);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            // The move to the current position has to arrive before the scroll.
            FlushMoves();
            es.Scroll(Input::mousePosition(), {dx, dy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide
            // becomes 400 before ToScreen.
            const glm::ivec2 ws = windowSize();
            const glm::vec2 pos =
                ToScreen(e.tfinger.x * static_cast<float>(ws.x), e.tfinger.y * static_cast<float>(ws.y));
            if (e.type == SDL_FINGERMOTION) {
                const int id = FingerPointer(e.tfinger.fingerId, false);
                if (id >= 0)
                    m_pendingFingerMoves[id] = pos;
                break;
            }
            FlushMoves();
            if (e.type == SDL_FINGERDOWN) {
                es.PointerDown(FingerPointer(e.tfinger.fingerId, true), pos);
            } else {
                const int id = FingerPointer(e.tfinger.fingerId, false);
                // The id is freed after PointerUp, and the flush above has already sent its last
                // move, so nothing of this finger reaches the next one that gets the id.
                if (id >= 0) {
                    es.PointerUp(id, pos);
                    m_fingers.erase(e.tfinger.fingerId);
                }
            }
            break;
        }
        default:
            break;
    }
}

// Shows the frame, records its timings and then waits if needed. m_frameStart is set last, after
// any sleep, so the next frame's work time leaves that sleep out.
void Window::Present() {
    if (!m_minimized)
        SDL_GL_SwapWindow(m_window);
    const Clock::time_point now = Clock::now();
    const double cpu = ProcessCpuSeconds();
    if (m_presented > 0 && m_workMillis.size() < kMaxTimings) {
        // Work: from the end of the previous frame to now, the swap included (it may wait on the GPU).
        m_workMillis.push_back(std::chrono::duration<float, std::milli>(now - m_frameStart).count());
        m_cpuMillis.push_back(static_cast<float>((cpu - m_cpuAtFrameStart) * 1000.0));
    }
    ++m_presented;
    if (!m_firstFrame)
        m_firstFrame = std::chrono::duration<double>(now - g_processStart).count();

    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_displayRate));
    if (m_vsync && m_vsyncHonoured && m_presented > 1 && m_vsyncProbeFrames < kVsyncProbeFrames) {
        // Some drivers accept a swap interval and never wait: measure before trusting it.
        m_vsyncProbeSeconds += std::chrono::duration<double>(now - m_frameStart).count();
        // At 60 Hz the period is 16.7 ms and the limit 11.7 ms, so 30 frames averaging 5 ms show
        // that the swap did not wait.
        if (++m_vsyncProbeFrames == kVsyncProbeFrames &&
            m_vsyncProbeSeconds / kVsyncProbeFrames < 0.7 / m_displayRate) {
            m_vsyncHonoured = false;
            Log::Info("window: the driver does not wait for vsync; sleeping to " +
                      std::to_string(static_cast<int>(m_displayRate)) + " frames per second instead");
        }
    }
    if (m_minimized) {
        std::this_thread::sleep_for(period);  // nothing is drawn; keep the loop from spinning
    } else if (limiterSleeping()) {
        if (m_pacer.period() != period)
            m_pacer.setPeriod(1.0 / m_displayRate);
        // A frame that is already late goes on at once, with no sleep.
        const Clock::time_point next = m_pacer.NextFrameStart(now);
        if (now < next)
            std::this_thread::sleep_until(next);
    }
    m_frameStart = Clock::now();
    m_cpuAtFrameStart = ProcessCpuSeconds();
}

}  // namespace Engine
