#pragma once

#include <string>

namespace Engine {

// Where the game keeps its files. The persistent data path is $XDG_DATA_HOME/TempoDrive (or
// ~/.local/share/TempoDrive), unless set with the --data-dir option; it is created on first use.
class Paths {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // Creates the folder and its parents; false when it cannot.
    static bool EnsureDirectory(const std::string& path);
    // Application name used in the default data path.
    static void SetApplicationName(const std::string& name);
};

}  // namespace Engine
