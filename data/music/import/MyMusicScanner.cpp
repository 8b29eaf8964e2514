/*
 * Runs one import pass over the player's folder on a worker thread. Start resets the shared state
 * and launches Run, which lists the files, imports them one by one and publishes the outcomes at
 * the end; TakeFinished hands those over once. m_mutex guards the progress, the outcomes and the
 * finished flag, while m_stop is atomic and read between files.
 */
#include "data/music/import/MyMusicScanner.h"

#include <filesystem>

#include "data/music/import/ImportedMusicLibrary.h"

namespace TempoDrive {

MyMusicScanner::MyMusicScanner(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {}

MyMusicScanner::~MyMusicScanner() {
    // The flag is checked between files, so the join waits for the import in progress to end. The
    // worker uses this object and must not outlive it.
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

std::string MyMusicScanner::FolderFor(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / kFolder).string();
}

bool MyMusicScanner::Start() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_progress.running)
            return false;
        m_progress = Progress{};
        // Set before the thread exists, so a second Start is refused at once and progress() shows
        // the scan from the beginning.
        m_progress.running = true;
        m_finished = false;
        m_outcomes.clear();
    }
    // A finished scan nobody took leaves its thread joinable, and assigning over a joinable
    // std::thread ends the program.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this] { Run(); });
    return true;
}

MyMusicScanner::Progress MyMusicScanner::progress() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_progress;
}

bool MyMusicScanner::TakeFinished(std::vector<MusicImporter::Outcome>& outcomes) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_finished)
            return false;
        m_finished = false;
        outcomes = std::move(m_outcomes);
        m_outcomes.clear();
    }
    if (m_worker.joinable())
        m_worker.join();
    return true;
}

void MyMusicScanner::Run() {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    std::vector<std::string> files;
    // Checked first because ListAudioFiles returns a path that is not a folder as if it were a
    // file.
    if (std::filesystem::is_directory(folder(), ec))
        for (const std::string& file : MusicImporter::ListAudioFiles(folder()))
            if (MusicImporter::HasAudioExtension(file))
                files.push_back(file);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_progress.total = static_cast<int>(files.size());
    }
    std::vector<MusicImporter::Outcome> outcomes;
    ImportedMusicLibrary library(ImportedMusicLibrary::RootFor(m_dataFolder));
    std::string error;
    // Without a readable list nothing is imported; the scan ends with a single failed outcome that
    // names the list file.
    if (!library.Load(error)) {
        MusicImporter::Outcome failed;
        failed.file = (std::filesystem::path(library.root()) / ImportedMusicLibrary::kFileName).string();
        failed.reason = error;
        outcomes.push_back(failed);
        files.clear();
    }
    MusicImporter importer(library);
    for (const std::string& file : files) {
        if (m_stop)
            break;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_progress.current = 0.0f;
            m_progress.file = std::filesystem::path(file).filename().string();
        }
        // Import runs without the lock held. Its callback takes the mutex, which is not recursive,
        // so holding it here would deadlock.
        outcomes.push_back(importer.Import(file, [this](float p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_progress.current = p;
        }));
        std::lock_guard<std::mutex> lock(m_mutex);
        // Both change under one lock so Overall does not jump: with 4 files, done 2 and current 1
        // give 0.75, as do done 3 and current 0.
        ++m_progress.done;
        m_progress.current = 0.0f;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcomes = std::move(outcomes);
    m_progress.running = false;
    m_finished = true;
}

}  // namespace TempoDrive
