/*
 * Cuts one texture into named sprites from a JSON table. Create unwraps the table, brings each
 * entry into array form, checks it against the texture size and makes a sprite that borrows the
 * texture; the atlas takes ownership of the texture last. A bad entry costs only that entry, while
 * a missing texture or an unusable table fails the whole call. Lookups then scan the sprite list.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<SpriteAtlas> SpriteAtlas::Create(std::unique_ptr<Texture2D> texture,
                                                 const std::string& tableJson, std::string name,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SpriteAtlas> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!texture)
        return fail("sprite atlas '" + name + "' has no texture");
    // The ordered type keeps the keys as written; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json table;
    try {
        table = nlohmann::ordered_json::parse(tableJson);
    } catch (const nlohmann::json::exception& e) {
        return fail("sprite atlas '" + name + "': bad rectangle table: " + e.what());
    }
    // A flat table with a sprite named "sprites" is read as flat only if that entry is an array;
    // an object there is taken for the wrapper.
    if (table.is_object() && table.contains("sprites") && table["sprites"].is_object())
        table = table["sprites"];
    if (!table.is_object())
        return fail("sprite atlas '" + name + "': the rectangle table is not a JSON object");

    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas(name));
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    for (auto it = table.begin(); it != table.end(); ++it) {
        // Entries are [x, y, w, h(, px, py)] or {"x", "y", "w", "h"(, "px", "py")(, "border")}.
        nlohmann::ordered_json v = it.value();
        // Saved before v is rewritten as an array, which drops the border. Array entries leave
        // this null and so skip ApplyMetadata.
        const nlohmann::ordered_json metadata = v.is_object() ? v : nlohmann::ordered_json();
        if (v.is_object() && v.contains("x") && v.contains("y") && v.contains("w") && v.contains("h")) {
            nlohmann::ordered_json arr = {v["x"], v["y"], v["w"], v["h"]};
            // The pivot counts only when both halves are given; a lone px or py is ignored and the
            // centre is used.
            if (v.contains("px") && v.contains("py")) {
                arr.push_back(v["px"]);
                arr.push_back(v["py"]);
            }
            v = arr;
        }
        bool numeric = v.is_array() && (v.size() == 4 || v.size() == 6);
        if (numeric)
            for (const auto& n : v)
                numeric = numeric && n.is_number();
        if (!numeric) {
            Log::Error("sprite atlas '" + name + "': entry '" + it.key() +
                       "' must be [x, y, width, height] or [x, y, width, height, pivotX, pivotY]");
            continue;
        }
        Sprite::Rect r{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        // Touching the edge is allowed: on a texture 256 wide, x 192 with width 64 fits, while x
        // 200 with width 64 ends at 264 and is skipped.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > tw ||
            r.y + r.height > th) {
            Log::Error("sprite atlas '" + name + "': entry '" + it.key() + "' lies outside the " +
                       std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                       " texture");
            continue;
        }
        glm::vec2 pivot(0.5f);
        if (v.size() == 6)
            pivot = {v[4].get<float>(), v[5].get<float>()};
        atlas->m_sprites.push_back(Sprite::Create(texture.get(), r, pivot, it.key()));
        std::string why;
        if (metadata.is_object() && !atlas->m_sprites.back()->ApplyMetadata(metadata.dump(), &why))
            Log::Error("sprite atlas '" + name + "': " + why);
    }
    // Moving the pointer does not move the texture itself, so the sprites made above still refer
    // to it.
    atlas->m_texture = std::move(texture);
    return atlas;
}

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& s : m_sprites)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    out.reserve(m_sprites.size());
    for (const auto& s : m_sprites)
        out.push_back(s.get());
    return out;
}

}  // namespace Engine
