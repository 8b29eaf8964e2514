#pragma once

#include <string>
#include <vector>

#include "Color.h"

namespace IconGen {

struct VehicleRow {
    int id = 0;
    std::string name;
    int vehicleType = 0;  // 0 car, 1 motorbike
};

struct PaintRow {
    int id = 0;
    Color color;
};

struct TyreRow {
    int id = 0;
};

// The rows of the game's vehicle, paint and tyre tables that the icons are drawn from.
struct Tables {
    std::vector<VehicleRow> vehicles;
    std::vector<PaintRow> paints;
    std::vector<TyreRow> tyres;

    // Reads VehicleTable.json, VehicleSkinTable.json and TyreSkinTable.json in `configDir`. False with
    // the first problem (file, row and field) in `error`.
    static bool Load(const std::string& configDir, Tables& out, std::string& error);
};

// The names of the icon sets that do not come from the tables: avatar heads and interface icons.
struct IconList {
    std::vector<std::string> heads;
    std::vector<std::string> ui;

    static bool Load(const std::string& path, IconList& out, std::string& error);
};

}  // namespace IconGen
