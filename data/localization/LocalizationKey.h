/*
 * Defines the localization keys from one X-macro list, which is expanded twice: into the enum's
 * members and into the name table behind Engine::EnumTable<LocalizationKey>. Enum and names
 * therefore cannot drift apart, and a new key needs one added line. Table rows and layout
 * templates carry a key as text; SO_Localization::Parse, LocalizationManager::Load and
 * LocalizationText turn that text into a member with TryParse, while C++ code uses the members
 * directly.
 */
#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// The keys of the localization table: 10000-10024 general words and messages, 10100-10108 the song
// list, 10200-10219 settings, rewards and the rate prompt. Rows name their key by member name.
#define TEMPODRIVE_LOCALIZATION_KEY_MEMBERS(X) \
    X(CurrentLanguage, 10000)                  \
    X(Start, 10002)                            \
    X(Confirm, 10003)                          \
    X(NO, 10004)                               \
    X(Equip, 10005)                            \
    X(Unlock, 10006)                           \
    X(CoinLack, 10007)                         \
    X(GetCoin, 10008)                          \
    X(PlaySongReward, 10010)                   \
    X(Revive, 10011)                           \
    X(ClickStartGame, 10012)                   \
    X(NextMusic, 10013)                        \
    X(Music, 10014)                            \
    X(Sound, 10015)                            \
    X(Free, 10016)                             \
    X(Score, 10017)                            \
    X(GetAll, 10018)                           \
    X(KeyLack, 10019)                          \
    X(CheckNet, 10020)                         \
    X(Continue, 10021)                         \
    X(Retry, 10022)                            \
    X(SignedTody, 10023)                       \
    X(UnlockSucc, 10024)                       \
    X(MusicList_AllMusic, 10100)               \
    X(MusicList_NewMusic, 10101)               \
    X(MusicList_MyCollect, 10102)              \
    X(MusicList_Easy, 10103)                   \
    X(MusicList_Normal, 10104)                 \
    X(MusicList_Hard, 10105)                   \
    X(MusicList_Collect, 10106)                \
    X(MusicList_Collected, 10107)              \
    X(MusicList_UnlockMusic, 10108)            \
    X(Setting_Music, 10200)                    \
    X(Setting_Sensitivity, 10201)              \
    X(Setting_Vibrate, 10202)                  \
    X(Setting_Language, 10203)                 \
    X(Setting_Rate, 10204)                     \
    X(Setting_AboutUs, 10205)                  \
    X(Setting_SelectLanguage, 10207)           \
    X(Setting_Reset, 10208)                    \
    X(Setting_Slow, 10209)                     \
    X(Setting_Fast, 10210)                     \
    X(Get, 10211)                              \
    X(Not_supported_yet, 10212)                \
    X(Claim, 10213)                            \
    X(Double, 10214)                           \
    X(AutoCloseMsg, 10215)                     \
    X(BtnVehicleSkinShowMsg, 10216)            \
    X(Rate_title, 10217)                       \
    X(Rate_reward, 10218)                      \
    X(Rate_msg, 10219)
// A table row is matched by its Key text and not by this number: {"ID": 10019, "Key": "KeyLack"}
// is stored under KeyLack because of the name, while its ID serves GetTipText. The numbers have
// gaps, such as 10001 and 10009, so they must not be used as indexes or walked as a range.
enum class LocalizationKey { TEMPODRIVE_LOCALIZATION_KEY_MEMBERS(ENGINE_ENUM_MEMBER) };

// The names are the member spellings, so renaming a member makes Parse reject rows that still
// carry the old one.
ENGINE_ENUM_NAMES(LocalizationKey, TEMPODRIVE_LOCALIZATION_KEY_MEMBERS)

}  // namespace TempoDrive
