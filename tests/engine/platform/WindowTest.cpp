/*
 * Opens a hidden SDL window on the offscreen driver and checks how its events reach the engine. A
 * test queues SDL events through the fixture's helpers, runs a frame, and then reads the result
 * from Input, EventSystem, Runtime or the field typed into. Environment variables, Input and the
 * canvas screen size are process-wide, so the fixture puts them back afterwards. The viewport
 * arithmetic and the refusal to open without a display are tested without the fixture.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class EnvOverride {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive the object; the callers
    // here pass string literals. A null value removes the variable.
    EnvOverride(const char* name, const char* value) : m_name(name) {
        // Saved before the change and as a copy, because setenv and unsetenv may overwrite or free
        // the text getenv pointed to.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class PauseProbe : public Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(WindowFitTest, TheGameScreenKeepsTheReferenceShapeInsideTheWindow) {
    const glm::vec2 ref(1125, 2436);
    struct Case {
        glm::ivec2 drawable;
        Window::Viewport expected;
    };
    // At 1000 x 1170 the width is 1170 * 1125 / 2436 = 540.3, so 540, and the 460 left over makes
    // two bars of 230. At 540 x 1600 the height is 540 * 2436 / 1125 = 1169.3, so 1169, and the
    // 431 left over gives an offset of 215. By the same sum 540 x 1170 would lose a row; the
    // tolerance lets it fill the window.
    const Case cases[] = {
        {{540, 1170}, {{0, 0}, {540, 1170}}},     // the default window: all of it
        {{1080, 2340}, {{0, 0}, {1080, 2340}}},   // within the tolerance
        {{1000, 1170}, {{230, 0}, {540, 1170}}},  // wider: bars left and right
        {{540, 1600}, {{0, 215}, {540, 1169}}},   // taller: bars above and below
    };
    for (const Case& c : cases) {
        const Window::Viewport v = Window::FitViewport(c.drawable, ref, true);
        EXPECT_EQ(v.origin, c.expected.origin) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(v.size, c.expected.size) << c.drawable.x << "x" << c.drawable.y;
    }
    EXPECT_EQ(Window::FitViewport({1000, 1170}, ref, false).size, glm::ivec2(1000, 1170));
}

// All three variables are cleared because the first can name a driver outright and the other two
// lead SDL to an X11 or Wayland server.
TEST(WindowOpenTest, WithoutADisplayItRefusesTheInvisibleFallback) {
    EnvOverride driver("SDL_VIDEODRIVER", nullptr);
    EnvOverride display("DISPLAY", nullptr);
    EnvOverride wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    auto window = Window::Open(Window::Settings{}, &error);
    // A driver that needs none of these variables may still open a window; the refusal cannot be
    // seen then.
    if (window)
        GTEST_SKIP() << "a display was found through " << window->videoDriver();
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

class WindowTest : public TestSupport::EngineFixture {
protected:
    // The driver must be chosen before the window opens, because SDL reads the variable when its
    // video part starts. If opening fails the test body is skipped, yet TearDown still runs, with
    // a null window.
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        // Built in place: assigning a temporary would run its destructor at once and undo the
        // setting.
        m_driver.emplace("SDL_VIDEODRIVER", "offscreen");  // no display needed
        Window::Settings s;
        s.width = 400;  // wider than the reference: the game screen sits between bars
        s.height = 400;
        s.hidden = true;
        s.vsync = false;
        s.limitFrameRate = false;
        std::string error;
        window = Window::Open(s, &error);
        if (!window)
            GTEST_SKIP() << error;
        window->Install();
        // The canvas takes the size of the viewport, not of the window, so that UI layout and
        // pointer positions share the same pixels.
        Canvas::SetScreenSize(glm::vec2(window->viewport().size));
        window->PumpEvents();  // whatever the driver queued on creation
    }
    // The window goes first, while the driver setting it was opened under is still in force.
    void TearDown() override {
        window.reset();
        m_driver.reset();
        Input::Reset();
        Canvas::SetScreenSize(Canvas::defaultReferenceResolution());
        EngineFixture::TearDown();
    }
    // SDL copies the event into its queue, so a caller may change and reuse its own. A failed
    // assertion leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must be written through the member that matches
        // the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->handle());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window->handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window->handle());
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->handle());
        e.window.event = what;
        Push(e);
    }
    // A full-canvas button; returns its click counter.
    int* Button() {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        GameObject* go = GameObject::CreateUI("Button", root->transform());
        static_cast<RectTransform*>(go->transform())->Stretch();
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Engine::Button>();
        // Shared by the listener and m_counters, so the returned raw pointer stays valid for the
        // whole test even if the button is destroyed.
        auto counter = std::make_shared<int>(0);
        m_counters.push_back(counter);
        b->onClick.AddListener([counter] { ++*counter; });
        return counter.get();
    }

    std::optional<EnvOverride> m_driver;
    std::unique_ptr<Window> window;
    std::vector<std::shared_ptr<int>> m_counters;
};

TEST_F(WindowTest, MouseButtonsBecomePointerInputInGameScreenPixels) {
    const Window::Viewport vp = window->viewport();
    ASSERT_GT(vp.origin.x, 0) << "the 400 x 400 window has bars at the sides";
    int* clicks = Button();
    const glm::ivec2 ws = window->windowSize();
    Mouse(SDL_MOUSEMOTION, ws.x / 2, ws.y / 4);
    Mouse(SDL_MOUSEBUTTONDOWN, ws.x / 2, ws.y / 4);
    Frames(1);
    // Uses the same whole-number division as the events above, because the position is compared
    // exactly further down. A quarter down the window is three quarters up the screen.
    const glm::vec2 expected = window->ToScreen(static_cast<float>(ws.x / 2), static_cast<float>(ws.y / 4));
    EXPECT_NEAR(expected.y, vp.size.y * 0.75f, 2.0f) << "window y grows down, screen y up";
    EXPECT_NEAR(expected.x, vp.size.x * 0.5f, 2.0f) << "measured from the game screen's left edge";
    const PointerEventData* p = EventSystem::Instance().pointer(Window::kMousePointerId);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, expected);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Mouse(SDL_MOUSEBUTTONUP, ws.x / 2, ws.y / 4);
    Frames(1);
    EXPECT_EQ(*clicks, 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowTest, FingersArePointersOfTheirOwn) {
    const glm::ivec2 ws = window->windowSize();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, 0 to 1, hence the multiplication by
    // the window size in the check.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    Push(e);
    e.type = SDL_FINGERMOTION;
    e.tfinger.y = 0.25f;
    Push(e);
    Frames(1);
    const PointerEventData* p = EventSystem::Instance().pointer(Window::kFirstFingerPointerId);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, window->ToScreen(ws.x * 0.5f, ws.y * 0.25f));
    EXPECT_EQ(EventSystem::Instance().pointer(Window::kMousePointerId), nullptr);
}

TEST_F(WindowTest, KeysGoToInputUnlessAnInputFieldHasTheFocus) {
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Input::Key::Space));
    // A repeat keeps the key held but is not a new press, so GetKeyDown must stay false.
    Key(SDL_KEYDOWN, SDLK_SPACE, /*repeat=*/true);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Input::Key::Space));
    EXPECT_TRUE(Input::GetKey(Input::Key::Space));
    Key(SDL_KEYUP, SDLK_SPACE);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Input::Key::Space));

    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateUI("Field", root->transform());
    auto* label = GameObject::CreateUI("Text", go->transform())->AddComponent<Text>();
    auto* field = go->AddComponent<InputField>();
    field->setTextComponent(label);
    EventSystem::Instance().SetSelectedGameObject(go);
    ASSERT_TRUE(EventSystem::Instance().wantsTextInput());
    Frames(1);  // text input starts
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = SDL_GetWindowID(window->handle());
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "玩家a");
    // Handled in queue order within one frame: the text puts in three characters, backspace takes
    // the a, and left moves the caret from 2 to 1. The caret counts characters, not UTF-8 bytes.
    Push(t);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Frames(1);
    EXPECT_EQ(field->text(), "玩家");
    EXPECT_EQ(field->caretPosition(), 1);
    EXPECT_FALSE(Input::GetKeyDown(Input::Key::Backspace)) << "typing is not a game shortcut";
    EXPECT_FALSE(Input::GetKeyDown(Input::Key::Left));
}

TEST_F(WindowTest, FocusLossAndMinimisingPauseTheApplicationAndClosingQuits) {
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    std::vector<bool> minimised;
    window->onMinimizedChanged = [&](bool m) { minimised.push_back(m); };
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Frames(1);
    ASSERT_TRUE(Input::GetKey(Input::Key::Right));
    // Focus loss pauses without minimising, which is why the probe ends with four entries and the
    // window callback with two.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_TRUE(Runtime::Instance().applicationPaused());
    EXPECT_FALSE(Input::GetKey(Input::Key::Right)) << "keys let go elsewhere never arrive; they are released";
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_FALSE(Runtime::Instance().applicationPaused());
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_TRUE(window->minimized());
    EXPECT_TRUE(Runtime::Instance().applicationPaused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_FALSE(Runtime::Instance().applicationPaused());
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(minimised, (std::vector<bool>{true, false}));

    EXPECT_FALSE(Runtime::Instance().quitRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    Frames(1);
    EXPECT_TRUE(Runtime::Instance().quitRequested());
}

}  // namespace
