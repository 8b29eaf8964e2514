#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/music/import/ImportedMusicLibrary.h"

namespace TempoDrive {

// Imports one audio file into the library: content hash, decode, beat tracking, loudness, beat map,
// tags and cover, re-encoded audio. A file whose content is already in the library is left alone. A bad
// file adds nothing and is reported with its reason; nothing is written outside the library's folder.
// Runs on any one thread (the game uses a worker); the library object must not be used elsewhere meanwhile.
class MusicImporter {
public:
    enum class Status { Imported, AlreadyThere, Failed };
    struct Outcome {
        Status status = Status::Failed;
        std::string file;
        ImportedMusicLibrary::Entry entry;  // set unless Failed
        std::string reason;                 // set when Failed
    };
    // Progress of one file, 0..1.
    using Progress = std::function<void(float)>;

    explicit MusicImporter(ImportedMusicLibrary& library) : m_library(library) {}

    Outcome Import(const std::string& path, const Progress& progress = {});

    // The audio files a command-line argument names: the file itself, or the files with an audio
    // extension under a folder (recursively, sorted). Symbolic links to folders are not followed.
    static std::vector<std::string> ListAudioFiles(const std::string& fileOrFolder);
    static bool HasAudioExtension(const std::string& path);
    // "MY-" and the first 16 hex digits of the file's MD5; empty when the file cannot be read.
    static std::string IdForFile(const std::string& path);

private:
    ImportedMusicLibrary& m_library;
};

}  // namespace TempoDrive
