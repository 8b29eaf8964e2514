/*
 * Describes the icon sets as data: file names, sizes, atlas cells, columns and, for each icon, a
 * callable that draws it. Build runs none of these callables; they wait in the entries until
 * someone passes them a Canvas. For that reason they capture rows, names and tables by value
 * instead of referring to Build's arguments. The screen sets come last, as their grouping looks at
 * the set at the end of the output.
 */
#include "Catalog.h"

#include <algorithm>

#include "HeadArt.h"
#include "HudArt.h"
#include "ScreenArt.h"
#include "SprayArt.h"
#include "TyreArt.h"
#include "UiArt.h"
#include "VehicleArt.h"

namespace IconGen {

// Swaps the text after the last dot: "UI/Frame/Panel.png" becomes "UI/Frame/Panel.sprite". A name
// without a dot just gets the ending appended.
std::string IconEntry::MetadataFile() const {
    const size_t dot = file.rfind('.');
    return (dot == std::string::npos ? file : file.substr(0, dot)) + ".sprite";
}

// Puts the image into the atlas file's folder: "Tyre/_Tyre.spriteatlas" with "_Tyre.png" gives
// "Tyre/_Tyre.png".
std::string IconSet::TexturePath() const {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? texture : file.substr(0, slash + 1) + texture;
}

bool Catalog::Build(const Tables& tables, const IconList& list, std::vector<IconSet>& out,
                    std::string& error) {
    // After a failure out still holds the sets finished before the error, so callers have to go by
    // the return value.
    out.clear();

    // Side views, 2:1; the garage list shows them at half size.
    IconSet vehicles{"VehicleIcon/_VehicleIcon.spriteatlas",
                     "_VehicleIcon.png",
                     VehicleArt::kWidth / 2,
                     VehicleArt::kHeight / 2,
                     6,
                     {}};
    for (const VehicleRow& row : tables.vehicles) {
        const std::string name = "VehicleIcon" + std::to_string(row.id);
        vehicles.icons.push_back(
            {"VehicleIcon/" + name + ".png", name, VehicleArt::kWidth, VehicleArt::kHeight,
             [row, paints = tables.paints](Canvas& c) { VehicleArt::Draw(c, row, paints); }});
    }
    out.push_back(std::move(vehicles));

    // The 6 is the largest number of columns; the loop at the end lowers it for sets with fewer
    // icons.
    IconSet sprays{"Spray/_Sprays.spriteatlas", "_Sprays.png", SprayArt::kSize, SprayArt::kSize, 6, {}};
    for (const PaintRow& row : tables.paints) {
        const std::string name = "Spray" + std::to_string(row.id);
        sprays.icons.push_back({"Spray/" + name + ".png", name, SprayArt::kSize, SprayArt::kSize,
                                [row](Canvas& c) { SprayArt::Draw(c, row); }});
    }
    out.push_back(std::move(sprays));

    IconSet tyres{"Tyre/_Tyre.spriteatlas", "_Tyre.png", TyreArt::kSize, TyreArt::kSize, 4, {}};
    for (const TyreRow& row : tables.tyres) {
        const std::string name = "Tyre" + std::to_string(row.id);
        tyres.icons.push_back({"Tyre/" + name + ".png", name, TyreArt::kSize, TyreArt::kSize,
                               [id = row.id](Canvas& c) { TyreArt::Draw(c, id); }});
    }
    out.push_back(std::move(tyres));

    IconSet heads{"Head/_PlayerHead.spriteatlas", "_PlayerHead.png", HeadArt::kSize, HeadArt::kSize, 4, {}};
    // The face follows from the position in the list, and the name serves only for the file and
    // the sprite. Reordering the list therefore gives the names other faces.
    for (size_t i = 0; i < list.heads.size(); ++i) {
        const std::string& name = list.heads[i];
        heads.icons.push_back({"Head/" + name + ".png", name, HeadArt::kSize, HeadArt::kSize,
                               [i](Canvas& c) { HeadArt::Draw(c, static_cast<int>(i)); }});
    }
    out.push_back(std::move(heads));

    IconSet ui{"UI/Icon/_Icons.spriteatlas", "_Icons.png", UiArt::kSize, UiArt::kSize, 8, {}};
    for (const std::string& name : list.ui) {
        // Checked while building, so that an unknown name is reported before any drawing starts.
        if (!UiArt::Has(name)) {
            error = "no drawing for the interface icon \"" + name + "\"";
            return false;
        }
        ui.icons.push_back({"UI/Icon/" + name + ".png", name, UiArt::kSize, UiArt::kSize,
                            [name](Canvas& c) { UiArt::Draw(c, name); }});
    }
    out.push_back(std::move(ui));

    IconSet hud{"UI/HUD/_Hud.spriteatlas", "_Hud.png", HudArt::kSize / 2, HudArt::kSize / 2, 4, {}};
    for (const std::string& name : HudArt::Names())
        hud.icons.push_back({"UI/HUD/" + name + ".png", name, HudArt::kSize, HudArt::kSize,
                             [name](Canvas& c) { HudArt::Draw(c, name); }});
    out.push_back(std::move(hud));

    // One atlas per screen folder, its cells half the pieces' size.
    for (const ScreenArt::Piece& piece : ScreenArt::Pieces()) {
        // Starts a new set when the last set's file is not in this piece's folder, so pieces of
        // one folder must follow one another in Pieces(). The added slash keeps "UI/Frame" from
        // matching a folder whose name merely begins like that.
        if (out.back().file.rfind(piece.folder + "/", 0) != 0) {
            const std::string screen = piece.folder.substr(piece.folder.rfind('/') + 1);
            out.push_back(IconSet{piece.folder + "/_" + screen + ".spriteatlas",
                                  "_" + screen + ".png",
                                  piece.width / 2,
                                  piece.height / 2,
                                  4,
                                  {}});
        } else if (piece.width != out.back().cellWidth * 2 || piece.height != out.back().cellHeight * 2) {
            // An atlas has one cell size, set by the folder's first piece. A cell 64 wide accepts
            // only pieces exactly 128 wide.
            error = "the screen art \"" + piece.name + "\" differs in size from its folder's other pieces";
            return false;
        }
        out.back().icons.push_back({piece.folder + "/" + piece.name + ".png", piece.name, piece.width,
                                    piece.height, [tables, draw = piece.draw](Canvas& c) { draw(c, tables); },
                                    piece.border});
    }

    for (IconSet& a : out) {
        // Three icons in a set of up to six columns get three, leaving no empty cells in the row.
        // An empty set keeps one column instead of zero.
        a.columns = std::max(1, std::min(a.columns, static_cast<int>(a.icons.size())));
    }
    return true;
}

}  // namespace IconGen
