#pragma once

namespace TempoDrive {

// Where a race was started from: the analytics origin of the race. The member names are the texts on the
// wire.
enum class InitScene {
    splashRecommend = 0,
    songMain = 1,
    songList = 2,
    gamesongList = 3,
    again = 4,
    failagain = 5,
    winnext = 6,
    tutorial = 7,
    error = 8,
    pvp = 9,
};

inline const char* EnumMemberName(InitScene value) {
    switch (value) {
        case InitScene::splashRecommend:
            return "splashRecommend";
        case InitScene::songMain:
            return "songMain";
        case InitScene::songList:
            return "songList";
        case InitScene::gamesongList:
            return "gamesongList";
        case InitScene::again:
            return "again";
        case InitScene::failagain:
            return "failagain";
        case InitScene::winnext:
            return "winnext";
        case InitScene::tutorial:
            return "tutorial";
        case InitScene::error:
            return "error";
        case InitScene::pvp:
            return "pvp";
    }
    return nullptr;
}

}  // namespace TempoDrive
