#pragma once

#include <array>
#include <string_view>

namespace TempoDrive {

// The keys of the localization table: 10000-10024 general words and messages, 10100-10108 the song
// list, 10200-10219 settings, rewards and the rate prompt. Rows name their key by member name.
enum class LocalizationKey {
    CurrentLanguage = 10000,
    Start = 10002,
    Confirm = 10003,
    NO = 10004,
    Equip = 10005,
    Unlock = 10006,
    CoinLack = 10007,
    GetCoin = 10008,
    PlaySongReward = 10010,
    Revive = 10011,
    ClickStartGame = 10012,
    NextMusic = 10013,
    Music = 10014,
    Sound = 10015,
    Free = 10016,
    Score = 10017,
    GetAll = 10018,
    KeyLack = 10019,
    CheckNet = 10020,
    Continue = 10021,
    Retry = 10022,
    SignedTody = 10023,
    UnlockSucc = 10024,
    MusicList_AllMusic = 10100,
    MusicList_NewMusic = 10101,
    MusicList_MyCollect = 10102,
    MusicList_Easy = 10103,
    MusicList_Normal = 10104,
    MusicList_Hard = 10105,
    MusicList_Collect = 10106,
    MusicList_Collected = 10107,
    MusicList_UnlockMusic = 10108,
    Setting_Music = 10200,
    Setting_Sensitivity = 10201,
    Setting_Vibrate = 10202,
    Setting_Language = 10203,
    Setting_Rate = 10204,
    Setting_AboutUs = 10205,
    Setting_SelectLanguage = 10207,
    Setting_Reset = 10208,
    Setting_Slow = 10209,
    Setting_Fast = 10210,
    Get = 10211,
    Not_supported_yet = 10212,
    Claim = 10213,
    Double = 10214,
    AutoCloseMsg = 10215,
    BtnVehicleSkinShowMsg = 10216,
    Rate_title = 10217,
    Rate_reward = 10218,
    Rate_msg = 10219,
};

inline const char* EnumMemberName(LocalizationKey value) {
    switch (value) {
        case LocalizationKey::CurrentLanguage:
            return "CurrentLanguage";
        case LocalizationKey::Start:
            return "Start";
        case LocalizationKey::Confirm:
            return "Confirm";
        case LocalizationKey::NO:
            return "NO";
        case LocalizationKey::Equip:
            return "Equip";
        case LocalizationKey::Unlock:
            return "Unlock";
        case LocalizationKey::CoinLack:
            return "CoinLack";
        case LocalizationKey::GetCoin:
            return "GetCoin";
        case LocalizationKey::PlaySongReward:
            return "PlaySongReward";
        case LocalizationKey::Revive:
            return "Revive";
        case LocalizationKey::ClickStartGame:
            return "ClickStartGame";
        case LocalizationKey::NextMusic:
            return "NextMusic";
        case LocalizationKey::Music:
            return "Music";
        case LocalizationKey::Sound:
            return "Sound";
        case LocalizationKey::Free:
            return "Free";
        case LocalizationKey::Score:
            return "Score";
        case LocalizationKey::GetAll:
            return "GetAll";
        case LocalizationKey::KeyLack:
            return "KeyLack";
        case LocalizationKey::CheckNet:
            return "CheckNet";
        case LocalizationKey::Continue:
            return "Continue";
        case LocalizationKey::Retry:
            return "Retry";
        case LocalizationKey::SignedTody:
            return "SignedTody";
        case LocalizationKey::UnlockSucc:
            return "UnlockSucc";
        case LocalizationKey::MusicList_AllMusic:
            return "MusicList_AllMusic";
        case LocalizationKey::MusicList_NewMusic:
            return "MusicList_NewMusic";
        case LocalizationKey::MusicList_MyCollect:
            return "MusicList_MyCollect";
        case LocalizationKey::MusicList_Easy:
            return "MusicList_Easy";
        case LocalizationKey::MusicList_Normal:
            return "MusicList_Normal";
        case LocalizationKey::MusicList_Hard:
            return "MusicList_Hard";
        case LocalizationKey::MusicList_Collect:
            return "MusicList_Collect";
        case LocalizationKey::MusicList_Collected:
            return "MusicList_Collected";
        case LocalizationKey::MusicList_UnlockMusic:
            return "MusicList_UnlockMusic";
        case LocalizationKey::Setting_Music:
            return "Setting_Music";
        case LocalizationKey::Setting_Sensitivity:
            return "Setting_Sensitivity";
        case LocalizationKey::Setting_Vibrate:
            return "Setting_Vibrate";
        case LocalizationKey::Setting_Language:
            return "Setting_Language";
        case LocalizationKey::Setting_Rate:
            return "Setting_Rate";
        case LocalizationKey::Setting_AboutUs:
            return "Setting_AboutUs";
        case LocalizationKey::Setting_SelectLanguage:
            return "Setting_SelectLanguage";
        case LocalizationKey::Setting_Reset:
            return "Setting_Reset";
        case LocalizationKey::Setting_Slow:
            return "Setting_Slow";
        case LocalizationKey::Setting_Fast:
            return "Setting_Fast";
        case LocalizationKey::Get:
            return "Get";
        case LocalizationKey::Not_supported_yet:
            return "Not_supported_yet";
        case LocalizationKey::Claim:
            return "Claim";
        case LocalizationKey::Double:
            return "Double";
        case LocalizationKey::AutoCloseMsg:
            return "AutoCloseMsg";
        case LocalizationKey::BtnVehicleSkinShowMsg:
            return "BtnVehicleSkinShowMsg";
        case LocalizationKey::Rate_title:
            return "Rate_title";
        case LocalizationKey::Rate_reward:
            return "Rate_reward";
        case LocalizationKey::Rate_msg:
            return "Rate_msg";
    }
    return nullptr;
}

// Every member, in value order.
inline constexpr std::array<LocalizationKey, 51> kAllLocalizationKeys = {
    LocalizationKey::CurrentLanguage,
    LocalizationKey::Start,
    LocalizationKey::Confirm,
    LocalizationKey::NO,
    LocalizationKey::Equip,
    LocalizationKey::Unlock,
    LocalizationKey::CoinLack,
    LocalizationKey::GetCoin,
    LocalizationKey::PlaySongReward,
    LocalizationKey::Revive,
    LocalizationKey::ClickStartGame,
    LocalizationKey::NextMusic,
    LocalizationKey::Music,
    LocalizationKey::Sound,
    LocalizationKey::Free,
    LocalizationKey::Score,
    LocalizationKey::GetAll,
    LocalizationKey::KeyLack,
    LocalizationKey::CheckNet,
    LocalizationKey::Continue,
    LocalizationKey::Retry,
    LocalizationKey::SignedTody,
    LocalizationKey::UnlockSucc,
    LocalizationKey::MusicList_AllMusic,
    LocalizationKey::MusicList_NewMusic,
    LocalizationKey::MusicList_MyCollect,
    LocalizationKey::MusicList_Easy,
    LocalizationKey::MusicList_Normal,
    LocalizationKey::MusicList_Hard,
    LocalizationKey::MusicList_Collect,
    LocalizationKey::MusicList_Collected,
    LocalizationKey::MusicList_UnlockMusic,
    LocalizationKey::Setting_Music,
    LocalizationKey::Setting_Sensitivity,
    LocalizationKey::Setting_Vibrate,
    LocalizationKey::Setting_Language,
    LocalizationKey::Setting_Rate,
    LocalizationKey::Setting_AboutUs,
    LocalizationKey::Setting_SelectLanguage,
    LocalizationKey::Setting_Reset,
    LocalizationKey::Setting_Slow,
    LocalizationKey::Setting_Fast,
    LocalizationKey::Get,
    LocalizationKey::Not_supported_yet,
    LocalizationKey::Claim,
    LocalizationKey::Double,
    LocalizationKey::AutoCloseMsg,
    LocalizationKey::BtnVehicleSkinShowMsg,
    LocalizationKey::Rate_title,
    LocalizationKey::Rate_reward,
    LocalizationKey::Rate_msg};

// The member with that exact name; false when there is none.
inline bool TryParseLocalizationKey(std::string_view name, LocalizationKey& key) {
    for (LocalizationKey candidate : kAllLocalizationKeys) {
        if (name == EnumMemberName(candidate)) {
            key = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace TempoDrive
