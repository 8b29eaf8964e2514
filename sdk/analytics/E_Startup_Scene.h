#pragma once

namespace TempoDrive {

// How a song was started, for `Tally_UE::StartupStr`. The member names are the texts on the wire.
enum class E_Startup_Scene {
    splashRec = 0,
    splashRec_newday = 1,
    winnext = 2,
    tutorial = 3,
    songList = 4,
    failagain = 5,
    again = 6,
};

inline const char* EnumMemberName(E_Startup_Scene value) {
    switch (value) {
        case E_Startup_Scene::splashRec:
            return "splashRec";
        case E_Startup_Scene::splashRec_newday:
            return "splashRec_newday";
        case E_Startup_Scene::winnext:
            return "winnext";
        case E_Startup_Scene::tutorial:
            return "tutorial";
        case E_Startup_Scene::songList:
            return "songList";
        case E_Startup_Scene::failagain:
            return "failagain";
        case E_Startup_Scene::again:
            return "again";
    }
    return nullptr;
}

}  // namespace TempoDrive
