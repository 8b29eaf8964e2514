#pragma once

#include <string>

#include "app/CommandLine.h"

namespace TempoDrive {

// Sets up the engine for a window or a headless run, boots the launch scene and runs the main loop
// until the game quits or a --frames / --max-seconds limit is reached.
class Application {
public:
    explicit Application(CommandLine options);
    // Returns the process exit status.
    int Run();

    // Folders searched for assets, first to last: --asset-root folders, generated content, built-in.
    static std::vector<std::string> DefaultAssetRoots();

private:
    void SetUpEngine();
    void WriteReport(int64_t frames, double seconds, int errors) const;

    CommandLine m_options;
};

}  // namespace TempoDrive
