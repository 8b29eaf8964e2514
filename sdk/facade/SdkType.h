#pragma once

namespace TempoDrive {

// Family of the native SDK behind a channel.
enum class SdkType { None = 0, Comet = 1, Google = 2, IOS = 3, ByteDance = 4, WeChat = 5, ByteDanceIOS = 6 };

inline const char* EnumMemberName(SdkType value) {
    switch (value) {
        case SdkType::None:
            return "None";
        case SdkType::Comet:
            return "Comet";
        case SdkType::Google:
            return "Google";
        case SdkType::IOS:
            return "IOS";
        case SdkType::ByteDance:
            return "ByteDance";
        case SdkType::WeChat:
            return "WeChat";
        case SdkType::ByteDanceIOS:
            return "ByteDanceIOS";
    }
    return nullptr;
}

}  // namespace TempoDrive
