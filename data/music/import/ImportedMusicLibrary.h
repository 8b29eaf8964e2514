#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TempoDrive {

// The player's imported songs, kept in the data folder under "Imported/" (an asset root of the game):
//   ImportedMusic.json        the entries below, in import order
//   GLOBAL/{id}.mp3           the song, loudness-matched, re-encoded
//   MusicJson/{id}.json       its beat map
//   MusicIcon/{id}.png        its 256 x 256 cover
// Ids come from the content of the imported file ("MY-" and 16 hex digits), never from its name. Every
// file is written to a temporary name and renamed into place; the entry is written last, so an entry
// always has its files. Not thread-safe: one writer at a time.
class ImportedMusicLibrary {
public:
    struct Entry {
        std::string id;
        std::string name;
        std::string artist;
        std::string source;  // file name it was imported from (shown only)
        int level = 0;
        double bpm = 0.0;
        double gainDb = 0.0;
        double seconds = 0.0;
        int beats = 0;
    };

    static constexpr const char* kFolder = "Imported";
    static constexpr const char* kFileName = "ImportedMusic.json";
    static constexpr const char* kRegionFolder = "GLOBAL";

    // root: the "Imported" folder of a data folder.
    explicit ImportedMusicLibrary(std::string root);
    static std::string RootFor(const std::string& dataFolder);

    // Reads the entries; a missing file is an empty library. False with the reason when the file is
    // unreadable (the entries stay empty and nothing is overwritten until Load succeeds).
    bool Load(std::string& error);
    const std::vector<Entry>& entries() const { return m_entries; }
    const Entry* Find(const std::string& id) const;
    // True when the entry and all its files are present.
    bool IsComplete(const std::string& id) const;
    // Adds or replaces the entry and writes the file.
    bool Put(const Entry& entry, std::string& error);

    const std::string& root() const { return m_root; }
    std::string AudioPath(const std::string& id) const;
    std::string BeatMapPath(const std::string& id) const;
    std::string CoverPath(const std::string& id) const;
    static std::string BeatMapAddress(const std::string& id);

    static bool IsImportedId(const std::string& id);
    // Whole-file write through a temporary name in the same folder and a rename.
    static bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

private:
    std::string m_root;
    std::vector<Entry> m_entries;
    bool m_loaded = false;
};

}  // namespace TempoDrive
