/*
 * Opens a hidden, software-rendered GL window for tests and hands its backend to the shared render
 * system. Open sets the environment, then creates the window, then the backend; destruction takes
 * the backend out before the window closes. The render system owns the backend, and m_backend is
 * just a borrowed pointer to it.
 */
#include "tests/engine/render/gl/GLTestWindow.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GLRenderBackend.h"

namespace TestSupport {

std::unique_ptr<GLTestWindow> GLTestWindow::Open(glm::ivec2 size, std::string* why) {
    // Created before the environment changes, so an early null return still runs the destructor
    // and puts the driver variable back.
    std::unique_ptr<GLTestWindow> t(new GLTestWindow());
    if (const char* d = std::getenv("SDL_VIDEODRIVER")) {
        t->m_hadDriver = true;
        t->m_savedDriver = d;
    }
    // Has to precede Window::Open, because SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    Engine::Window::Settings settings;
    settings.width = size.x;
    settings.height = size.y;
    settings.hidden = true;
    settings.keepAspect = false;
    settings.vsync = false;
    settings.limitFrameRate = false;
    t->m_window = Engine::Window::Open(settings, why);
    if (!t->m_window)
        return nullptr;
    auto backend = Engine::GLRenderBackend::Create(t->m_window->gles(), why);
    if (!backend)
        return nullptr;
    const auto& vp = t->m_window->viewport();
    backend->SetViewport(t->m_window->drawableSize(), vp.origin, vp.size);
    // Taken before the move below empties the unique_ptr.
    t->m_backend = backend.get();
    Engine::RenderSystem::Instance().SetBackend(std::move(backend));
    return t;
}

GLTestWindow::~GLTestWindow() {
    if (m_backend)
        Engine::RenderSystem::Instance().SetBackend(nullptr);
    m_window.reset();
    if (m_hadDriver)
        setenv("SDL_VIDEODRIVER", m_savedDriver.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

void GLTestWindow::Render() {
    Engine::RenderSystem::Instance().RenderFrame();
}

glm::ivec4 GLTestWindow::Pixel(int x, int y) const {
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // glReadPixels counts from the window corner, so x and y are shifted by the viewport origin.
    const glm::ivec2 origin = m_backend->viewportOrigin();
    glReadPixels(origin.x + x, origin.y + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace TestSupport
