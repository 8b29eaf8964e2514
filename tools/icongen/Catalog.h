#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Tables.h"

namespace IconGen {

// One icon: its own PNG and its sprite in the set's atlas.
struct IconEntry {
    std::string file;    // relative to the output folder: "VehicleIcon/VehicleIcon7.png"
    std::string sprite;  // name in the atlas: "VehicleIcon7"
    int width = 0, height = 0;
    std::function<void(Canvas&)> draw;
    // Nine-slice border in the icon's pixels (left, bottom, right, top); all zero for none. A bordered
    // icon gets a "{name}.sprite" file beside its PNG and its atlas entry carries the border at cell scale.
    std::array<int, 4> border{};
    bool HasBorder() const { return border != std::array<int, 4>{}; }
    std::string MetadataFile() const;  // "UI/Frame/Panel.sprite"
};

// A set of icons and the atlas that holds all of them, one cell each, row by row.
struct IconSet {
    std::string file;                   // "VehicleIcon/_VehicleIcon.spriteatlas"
    std::string texture;                // image beside it: "_VehicleIcon.png"
    int cellWidth = 0, cellHeight = 0;  // sprite size in the atlas; the icons are a whole multiple of it
    int columns = 1;
    std::vector<IconEntry> icons;

    std::string TexturePath() const;    // relative to the output folder
    static constexpr int kPadding = 2;  // transparent pixels around every cell
};

// Every icon the game loads, from the tables and the list of heads and interface icons.
class Catalog {
public:
    // False when a listed name has no drawing (`error` names it).
    static bool Build(const Tables& tables, const IconList& list, std::vector<IconSet>& out,
                      std::string& error);
};

}  // namespace IconGen
