#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Tables.h"

namespace IconGen {

// Art of single screens, white and greys for the layouts to tint: the revive view's countdown ring and
// the disc inside it, the lobby buttons' face and attention pulse and the loading bar's car (the starter
// car's own shape). Each piece is written as {folder}/{name}.png, with one atlas
// {folder}/_{Screen}.spriteatlas per folder ("UI/Revive/Ring.png", "UI/Revive/_Revive.spriteatlas").
class ScreenArt {
public:
    struct Piece {
        std::string folder;  // "UI/Revive"
        std::string name;    // "Ring"
        int width = 0, height = 0;
        std::function<void(Canvas&, const Tables&)> draw;
        std::array<int, 4> border{};  // nine-slice border in pixels: left, bottom, right, top
    };
    // In folder order, so a folder's pieces are adjacent.
    static const std::vector<Piece>& Pieces();
};

}  // namespace IconGen
