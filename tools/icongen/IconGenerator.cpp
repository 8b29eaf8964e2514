/*
 * Turns the config tables and the icon list into icon sets, draws the sets to PNG files and packs
 * them into atlases. Run starts a thread per set, and WriteSet then shares the set's icons among
 * its own workers, which draw an icon, save it and copy a reduced version into the atlas texture.
 * CellOrigin places the pixels and also fills the atlas table, so the two must keep using the same
 * layout. Removing stale files and replacing the manifest come last, after the sets and the design
 * data have been written.
 */
#include "IconGenerator.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "PngFile.h"
#include "VehicleArt.h"

namespace fs = std::filesystem;

namespace IconGen {

namespace {

const char* kManifest = ".icongen-manifest";

// Writes to a ".part" file beside the target and renames it over the target, so a failed write
// leaves the earlier file in place. The inner block closes the stream before the rename, which
// flushes the text to disk first.
bool WriteText(const fs::path& path, const std::string& text) {
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << text;
        if (!out) {
            return false;
        }
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    return !ec;
}

}  // namespace

// Cells fill a row before the next one starts, and padding surrounds a cell on its four sides, so
// neighbours are two paddings apart. With 4 columns, 64-pixel cells and a padding of 2, say, index
// 5 is column 1 of row 1 and x is 1 * 68 + 2 = 70.
void IconGenerator::CellOrigin(const IconSet& set, size_t index, int& x, int& y) {
    const int col = static_cast<int>(index) % set.columns, row = static_cast<int>(index) / set.columns;
    x = col * (set.cellWidth + 2 * IconSet::kPadding) + IconSet::kPadding;
    y = row * (set.cellHeight + 2 * IconSet::kPadding) + IconSet::kPadding;
}

// Rows are rounded up: 9 icons in 4 columns give (9 + 3) / 4 = 3 rows. An empty set counts as one
// icon, so the texture still has a row of cells.
void IconGenerator::TextureSize(const IconSet& set, int& width, int& height) {
    const int count = std::max<int>(1, static_cast<int>(set.icons.size()));
    const int rows = (count + set.columns - 1) / set.columns;
    width = set.columns * (set.cellWidth + 2 * IconSet::kPadding);
    height = rows * (set.cellHeight + 2 * IconSet::kPadding);
}

std::string IconGenerator::AtlasTable(const IconSet& set) {
    // The ordered JSON type keeps the sprites in the set's order instead of sorting them by name.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (size_t i = 0; i < set.icons.size(); ++i) {
        int x, y;
        CellOrigin(set, i, x, y);
        const IconEntry& icon = set.icons[i];
        if (!icon.HasBorder()) {
            sprites[icon.sprite] = {x, y, set.cellWidth, set.cellHeight};
            continue;
        }
        // Borders are given in pixels of the full-size icon, while the atlas holds the reduced
        // cell, so they shrink by the same factor. A 256-pixel icon in a 64-pixel cell has factor
        // 4, and a border of 12 becomes 3. The lower limit of 1 avoids dividing by zero when the
        // icon is narrower than the cell.
        const int factor = std::max(1, icon.width / set.cellWidth);
        nlohmann::ordered_json border = nlohmann::ordered_json::array();
        for (int side : icon.border) {
            border.push_back(side / factor);
        }
        sprites[icon.sprite] = {
            {"x", x}, {"y", y}, {"w", set.cellWidth}, {"h", set.cellHeight}, {"border", border}};
    }
    nlohmann::ordered_json table = {{"texture", set.texture}, {"sprites", sprites}};
    return table.dump(2) + "\n";
}

// On success `written` receives the names in a fixed order: icons with their metadata, then the
// texture, then the table. After a failure it may hold part of them.
bool IconGenerator::WriteSet(const IconSet& set, const std::string& outDir, int jobs,
                             std::vector<std::string>& written, std::string& error) {
    const fs::path root(outDir);
    std::error_code ec;
    fs::create_directories((root / set.file).parent_path(), ec);
    if (ec) {
        error = (root / set.file).parent_path().string() + ": " + ec.message();
        return false;
    }
    int texW, texH;
    TextureSize(set, texW, texH);
    // Zeroed RGBA, so padding and unused cells stay fully transparent.
    std::vector<uint8_t> texture(static_cast<size_t>(texW) * texH * 4, 0);

    // Shared counter from which the workers take the next undrawn icon, so a slow icon does not
    // hold up the rest.
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::string firstError;
    auto worker = [&] {
        for (size_t i = next++; i < set.icons.size(); i = next++) {
            const IconEntry& icon = set.icons[i];
            Canvas canvas(icon.width, icon.height);
            icon.draw(canvas);
            const fs::path file = root / icon.file;
            if (!PngFile::Write(file.string(), icon.width, icon.height, canvas.ToRgba8())) {
                // Several workers may fail at once; the lock lets one message through, and the
                // others carry on with their next icon.
                std::lock_guard<std::mutex> g(lock);
                if (firstError.empty()) {
                    firstError = file.string() + ": cannot be written";
                }
                continue;
            }
            const Canvas cell = canvas.Downscaled(icon.width / set.cellWidth);
            const std::vector<uint8_t> px = cell.ToRgba8();
            int ox, oy;
            CellOrigin(set, i, ox, oy);
            // Each cell is written by one thread only.
            for (int row = 0; row < set.cellHeight && row < cell.height(); ++row) {
                // Rows and columns are cut to the cell size, so a larger image cannot run into the
                // padding or the next cell. Offsets count pixels first and are then multiplied by
                // 4 for the RGBA bytes.
                std::copy_n(px.begin() + static_cast<ptrdiff_t>(row) * cell.width() * 4,
                            std::min(cell.width(), set.cellWidth) * 4,
                            texture.begin() + (static_cast<ptrdiff_t>(oy + row) * texW + ox) * 4);
            }
        }
    };
    // The calling thread works too, so one thread fewer is started. With an empty set the limit is
    // 1 and the worker returns at once.
    const int threads = std::max(1, std::min<int>(jobs, static_cast<int>(set.icons.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& t : pool) {
        t.join();
    }
    // Read without the lock because the workers have been joined.
    if (!firstError.empty()) {
        error = firstError;
        return false;
    }
    // Done after the joins on one thread, so the list follows the set's order however the drawing
    // was scheduled.
    for (const IconEntry& icon : set.icons) {
        written.push_back(icon.file);
        if (!icon.HasBorder()) {
            continue;
        }
        // The metadata file describes the full-size PNG, so its border is not divided as in the
        // atlas table.
        const nlohmann::json metadata = {{"border", icon.border}};
        if (!WriteText(root / icon.MetadataFile(), metadata.dump() + "\n")) {
            error = (root / icon.MetadataFile()).string() + ": cannot be written";
            return false;
        }
        written.push_back(icon.MetadataFile());
    }
    const fs::path texturePath = root / set.TexturePath();
    if (!PngFile::Write(texturePath.string(), texW, texH, texture)) {
        error = texturePath.string() + ": cannot be written";
        return false;
    }
    written.push_back(set.TexturePath());
    if (!WriteText(root / set.file, AtlasTable(set))) {
        error = (root / set.file).string() + ": cannot be written";
        return false;
    }
    written.push_back(set.file);
    return true;
}

int IconGenerator::Run(const Options& options) {
    Tables tables;
    IconList list;
    std::vector<IconSet> sets;
    std::string error;
    // The steps stop at the first failure, before anything is written to the output folder.
    if (!Tables::Load(options.configDir, tables, error) || !IconList::Load(options.iconList, list, error) ||
        !Catalog::Build(tables, list, sets, error)) {
        std::fprintf(stderr, "icongen: %s\n", error.c_str());
        return 1;
    }
    int jobs = options.jobs;
    if (jobs <= 0) {
        // hardware_concurrency may return 0 when the count is unknown, which is raised to 1.
        jobs = static_cast<int>(std::min(16u, std::max(1u, std::thread::hardware_concurrency())));
    }
    const fs::path root(options.outDir);
    std::error_code ec;
    fs::create_directories(root, ec);

    std::set<std::string> previous;
    {
        // On a first run there is no manifest; the stream then yields no lines and nothing is
        // removed later.
        std::ifstream in(root / kManifest);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                previous.insert(line);
            }
        }
    }
    // The sets are drawn side by side: the big atlases' PNG encoding then overlaps other drawing.
    std::vector<std::vector<std::string>> writtenBySet(sets.size());
    std::vector<std::string> errors(sets.size());
    // Chars rather than bools: vector<bool> packs its elements into shared bits, which the set
    // threads could not write side by side without a data race.
    std::vector<char> ok(sets.size(), 0);
    {
        std::vector<std::thread> runs;
        for (size_t i = 0; i < sets.size(); ++i) {
            // `jobs` limits the threads within a set, not the total over the sets.
            runs.emplace_back(
                [&, i] { ok[i] = WriteSet(sets[i], options.outDir, jobs, writtenBySet[i], errors[i]); });
        }
        for (auto& t : runs) {
            t.join();
        }
    }
    std::vector<std::string> written;
    for (size_t i = 0; i < sets.size(); ++i) {
        // Leaving here keeps the old manifest and the files it names.
        if (!ok[i]) {
            std::fprintf(stderr, "icongen: %s\n", errors[i].c_str());
            return 1;
        }
        written.insert(written.end(), writtenBySet[i].begin(), writtenBySet[i].end());
    }
    // The 3D vehicles' design data, from the same shapes as the icons.
    {
        nlohmann::ordered_json design = {{"vehicles", nlohmann::ordered_json::array()},
                                         {"tyres", nlohmann::ordered_json::array()}};
        for (const VehicleRow& v : tables.vehicles) {
            design["vehicles"].push_back(VehicleArt::Design(v, tables.paints));
        }
        for (const TyreRow& t : tables.tyres) {
            nlohmann::ordered_json tyre = {{"id", t.id}};
            // The id is put in first so that it leads the object; the design's fields are merged
            // in after it.
            tyre.update(VehicleArt::TyreDesign(t.id));
            design["tyres"].push_back(tyre);
        }
        fs::create_directories(root / fs::path(kDesignFile).parent_path(), ec);
        if (!WriteText(root / kDesignFile, design.dump() + "\n")) {
            std::fprintf(stderr, "icongen: %s: cannot be written\n", (root / kDesignFile).string().c_str());
            return 1;
        }
        written.push_back(kDesignFile);
    }
    const std::set<std::string> current(written.begin(), written.end());
    for (const std::string& old : previous) {
        // Only plain relative names from our own list are ever removed.
        if (!current.count(old) && old.find("..") == std::string::npos && !fs::path(old).is_absolute()) {
            // The error code overload does not throw, so a file that is already gone or cannot be
            // removed does not stop the run.
            fs::remove(root / old, ec);
        }
    }
    std::string manifest;
    for (const std::string& f : written) {
        manifest += f + "\n";
    }
    // Replaced last, one name per line as the next run reads it.
    if (!WriteText(root / kManifest, manifest)) {
        std::fprintf(stderr, "icongen: %s: cannot be written\n", (root / kManifest).string().c_str());
        return 1;
    }
    std::printf("icongen: %zu files in %s\n", written.size(), options.outDir.c_str());
    return 0;
}

}  // namespace IconGen
