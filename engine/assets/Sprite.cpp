/*
 * Builds sprites over an owned or a borrowed texture, turns their pixel rectangle into texture
 * coordinates and validates their nine-slice border. Drawing code reads the texture through one
 * reference whoever owns it. Metadata passes through ApplyMetadata, which checks the JSON's shape,
 * and then SetBorder, which checks the values against the rectangle.
 */
#include "engine/assets/Sprite.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(std::unique_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot,
                                       std::string name) {
    std::unique_ptr<Sprite> s(new Sprite(std::move(name)));
    // The reference has to be taken before the move below, which leaves texture null.
    s->m_texture = texture.get();
    s->m_ownedTexture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivot;
    return s;
}

std::unique_ptr<Sprite> Sprite::Create(std::unique_ptr<Texture2D> texture, std::string name) {
    // Stays 0 by 0 when there is no texture.
    Rect r;
    if (texture) {
        r.width = static_cast<float>(texture->width());
        r.height = static_cast<float>(texture->height());
    }
    return Create(std::move(texture), r, {0.5f, 0.5f}, std::move(name));
}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, glm::vec2 pivot,
                                       std::string name) {
    std::unique_ptr<Sprite> s(new Sprite(std::move(name)));
    s->m_texture = texture;
    s->m_rect = rect;
    s->m_pivot = pivot;
    return s;
}

glm::vec2 Sprite::uvMin() const {
    Texture2D* t = texture();
    // Covers a borrowed texture that is gone, and a texture with no pixels, which would divide by
    // zero.
    if (!t || t->width() == 0 || t->height() == 0)
        return glm::vec2(0.0f);
    return {m_rect.x / t->width(), m_rect.y / t->height()};
}

glm::vec2 Sprite::uvMax() const {
    Texture2D* t = texture();
    if (!t || t->width() == 0 || t->height() == 0)
        return glm::vec2(0.0f);
    // With x 64 and width 64 on a texture 256 wide, uvMin gives 0.25 and this gives 0.5.
    return {(m_rect.x + m_rect.width) / t->width(), (m_rect.y + m_rect.height) / t->height()};
}

bool Sprite::SetBorder(const Border& b, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "sprite '" + name() + "': " + why;
        return false;
    };
    // NaN compares false with everything, so v < 0 alone would let it through.
    for (float v : {b.left, b.bottom, b.right, b.top})
        if (!std::isfinite(v) || v < 0)
            return fail("a border must be a number of pixels, 0 or more");
    // Borders that just meet are accepted: 32 and 32 fit a sprite 64 wide and leave a centre of no
    // width.
    if (b.left + b.right > m_rect.width || b.bottom + b.top > m_rect.height)
        return fail("the border (" + std::to_string(static_cast<int>(b.left)) + ", " +
                    std::to_string(static_cast<int>(b.bottom)) + ", " +
                    std::to_string(static_cast<int>(b.right)) + ", " +
                    std::to_string(static_cast<int>(b.top)) + ") does not fit the " +
                    std::to_string(static_cast<int>(m_rect.width)) + "x" +
                    std::to_string(static_cast<int>(m_rect.height)) + " sprite");
    m_border = b;
    return true;
}

bool Sprite::ApplyMetadata(const std::string& json, std::string* error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = "sprite '" + name() + "': metadata is not well-formed JSON: " + e.what();
        return false;
    }
    if (!j.is_object()) {
        if (error)
            *error = "sprite '" + name() + "': metadata must be a JSON object";
        return false;
    }
    if (!j.contains("border"))
        return true;
    // The size is tested before any element is read, because indexing a const JSON array past its
    // end is undefined.
    const auto& b = j["border"];
    bool numeric = b.is_array() && b.size() == 4;
    for (size_t i = 0; numeric && i < 4; ++i)
        numeric = b[i].is_number();
    if (!numeric) {
        if (error)
            *error = "sprite '" + name() + "': \"border\" must be [left, bottom, right, top] in pixels";
        return false;
    }
    return SetBorder({b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()}, error);
}

}  // namespace Engine
