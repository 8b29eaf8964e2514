/*
 * Collects the relative paths under which scenes, sprites, templates and sounds are requested, as
 * compile-time constants that need no instance. Some entries are complete and others are only a
 * stem, so check which kind an entry is before using it.
 */
#pragma once

namespace TempoDrive {

// Asset-store addresses. Addresses marked "+ id" are completed with the decimal id at the use site;
// template addresses get the template suffix kPrefabSuffix appended after the id.
struct AssetName {
    // Vehicle id 3 gives prefab_vehicle + "3" + kPrefabSuffix, which is "Vehicle/Vehicle3.tpl".
    static constexpr const char* kPrefabSuffix = ".tpl";
    static constexpr const char* kSpriteSuffix = ".png";

    static constexpr const char* scene_game = "Game";
    static constexpr const char* scene_home = "Home";

    // + id + kSpriteSuffix, sprites
    static constexpr const char* sprite_vehicle = "VehicleIcon/VehicleIcon";
    // Same stem as prefab_tyre; only the suffix tells them apart, as in "Tyre/Tyre2.png" and
    // "Tyre/Tyre2.tpl".
    static constexpr const char* sprite_tyre = "Tyre/Tyre";
    static constexpr const char* sprite_spray = "Spray/Spray";
    // The file part is lower case, unlike the other sprite stems: id 5 gives "Head/head5.png".
    static constexpr const char* sprite_head = "Head/head";

    // Templates
    static constexpr const char* prefab_vehicle = "Vehicle/Vehicle";  // + vehicle id + suffix
    // Already complete; appending kPrefabSuffix would double the extension.
    static constexpr const char* prefab_rhythm = "Rhythm/Rhythm.tpl";
    static constexpr const char* prefab_trap = "Trap/Trap";  // + trap kind (1..4) + suffix
    static constexpr const char* prefab_tyre = "Tyre/Tyre";  // + tyre id + suffix
    static constexpr const char* prefab_springBoard = "SpringBoard/SpringBoard.tpl";
    // Shares its file name with prefab_objKey but lies in another folder, so the two are different
    // templates.
    static constexpr const char* prefab_key = "Map/ObjKey.tpl";
    static constexpr const char* prefab_objCoin = "UI/Entity/ObjCoin.tpl";
    static constexpr const char* prefab_objKey = "UI/Entity/ObjKey.tpl";
    static constexpr const char* prefab_door = "Map/Door.tpl";

    // Sounds mix .mp3 and .wav, so each address carries its own extension and there is no common
    // suffix to append.
    static constexpr const char* sfx_click = "sfx/sfx_click.mp3";
    static constexpr const char* sfx_crash = "sfx/sfx_crash.wav";
    static constexpr const char* sfx_revive = "sfx/sfx_revive.wav";
    static constexpr const char* sfx_countdown = "sfx/sfx_countdown.wav";
    static constexpr const char* sfx_win = "sfx/sfx_win.wav";
    static constexpr const char* sfx_fail = "sfx/sfx_fail.wav";
    static constexpr const char* sfx_coin = "sfx/sfx_coin.wav";
    static constexpr const char* sfx_getAward = "sfx/sfx_getAward.mp3";
    static constexpr const char* sfx_rhythm = "sfx/sfx_rhythm.wav";
    static constexpr const char* sfx_drift = "sfx/sfx_drift.wav";
    static constexpr const char* sfx_firework = "sfx/sfx_firework.wav";
    static constexpr const char* sfx_changeColor = "sfx/sfx_changeColor.wav";
    // The constant is spelled with an underscore and the file is not, so a search for the file's
    // name misses the constant.
    static constexpr const char* sfx_change_tyre = "sfx/sfx_changeTyre.wav";
    static constexpr const char* sfx_coinLock = "sfx/sfx_coinLock.wav";
    static constexpr const char* sfx_getKey = "sfx/sfx_getKey.wav";
    static constexpr const char* sfx_nitrogen = "sfx/sfx_nitrogen.mp3";
    static constexpr const char* sfx_getCoin = "sfx/sfx_getCoin.wav";
    static constexpr const char* sfx_getTreasure = "sfx/sfx_getTreasure.mp3";
    static constexpr const char* sfx_getNewCar = "sfx/sfx_getNewCar.mp3";
};

}  // namespace TempoDrive
