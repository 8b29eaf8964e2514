#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/music/import/MusicImporter.h"

namespace TempoDrive {

// Imports the audio files the player drops into "<data folder>/MyMusic/" on a worker thread, so the
// game stays responsive; files already in the library are recognised by content and skipped fast.
// Start and TakeFinished on the main thread; progress from any thread.
class MyMusicScanner {
public:
    static constexpr const char* kFolder = "MyMusic";

    struct Progress {
        bool running = false;
        int done = 0;          // files finished
        int total = 0;         // files found
        float current = 0.0f;  // 0..1 of the file being imported
        std::string file;      // its name
        // 0..1 over the whole scan.
        float Overall() const { return total > 0 ? (done + current) / static_cast<float>(total) : 0.0f; }
    };

    explicit MyMusicScanner(std::string dataFolder);
    ~MyMusicScanner();
    MyMusicScanner(const MyMusicScanner&) = delete;
    MyMusicScanner& operator=(const MyMusicScanner&) = delete;

    // Creates the folder when missing and scans it; false when a scan runs already.
    bool Start();
    Progress progress() const;
    // Once per finished scan: true with the outcome of every file (the worker has ended).
    bool TakeFinished(std::vector<MusicImporter::Outcome>& outcomes);
    std::string folder() const { return FolderFor(m_dataFolder); }
    static std::string FolderFor(const std::string& dataFolder);

private:
    void Run();

    const std::string m_dataFolder;
    std::thread m_worker;
    mutable std::mutex m_mutex;
    Progress m_progress;
    std::vector<MusicImporter::Outcome> m_outcomes;
    bool m_finished = false;
    std::atomic<bool> m_stop{false};
};

}  // namespace TempoDrive
