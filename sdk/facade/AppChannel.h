#pragma once

namespace TempoDrive {

// Which distribution channel the build is for; picks the channel implementation and every routing decision.
enum class AppChannel {
    Comet = 1,
    Google = 2,
    IOSInland = 3,
    IOSOverseas = 4,
    ByteDanceMiniGame = 5,
    Test = 6,
    WeChat = 7,
    ByteDanceMiniGameIOS = 8,
    OppoMini = 9,
    VivoMini = 10
};

inline const char* EnumMemberName(AppChannel value) {
    switch (value) {
        case AppChannel::Comet:
            return "Comet";
        case AppChannel::Google:
            return "Google";
        case AppChannel::IOSInland:
            return "IOSInland";
        case AppChannel::IOSOverseas:
            return "IOSOverseas";
        case AppChannel::ByteDanceMiniGame:
            return "ByteDanceMiniGame";
        case AppChannel::Test:
            return "Test";
        case AppChannel::WeChat:
            return "WeChat";
        case AppChannel::ByteDanceMiniGameIOS:
            return "ByteDanceMiniGameIOS";
        case AppChannel::OppoMini:
            return "OppoMini";
        case AppChannel::VivoMini:
            return "VivoMini";
    }
    return nullptr;
}

}  // namespace TempoDrive
