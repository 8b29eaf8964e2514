#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace Engine {

// One texture cut into named sprites. Made from an image and a JSON table of rectangles:
//   {"Name": [x, y, width, height], "Other": [x, y, width, height, pivotX, pivotY], ...}
// in pixels from the image's top-left corner (pivot as in Sprite, default the centre). The table may also
// be wrapped as {"texture": "file.png", "sprites": {...}} (the form of a ".spriteatlas" file). An entry
// written as an object may give its nine-slice border, {"x": 0, "y": 0, "w": 64, "h": 64, "border": [l, b,
// r, t]}; a border that does not fit is refused with an error and the sprite kept without it.
// Sprites keep the table's order. The atlas owns its texture and sprites.
class SpriteAtlas : public Asset {
public:
    // Entries that are malformed or reach outside the texture are skipped with an error naming them;
    // a table that is not a JSON object fails as a whole (null, *error filled).
    static std::unique_ptr<SpriteAtlas> Create(std::unique_ptr<Texture2D> texture,
                                               const std::string& tableJson, std::string name,
                                               std::string* error = nullptr);

    Texture2D* texture() const { return m_texture.get(); }
    // The sprite of that name, or null.
    Sprite* GetSprite(const std::string& name) const;
    std::vector<Sprite*> GetSprites() const;
    size_t spriteCount() const { return m_sprites.size(); }

private:
    explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}
    std::unique_ptr<Texture2D> m_texture;
    std::vector<std::unique_ptr<Sprite>> m_sprites;
};

}  // namespace Engine
