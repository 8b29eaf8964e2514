#pragma once

#include <string>
#include <vector>

#include "Catalog.h"

namespace IconGen {

// Draws every icon of the catalogue into the output folder: one PNG per icon and per set an atlas
// (texture PNG and ".spriteatlas" table). Files a previous run wrote that are no longer in the
// catalogue are removed (the run's file list is kept in .icongen-manifest).
class IconGenerator {
public:
    // The vehicles' design data for the game's 3D models, under the output folder.
    static constexpr const char* kDesignFile = "VehicleDesign/VehicleDesign.json";
    struct Options {
        std::string configDir;  // the game's Config folder with the tables
        std::string iconList;   // icons.json
        std::string outDir;
        int jobs = 0;  // threads; 0: the machine's cores, at most 16
    };

    // Exit status: 0 when everything was written, 1 (with the reason on stderr) otherwise.
    static int Run(const Options& options);
    // Draws and writes one set; false with the reason in `error`.
    static bool WriteSet(const IconSet& set, const std::string& outDir, int jobs,
                         std::vector<std::string>& written, std::string& error);
    // The atlas table: {"texture": ..., "sprites": {"name": [x, y, w, h], ...}}, cells laid out row by row.
    static std::string AtlasTable(const IconSet& set);
    static void CellOrigin(const IconSet& set, size_t index, int& x, int& y);
    static void TextureSize(const IconSet& set, int& width, int& height);
};

}  // namespace IconGen
