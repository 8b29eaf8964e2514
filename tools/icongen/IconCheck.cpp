/*
 * Checks the generated icon pictures and atlases on disk against what the catalog, rebuilt from
 * the config tables and the icon list, says should be there. Each icon set is handled in two
 * passes: first its separate pictures, then its atlas table, the texture that table names and the
 * sprite entries in it. Findings are gathered as text instead of stopping at the first, so one run
 * can report many. The command-line entry prints them and turns them into an exit code.
 */
#include "IconCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Catalog.h"
#include "PngFile.h"

namespace fs = std::filesystem;

namespace IconGen {

// Returns one message per finding; an empty list means the check passed. checkedFiles may be null,
// and it is written only when the run gets to the end.
std::vector<std::string> IconCheck::Problems(const std::string& generatedDir, const std::string& configDir,
                                             const std::string& iconList, size_t* checkedFiles) {
    std::vector<std::string> problems;
    Tables tables;
    IconList list;
    std::vector<IconSet> sets;
    std::string error;
    // The short-circuit keeps this order: the catalog is built only from tables and a list that
    // both loaded. Without it there is nothing to compare with, so a failure here is the sole
    // problem returned.
    if (!Tables::Load(configDir, tables, error) || !IconList::Load(iconList, list, error) ||
        !Catalog::Build(tables, list, sets, error)) {
        problems.push_back(error);
        return problems;
    }
    const fs::path root(generatedDir);
    size_t checked = 0;
    for (const IconSet& set : sets) {
        for (const IconEntry& icon : set.icons) {
            int w = 0, h = 0;
            std::vector<uint8_t> px;
            const fs::path file = root / icon.file;
            // Counted before the file is looked at, so missing files are in the total too.
            ++checked;
            if (!fs::exists(file)) {
                problems.push_back(icon.file + ": missing (icon " + icon.sprite + ")");
            } else if (!PngFile::Read(file.string(), w, h, px, error)) {
                problems.push_back(icon.file + ": does not decode: " + error);
            } else if (w != icon.width || h != icon.height) {
                problems.push_back(icon.file + ": " + std::to_string(w) + "x" + std::to_string(h) +
                                   ", expected " + std::to_string(icon.width) + "x" +
                                   std::to_string(icon.height));
            } else {
                bool visible = false;
                // Looks at the fourth byte of each four-byte pixel, its alpha, and stops at the
                // first that is not zero. One faintly visible pixel is enough to pass.
                for (size_t i = 3; i < px.size() && !visible; i += 4) {
                    visible = px[i] != 0;
                }
                if (!visible) {
                    problems.push_back(icon.file + ": the picture is empty");
                }
            }
        }

        // The atlas table and its texture.
        ++checked;
        std::ifstream in(root / set.file, std::ios::binary);
        if (!in) {
            problems.push_back(set.file + ": missing");
            // Later steps need the table, so a failure here gives up on this set's atlas and goes
            // on to the next set.
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json table;
        try {
            table = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::exception& e) {
            problems.push_back(set.file + ": not well-formed JSON: " + e.what());
            continue;
        }
        // The order matters: indexing a non-object with a key would throw outside the try above,
        // and indexing a missing key would insert a null.
        if (!table.is_object() || !table.contains("texture") || !table["texture"].is_string() ||
            !table.contains("sprites") || !table["sprites"].is_object()) {
            problems.push_back(set.file + ": needs a \"texture\" name and a \"sprites\" object");
            continue;
        }
        const std::string texture = table["texture"].get<std::string>();
        // Tested before the name is joined to a path, since a separator or ".." could lead out of
        // the table's own directory.
        if (texture.empty() || texture.find("..") != std::string::npos ||
            texture.find('/') != std::string::npos) {
            problems.push_back(set.file + ": texture \"" + texture + "\" must be a file beside the table");
            continue;
        }
        int texW = 0, texH = 0;
        std::vector<uint8_t> px;
        ++checked;
        if (!PngFile::Read((root / set.file).parent_path().append(texture).string(), texW, texH, px, error)) {
            problems.push_back(set.file + ": texture " + texture + " does not decode: " + error);
            continue;
        }
        const nlohmann::json& sprites = table["sprites"];
        for (const IconEntry& icon : set.icons) {
            // Must come before the lookup below, because indexing a const object needs a key that
            // exists.
            if (!sprites.contains(icon.sprite)) {
                problems.push_back(set.file + ": no sprite " + icon.sprite);
                continue;
            }
            // A copy, because the bordered branch rewrites it as a plain array.
            nlohmann::json r = sprites[icon.sprite];
            // A bordered icon's entry is {"x", "y", "w", "h", "border"}, its border at cell scale, and
            // its PNG has the full-size border beside it.
            if (icon.HasBorder()) {
                // The shrink from picture to cell. A 512 wide icon in 128 wide cells gives 4, so a
                // border side of 42 becomes 10 by integer division. The minimum of 1 avoids
                // dividing by zero when the icon is narrower than its cell.
                const int factor = std::max(1, icon.width / set.cellWidth);
                nlohmann::json cellBorder = nlohmann::json::array();
                for (int side : icon.border) {
                    cellBorder.push_back(side / factor);
                }
                if (!r.is_object() || !r.contains("border") || r["border"] != cellBorder) {
                    problems.push_back(set.file + ": sprite " + icon.sprite + " needs its border " +
                                       cellBorder.dump());
                    continue;
                }
                // Brings the entry into the [x, y, w, h] form, so both kinds share the checks
                // below. An absent key becomes null and fails the integer test.
                r = {r.value("x", nlohmann::json()), r.value("y", nlohmann::json()),
                     r.value("w", nlohmann::json()), r.value("h", nlohmann::json())};
                ++checked;
                std::ifstream meta(root / icon.MetadataFile(), std::ios::binary);
                std::stringstream metaText;
                metaText << meta.rdbuf();
                // With exceptions off, a missing, empty or malformed file yields a discarded
                // value, which the next test reports. The sprite's rectangle is still checked
                // afterwards.
                const nlohmann::json m = nlohmann::json::parse(metaText.str(), nullptr, false);
                if (!meta || m.is_discarded() || !m.is_object() || !m.contains("border") ||
                    m["border"] != nlohmann::json(icon.border)) {
                    problems.push_back(icon.MetadataFile() + ": missing or without the border " +
                                       nlohmann::json(icon.border).dump());
                }
            }
            bool numeric = r.is_array() && r.size() == 4;
            for (size_t i = 0; numeric && i < 4; ++i) {
                numeric = r[i].is_number_integer();
            }
            if (!numeric) {
                problems.push_back(set.file + ": sprite " + icon.sprite + " must be [x, y, width, height]");
                continue;
            }
            const int x = r[0].get<int>(), y = r[1].get<int>(), w = r[2].get<int>(), h = r[3].get<int>();
            if (w != set.cellWidth || h != set.cellHeight) {
                problems.push_back(set.file + ": sprite " + icon.sprite + " is " + std::to_string(w) + "x" +
                                   std::to_string(h) + ", expected " + std::to_string(set.cellWidth) + "x" +
                                   std::to_string(set.cellHeight));
            } else if (x < 0 || y < 0 || x + w > texW || y + h > texH) {
                // Touching the edge is allowed: in a 256 wide texture a 64 wide cell fits at x 192
                // but not at 193.
                problems.push_back(set.file + ": sprite " + icon.sprite + " lies outside the " +
                                   std::to_string(texW) + "x" + std::to_string(texH) + " texture");
            }
        }
    }
    if (checkedFiles) {
        *checkedFiles = checked;
    }
    return problems;
}

// Returns 1 with the messages on stderr, or 0 with a summary on stdout. A failed load counts as
// one problem, so the file total is printed only after a complete pass.
int IconCheck::Run(const std::string& generatedDir, const std::string& configDir,
                   const std::string& iconList) {
    size_t checked = 0;
    const std::vector<std::string> problems = Problems(generatedDir, configDir, iconList, &checked);
    for (const std::string& p : problems) {
        std::fprintf(stderr, "icongen --check: %s\n", p.c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "icongen --check: %zu problem(s)\n", problems.size());
        return 1;
    }
    std::printf("icongen --check: %zu files correct in %s\n", checked, generatedDir.c_str());
    return 0;
}

}  // namespace IconGen
