#include "engine/assets/Sprite.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(std::unique_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot,
                                       std::string name) {
    std::unique_ptr<Sprite> s(new Sprite(std::move(name)));
    s->m_texture = texture.get();
    s->m_ownedTexture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivot;
    return s;
}

std::unique_ptr<Sprite> Sprite::Create(std::unique_ptr<Texture2D> texture, std::string name) {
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
    if (!t || t->width() == 0 || t->height() == 0)
        return glm::vec2(0.0f);
    return {m_rect.x / t->width(), m_rect.y / t->height()};
}

glm::vec2 Sprite::uvMax() const {
    Texture2D* t = texture();
    if (!t || t->width() == 0 || t->height() == 0)
        return glm::vec2(0.0f);
    return {(m_rect.x + m_rect.width) / t->width(), (m_rect.y + m_rect.height) / t->height()};
}

}  // namespace Engine
