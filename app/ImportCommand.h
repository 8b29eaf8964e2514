#pragma once

#include <string>
#include <vector>

namespace TempoDrive {

// `tempodrive --import FILE|DIR ...`: imports the player's audio files into the data folder's library
// (no window, no game), printing each file's progress and one result line. Exit status 0 when every file
// was imported or was there already, kSomeFailed otherwise, 2 when nothing could be imported at all (also
// while a game process holds the data folder).
class ImportCommand {
public:
    static constexpr int kSomeFailed = 5;
    // dataDir: the --data-dir folder ("" for the default data folder).
    static int Run(const std::vector<std::string>& paths, const std::string& dataDir);
};

}  // namespace TempoDrive
