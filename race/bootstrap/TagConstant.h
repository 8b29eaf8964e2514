#pragma once

namespace TempoDrive {

// Scene-object tags. The trigger handlers compare Obstacle, Trap, Rhythm, Coin, Key, SpringBoard,
// ClimaxSpringBoard and Door; the rest are carried by scene assets only.
struct TagConstant {
    static constexpr const char* Player = "Player";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* MapManager = "MapManager";
    static constexpr const char* Obstacle = "Obstacle";
    static constexpr const char* Rhythm = "Rhythm";
    static constexpr const char* Coin = "Coin";
    static constexpr const char* MapSign = "MapSign";
    static constexpr const char* Trap = "Trap";
    static constexpr const char* Key = "Key";
    static constexpr const char* SpringBoard = "SpringBoard";
    static constexpr const char* ClimaxSpringBoard = "ClimaxSpringBoard";
    static constexpr const char* Door = "Door";
};

}  // namespace TempoDrive
