/*
 * Reads the vehicle, paint and tyre tables and the list of icon names from JSON, checking each
 * entry before it is stored. ReadJson() parses a file, Rows() enforces the id rules shared by the
 * three tables, and a callback per table checks and stores the remaining fields. Loading stops at
 * the first problem and returns false, with the file and usually the row or key in the error.
 */
#include "Tables.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace IconGen {

namespace {

// Parse exceptions end here and become an error text, so callers only test the result.
bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        error = path + ": not well-formed JSON: " + e.what();
        return false;
    }
    return true;
}

// The rows of a table: a JSON array of objects, each with a unique integer "id".
bool Rows(const std::string& path, const nlohmann::json& table, std::string& error,
          const std::function<bool(const nlohmann::json&, int, std::string&)>& row) {
    if (!table.is_array()) {
        error = path + ": the table is not a JSON array";
        return false;
    }
    std::set<int> seen;
    for (size_t i = 0; i < table.size(); ++i) {
        const nlohmann::json& r = table[i];
        // Rows are counted from 1 in messages: table[0] is "row 1".
        const std::string where = path + ": row " + std::to_string(i + 1);
        // The order of the tests matters: r is const, and operator[] on a const object requires
        // the key to exist.
        if (!r.is_object() || !r.contains("id") || !r["id"].is_number_integer()) {
            error = where + ": \"id\" must be an integer";
            return false;
        }
        // Read as long long so that the range is checked before the value is narrowed to int.
        const long long id = r["id"].get<long long>();
        if (id < 0 || id > 9999) {
            error = where + ": \"id\" " + std::to_string(id) + " is outside 0..9999";
            return false;
        }
        // insert() reports false in .second when the id is already in the set.
        if (!seen.insert(static_cast<int>(id)).second) {
            error = where + ": \"id\" " + std::to_string(id) + " appears twice";
            return false;
        }
        std::string why;
        // The callback gives only the reason; file and row are put in front here, as in "row 3:
        // "name" must be a string".
        if (!row(r, static_cast<int>(id), why)) {
            error = where + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

// Clears out first, and rows are appended as they pass. After a failure it can hold the rows
// accepted so far, so use it only when true is returned.
bool Tables::Load(const std::string& configDir, Tables& out, std::string& error) {
    out = Tables{};
    nlohmann::json vehicles, paints, tyres;
    const std::string vehiclePath = configDir + "/VehicleTable.json";
    const std::string paintPath = configDir + "/VehicleSkinTable.json";
    const std::string tyrePath = configDir + "/TyreSkinTable.json";
    // All three files must parse before any row is checked.
    if (!ReadJson(vehiclePath, vehicles, error) || !ReadJson(paintPath, paints, error) ||
        !ReadJson(tyrePath, tyres, error)) {
        return false;
    }
    // The && chain checks vehicles, then paints, then tyres, and skips the rest after a failure,
    // so error keeps the first message.
    const bool ok =
        Rows(vehiclePath, vehicles, error,
             [&](const nlohmann::json& r, int id, std::string& why) {
                 if (!r.contains("name") || !r["name"].is_string()) {
                     why = "\"name\" must be a string";
                     return false;
                 }
                 if (!r.contains("vehicleType") || !r["vehicleType"].is_number_integer() ||
                     (r["vehicleType"].get<int>() != 0 && r["vehicleType"].get<int>() != 1)) {
                     why = "\"vehicleType\" must be 0 (car) or 1 (motorbike)";
                     return false;
                 }
                 out.vehicles.push_back({id, r["name"].get<std::string>(), r["vehicleType"].get<int>()});
                 return true;
             }) &&
        Rows(paintPath, paints, error,
             [&](const nlohmann::json& r, int id, std::string& why) {
                 Color c;
                 if (!r.contains("htmlColor") || !r["htmlColor"].is_string() ||
                     !Color::Parse(r["htmlColor"].get<std::string>(), c)) {
                     why = "\"htmlColor\" must be a colour written #RRGGBB";
                     return false;
                 }
                 out.paints.push_back({id, c});
                 return true;
             }) &&
        Rows(tyrePath, tyres, error, [&](const nlohmann::json&, int id, std::string&) {
            out.tyres.push_back({id});
            return true;
        });
    return ok;
}

// Like Tables::Load(), this resets out and may leave it partly filled on failure.
bool IconList::Load(const std::string& path, IconList& out, std::string& error) {
    out = IconList{};
    nlohmann::json j;
    if (!ReadJson(path, j, error)) {
        return false;
    }
    for (const char* key : {"heads", "ui"}) {
        if (!j.is_object() || !j.contains(key) || !j[key].is_array()) {
            error = path + ": \"" + key + "\" must be an array of names";
            return false;
        }
        // A fresh set for each key: a name may occur in both lists, but not twice in one.
        std::set<std::string> seen;
        for (const auto& name : j[key]) {
            // is_string() must come first because get<std::string>() throws on other types, and
            // nothing here catches it. The empty name needs its own test: find_first_not_of()
            // returns npos for it, which would pass as valid.
            if (!name.is_string() || name.get<std::string>().empty() ||
                name.get<std::string>().find_first_not_of(
                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos) {
                error = path + ": \"" + key + "\" holds a name that is not letters, digits and _";
                return false;
            }
            if (!seen.insert(name.get<std::string>()).second) {
                error = path + ": \"" + key + "\" names " + name.get<std::string>() + " twice";
                return false;
            }
            (std::string(key) == "heads" ? out.heads : out.ui).push_back(name.get<std::string>());
        }
    }
    return true;
}

}  // namespace IconGen
