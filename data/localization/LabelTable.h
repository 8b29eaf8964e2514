#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/localization/LanguageType.h"

namespace TempoDrive {

// The game's own interface labels (tab titles, captions, headings, units) by dotted key, in every language.
// Read from every "Localization/Labels/<area>.json" under the asset roots, each of the form
//   {"labels": {"home.tab.songs": {"ZH": "歌曲", "TC": "歌曲", "EN": "SONGS"}}}
// A file name present under several roots is read from the first root that has it (as any address).
// A key defined by two files keeps the first file's text (files in name order) and the clash is logged; an
// entry that lacks a language or whose texts are not strings is logged with its file and left out.
class LabelTable {
public:
    static constexpr const char* kFolder = "Localization/Labels";

    struct Entry {
        std::string ZH;
        std::string TC;
        std::string EN;
        std::string file;  // where it was defined, for messages
        const std::string& Text(LanguageType language) const;
    };

    // Reads the folder under the current asset roots; what it found replaces what was held.
    void Load();
    // Reads one file's text (fileName is what messages call it); errors are appended, good entries kept.
    void Parse(const std::string& fileName, const std::string& text, std::vector<std::string>& errors);

    // Null when the key has no entry.
    const Entry* Find(const std::string& key) const;
    const std::map<std::string, Entry>& entries() const { return m_entries; }

    // Label keys hold a dot; the 51 table keys never do.
    static bool IsLabelKey(const std::string& key) { return key.find('.') != std::string::npos; }

private:
    std::map<std::string, Entry> m_entries;
};

}  // namespace TempoDrive
