/*
 * Keeps the list of imported songs in memory and mirrors it to one JSON file under the root. Load
 * fills the list and has to succeed before Put will write, because Put rewrites the whole file
 * from memory. The path helpers derive a song's three files from its id alone, and IsComplete uses
 * them to compare the list with what is on disk. WriteFileAtomically does the writing for Put and
 * can be used for other files too.
 */
#include "data/music/import/ImportedMusicLibrary.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace TempoDrive {

namespace fs = std::filesystem;

ImportedMusicLibrary::ImportedMusicLibrary(std::string root) : m_root(std::move(root)) {}

std::string ImportedMusicLibrary::RootFor(const std::string& dataFolder) {
    return (fs::path(dataFolder) / kFolder).string();
}

bool ImportedMusicLibrary::IsImportedId(const std::string& id) {
    // 19 is the prefix of 3 plus 16 digits. Upper-case digits are refused, so one hash has one
    // spelling. Ids become file names, and an accepted one holds no separator or dot.
    if (id.size() != 19 || id.compare(0, 3, "MY-") != 0)
        return false;
    for (size_t i = 3; i < id.size(); ++i)
        if (!((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f')))
            return false;
    return true;
}

std::string ImportedMusicLibrary::AudioPath(const std::string& id) const {
    return m_root + "/" + kRegionFolder + "/" + id + ".mp3";
}

std::string ImportedMusicLibrary::BeatMapPath(const std::string& id) const {
    return m_root + "/" + BeatMapAddress(id);
}

std::string ImportedMusicLibrary::CoverPath(const std::string& id) const {
    return m_root + "/MusicIcon/" + id + ".png";
}

std::string ImportedMusicLibrary::BeatMapAddress(const std::string& id) {
    return "MusicJson/" + id + ".json";
}

bool ImportedMusicLibrary::Load(std::string& error) {
    m_entries.clear();
    // Cleared before reading, so a reload that fails also blocks Put, not just a failed first
    // load.
    m_loaded = false;
    const fs::path file = fs::path(m_root) / kFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        m_loaded = true;
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error comes back as a discarded value, which the
    // check below turns into an error message.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object() || !doc.contains("songs") || !doc["songs"].is_array()) {
        error = file.string() + " 不是有效的导入歌曲列表";
        return false;
    }
    for (const auto& item : doc["songs"]) {
        if (!item.is_object())
            continue;
        Entry e;
        e.id = item.value("id", std::string());
        if (!IsImportedId(e.id))
            continue;
        e.name = item.value("name", e.id);
        e.artist = item.value("artist", std::string());
        e.source = item.value("source", std::string());
        e.level = std::clamp(item.value("level", 0), 0, 2);
        e.bpm = item.value("bpm", 0.0);
        e.gainDb = item.value("gainDb", 0.0);
        e.seconds = item.value("seconds", 0.0);
        e.beats = item.value("beats", 0);
        // The first of two entries with the same id wins, which keeps ids unique in the list.
        if (!Find(e.id))
            m_entries.push_back(std::move(e));
    }
    m_loaded = true;
    return true;
}

// The pointer refers into m_entries, so it must not be kept across a Load or Put. Null means the
// id is not listed.
const ImportedMusicLibrary::Entry* ImportedMusicLibrary::Find(const std::string& id) const {
    for (const Entry& e : m_entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

bool ImportedMusicLibrary::IsComplete(const std::string& id) const {
    std::error_code ec;
    return Find(id) && fs::is_regular_file(AudioPath(id), ec) && fs::is_regular_file(BeatMapPath(id), ec) &&
           fs::is_regular_file(CoverPath(id), ec);
}

bool ImportedMusicLibrary::Put(const Entry& entry, std::string& error) {
    if (!m_loaded) {
        error = "导入歌曲列表未能读取,不会覆盖它";
        return false;
    }
    // Changes go into a copy that replaces m_entries after the file is written. If the write
    // fails, memory still matches the old file.
    std::vector<Entry> next = m_entries;
    bool replaced = false;
    for (Entry& e : next)
        if (e.id == entry.id) {
            e = entry;
            replaced = true;
        }
    if (!replaced)
        next.push_back(entry);
    nlohmann::json songs = nlohmann::json::array();
    for (const Entry& e : next)
        songs.push_back({{"id", e.id},
                         {"name", e.name},
                         {"artist", e.artist},
                         {"source", e.source},
                         {"level", e.level},
                         {"bpm", e.bpm},
                         {"gainDb", e.gainDb},
                         {"seconds", e.seconds},
                         {"beats", e.beats}});
    const nlohmann::json doc = {{"songs", songs}};
    if (!WriteFileAtomically((fs::path(m_root) / kFileName).string(), doc.dump(2) + "\n", error))
        return false;
    m_entries = std::move(next);
    return true;
}

bool ImportedMusicLibrary::WriteFileAtomically(const std::string& path, const std::string& bytes,
                                               std::string& error) {
    std::error_code ec;
    // The result is not looked at here: if the folder is still missing, opening the temporary file
    // fails and is reported below.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Staying in the target's folder keeps the rename on one file system, so readers see the old
    // file or the new one, not half of it.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            // Closed before the removal because Windows does not delete a file that is open. On
            // success the end of this block closes it before the rename.
            out.close();
            fs::remove(temp, ec);
            error = "无法写入 " + path;
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = "无法写入 " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace TempoDrive
