#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Engine {

class RenderTexture;
class Texture2D;

// GL textures of the engine's Texture2D images. An image is uploaded on first use and again whenever its
// version changes; the GL texture of an image that was freed is deleted by the next Sweep. Rows are
// uploaded bottom row first, so texture coordinate v = 0 is the bottom of the image as meshes and UVs
// expect. Point images are sampled nearest; bilinear ones linearly, with mipmaps once a user asks for them
// (meshes do; the canvas, drawing at about one texel per pixel, does not).
class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The GL name for the image, uploading it when needed; the white texture for null or an empty image.
    unsigned Get(const Texture2D* texture, bool mipmaps = true);
    // The framebuffer (RGBA8 colour texture, depth renderbuffer when the texture asks for one) of a render
    // texture, made on first use and remade after a resize. Null when the driver refuses the framebuffer.
    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    const Target* GetTarget(const RenderTexture* texture);

    // 1 x 1 opaque white.
    unsigned white() const { return m_white; }
    // A soft round spot, the default particle image.
    unsigned softSpot() const { return m_softSpot; }

    // Deletes textures whose image is gone. Returns how many were deleted.
    size_t Sweep();
    size_t size() const { return m_entries.size(); }
    // Uploads (first ones and changed versions) since construction.
    uint64_t uploads() const { return m_uploads; }

private:
    struct Entry {
        uint32_t generation = 0;
        uint64_t version = 0;
        unsigned id = 0;
        int width = 0, height = 0;
        int filter = -1, wrap = -1;
        bool mipmaps = false;
    };
    void Upload(const Texture2D& texture, Entry& e);

    struct TargetEntry {
        uint32_t generation = 0;
        uint64_t version = 0;
        bool complete = false;
        Target target;
    };
    static void Delete(Target& target);

    std::unordered_map<uint32_t, Entry> m_entries;  // by object slot
    std::unordered_map<uint32_t, TargetEntry> m_targets;  // by object slot
    unsigned m_white = 0;
    unsigned m_softSpot = 0;
    uint64_t m_uploads = 0;
};

}  // namespace Engine
