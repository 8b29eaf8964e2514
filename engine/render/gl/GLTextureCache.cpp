/*
 * Keeps GL copies of engine images and render textures, keyed by object slot. Get and GetTarget
 * compare the stored generation and version with the object's: a new version refreshes the GL
 * side, while a new generation means the slot now belongs to another object, so the old GL objects
 * are dropped. Sweep removes entries whose object no longer resolves. All of it, the destructor
 * included, needs the owning GL context to be current.
 */
#include "engine/render/gl/GLTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

// Leaves the new texture bound to the active unit. Alignment 1 tells GL that rows are tightly
// packed.
GLuint MakeTexture(int w, int h, const uint8_t* rgba, bool linear) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

GLTextureCache::GLTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    m_white = MakeTexture(1, 1, white, false);
    constexpr int n = 64;
    std::vector<uint8_t> spot(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres map to -1..1 across the image, and alpha is (1 - r) squared, clamped
            // to 0 outside the unit circle. At x = y = 32, dx = dy = 0.0156, r = 0.022 and alpha
            // is 244; at the corner r = 1.39 and alpha is 0. Colour stays white everywhere, so
            // only alpha shapes the spot.
            float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            spot[(y * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * a * 255.0f));
        }
    m_softSpot = MakeTexture(n, n, spot.data(), true);
}

GLTextureCache::~GLTextureCache() {
    for (auto& [slot, e] : m_entries)
        glDeleteTextures(1, &e.id);
    for (auto& [slot, t] : m_targets)
        Delete(t.target);
    glDeleteTextures(1, &m_white);
    glDeleteTextures(1, &m_softSpot);
}

// The pixel store must hold exactly width x height x 4 bytes, 16 for a 2 x 2 image; anything else
// gets the white texture and creates no entry. An upload leaves the texture bound to the active
// unit, while a cache hit binds nothing, so callers must bind the returned name themselves.
unsigned GLTextureCache::Get(const Texture2D* texture, bool mipmaps) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0 ||
        texture->pixels().size() != static_cast<size_t>(texture->width()) * texture->height() * 4)
        return m_white;
    Entry& e = m_entries[texture->slot()];
    // The last test lets a texture that has mipmaps serve a caller who doesn't need them; only the
    // opposite case uploads again.
    if (e.id && e.generation == texture->generation() && e.version == texture->version() &&
        e.filter == static_cast<int>(texture->filterMode) && e.wrap == static_cast<int>(texture->wrapMode) &&
        (e.mipmaps || !mipmaps))
        return e.id;
    // Resetting the entry also zeroes its size, so Upload allocates fresh storage instead of
    // writing into storage that was just deleted.
    if (e.id && e.generation != texture->generation()) {
        glDeleteTextures(1, &e.id);
        e = Entry{};
    }
    e.generation = texture->generation();
    // Once requested, mipmaps stay on for this image. Otherwise a mesh and a canvas sharing it
    // would force an upload at each switch.
    e.mipmaps = e.mipmaps || mipmaps;
    Upload(*texture, e);
    return e.id;
}

void GLTextureCache::Upload(const Texture2D& texture, Entry& e) {
    const int w = texture.width(), h = texture.height();
    const auto& src = texture.pixels();
    std::vector<uint8_t> flipped(src.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // Reverses the row order: with h = 3, output row 0 is source row 2 and output row 2 is source
    // row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(src.data() + static_cast<size_t>(h - 1 - y) * row, row, flipped.data() + y * row);
    if (!e.id)
        glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage of the same size is overwritten in place. A new entry has size 0 x 0, which no image
    // passed by Get matches, so its first upload allocates.
    if (e.width == w && e.height == h)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const bool linear = texture.filterMode == Texture2D::FilterMode::Bilinear;
    const GLint wrap = texture.wrapMode == Texture2D::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Mipmaps are built from level 0, so this has to follow the pixel upload. Point images skip it
    // even when mipmaps were requested.
    if (linear && e.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // These record what the GL texture now holds; Get compares against them to decide on the next
    // upload.
    e.width = w;
    e.height = h;
    e.version = texture.version();
    e.filter = static_cast<int>(texture.filterMode);
    e.wrap = static_cast<int>(texture.wrapMode);
    ++m_uploads;
}

// GL names of 0 are skipped and the struct is zeroed afterwards, so deleting an empty or already
// deleted target does nothing.
void GLTextureCache::Delete(Target& target) {
    if (target.framebuffer)
        glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color)
        glDeleteTextures(1, &target.color);
    if (target.depth)
        glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

// The returned pointer refers into the map's node, so adding other targets leaves it valid, but
// Sweep may erase it and a rebuild overwrites it in place.
const GLTextureCache::Target* GLTextureCache::GetTarget(const RenderTexture* texture) {
    if (!texture)
        return nullptr;
    TargetEntry& e = m_targets[texture->slot()];
    // A refused framebuffer stays in the entry with complete false, so later calls return null
    // without building it or logging the error again until the version or generation changes.
    if (e.target.framebuffer && e.generation == texture->generation() && e.version == texture->version())
        return e.complete ? &e.target : nullptr;
    Delete(e.target);
    e.generation = texture->generation();
    e.version = texture->version();
    Target& t = e.target;
    t.width = texture->width();
    t.height = texture->height();
    // Building the target binds its own framebuffer, so the caller's binding is saved here and
    // restored below. The texture and renderbuffer bindings are not restored.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Null data allocates storage with undefined contents, so a pass has to clear or cover it
    // before it is sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (texture->depth() > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        // Depth requests of 1 to 16 bits get a 16-bit buffer and larger ones 24 bits; 0 attaches
        // none, which leaves passes into this target without depth testing.
        glRenderbufferStorage(GL_RENDERBUFFER, texture->depth() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    e.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!e.complete)
        Log::Error("render: render texture '" + texture->name() + "' has no usable framebuffer");
    return e.complete ? &t : nullptr;
}

// Resolving with the stored generation also catches slots that were reused: the new object has
// another generation, so the old entry goes. The count covers render targets as well as images.
size_t GLTextureCache::Sweep() {
    size_t removed = 0;
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (!Object::Resolve(it->first, it->second.generation)) {
            Delete(it->second.target);
            // erase returns the next iterator, so the loop advances by itself only when the entry
            // is kept.
            it = m_targets.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!Object::Resolve(it->first, it->second.generation)) {
            glDeleteTextures(1, &it->second.id);
            it = m_entries.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace Engine
