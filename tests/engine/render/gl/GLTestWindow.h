#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace Engine {
class GLRenderBackend;
class Window;
}  // namespace Engine

namespace TestSupport {

// A hidden window on SDL's display-less "offscreen" driver with Mesa's software rasteriser, so GL tests
// need no display, with the GL backend installed in the render system. Pixel reads come from the frame
// drawn last (before any swap). Destruction puts the null backend back.
class GLTestWindow {
public:
    // Null with *why when no GL context can be had here.
    static std::unique_ptr<GLTestWindow> Open(glm::ivec2 size, std::string* why);
    ~GLTestWindow();

    Engine::GLRenderBackend& backend() { return *m_backend; }
    Engine::Window& window() { return *m_window; }
    // Draws one frame through the render system.
    void Render();
    // RGBA 0..255 of the screen pixel (origin lower-left).
    glm::ivec4 Pixel(int x, int y) const;

private:
    GLTestWindow() = default;
    std::unique_ptr<Engine::Window> m_window;
    Engine::GLRenderBackend* m_backend = nullptr;
    std::string m_savedDriver;
    bool m_hadDriver = false;
};

}  // namespace TestSupport
