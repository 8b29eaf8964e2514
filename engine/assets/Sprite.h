#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"

namespace Engine {

// A rectangle of a texture with a pivot. `rect` is in pixels with its origin at the texture's top-left
// corner (y grows downwards, as rows are stored); `pivot` is a fraction of the rectangle measured from its
// lower-left corner, (0.5, 0.5) being the centre.
//
// A sprite either owns its texture (a whole image loaded or downloaded on its own) or points into one owned
// elsewhere (a sprite atlas); in the second case it reads as having no texture once that owner is gone.
//
// `border` marks the nine-slice frame in pixels from each edge of the rectangle: a Sliced image keeps
// the corners at their size, stretches the edges along one axis and the centre along both. A sprite
// without one (all zero) stretches whole.
class Sprite : public Asset {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
        bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };

    // Takes the texture; a null texture gives an empty sprite.
    static std::unique_ptr<Sprite> Create(std::unique_ptr<Texture2D> texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, std::string name = {});
    // Covers the whole texture with the pivot at the centre.
    static std::unique_ptr<Sprite> Create(std::unique_ptr<Texture2D> texture, std::string name = {});
    // Points into a texture owned elsewhere.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    Texture2D* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }
    glm::vec2 pivot() const { return m_pivot; }
    glm::vec2 size() const { return {m_rect.width, m_rect.height}; }
    // Texture coordinates (0..1, origin top-left) of the rectangle's top-left and bottom-right corners.
    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;

    const Border& border() const { return m_border; }
    // Takes [left, bottom, right, top] in pixels; false (the border unchanged, *error saying why) when a
    // value is negative or not finite, or the opposite sides overlap.
    bool SetBorder(const Border& border, std::string* error = nullptr);
    // Applies a metadata object, {"border": [left, bottom, right, top]} (other members are ignored):
    // the ".sprite" file beside an image, or an atlas entry. False with *error when it is not such an
    // object or the border is refused; the sprite then keeps its border.
    bool ApplyMetadata(const std::string& json, std::string* error = nullptr);

    float pixelsPerUnit = 100.0f;

private:
    Sprite(std::string name) : Asset(std::move(name)) {}
    std::unique_ptr<Texture2D> m_ownedTexture;
    Ref<Texture2D> m_texture;
    Rect m_rect;
    glm::vec2 m_pivot{0.5f, 0.5f};
    Border m_border;
};

}  // namespace Engine
