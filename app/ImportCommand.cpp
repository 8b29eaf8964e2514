/*
 * Runs a command-line import from choosing the data folder to the exit status. The order matters:
 * the folder is set and created, then locked, and only then is the library loaded from it. The
 * given paths are first expanded into one list, which supplies the total for the progress lines,
 * and the files are then imported one by one, a failure being counted without stopping the rest.
 * Setup errors go to stderr and end with 2, while results for files go to stdout.
 */
#include "app/ImportCommand.h"

#include <cstdio>

#include "data/music/import/ImportedMusicLibrary.h"
#include "data/music/import/MusicImporter.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Paths.h"

namespace TempoDrive {

int ImportCommand::Run(const std::vector<std::string>& paths, const std::string& dataDir) {
    if (!dataDir.empty())
        Engine::Paths::SetPersistentDataPath(dataDir);
    const std::string data = Engine::Paths::persistentDataPath();
    if (!Engine::Paths::EnsureDirectory(data)) {
        std::fprintf(stderr, "tempodrive: 无法创建数据文件夹 %s\n", data.c_str());
        return 2;
    }
    // The library has one writer at a time: a running game scans its MyMusic folder into it.
    Engine::FolderLock lock;
    std::string why;
    // The lock is declared before the library and the importer, so it is destroyed after them and
    // covers all their work.
    if (!lock.Acquire(data, why)) {
        std::fprintf(stderr, "tempodrive: %s; close it or use another --data-dir\n", why.c_str());
        return 2;
    }
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(data));
    std::string error;
    if (!library.Load(error)) {
        std::fprintf(stderr, "tempodrive: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        const std::vector<std::string> found = MusicImporter::ListAudioFiles(path);
        if (found.empty())
            std::printf("导入失败 %s: 文件夹里没有音频文件\n", path.c_str());
        files.insert(files.end(), found.begin(), found.end());
    }
    MusicImporter importer(library);
    // An empty list counts as one failure, so a run that found nothing to import does not return
    // 0.
    int failed = files.empty() ? 1 : 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        int shown = -1;
        const auto outcome = importer.Import(file, [&](float p) {
            const int percent = static_cast<int>(p * 100.0f);
            // Prints only when the tens of the percentage change. With shown at -1, both -1 / 10
            // and 7 / 10 are 0, so 7 % prints nothing; 15 % prints, 19 % does not, 25 % does.
            if (percent / 10 != shown / 10) {
                shown = percent;
                std::printf("[%zu/%zu] %3d%% %s\n", i + 1, files.size(), percent, file.c_str());
                // Flushed so that progress shows at once even when stdout is a pipe or a file.
                std::fflush(stdout);
            }
        });
        const auto& e = outcome.entry;
        switch (outcome.status) {
            case MusicImporter::Status::Imported:
                std::printf("已导入 %s \"%s\" - \"%s\" (难度 %d, %.1f BPM, %d 个节拍, 增益 %+.1f dB): %s\n",
                            e.id.c_str(), e.name.c_str(), e.artist.c_str(), e.level, e.bpm, e.beats, e.gainDb,
                            file.c_str());
                break;
            case MusicImporter::Status::AlreadyThere:
                std::printf("已存在 %s \"%s\" - \"%s\": %s\n", e.id.c_str(), e.name.c_str(), e.artist.c_str(),
                            file.c_str());
                break;
            case MusicImporter::Status::Failed:
                ++failed;
                std::printf("导入失败 %s: %s\n", file.c_str(), outcome.reason.c_str());
                break;
        }
        std::fflush(stdout);
    }
    return failed ? kSomeFailed : 0;
}

}  // namespace TempoDrive
