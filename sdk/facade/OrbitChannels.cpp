/*
 * Reads the channel numbers from a JSON resource on first use and picks the one for the configured
 * channel. The lookup goes through Instance(), which parses at most once and keeps the result in
 * file-level state shared with ResetForTests(). A failed load leaves that state empty, and the
 * lookup then answers -1.
 */
#include "sdk/facade/OrbitChannels.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "sdk/facade/AppConfig.h"

namespace TempoDrive {

namespace {
bool s_loaded = false;
std::optional<OrbitChannels> s_instance;
}  // namespace

const OrbitChannels* OrbitChannels::Instance() {
    if (!s_loaded) {
        // Set before the load, so a failed load is not tried again on the next call.
        s_loaded = true;
        if (const auto* asset = Engine::Resources::Load<Engine::TextAsset>(kResourcePath)) {
            // With exceptions off, broken JSON gives a discarded value, which is not an object and
            // lands in the error branch.
            nlohmann::json root = nlohmann::json::parse(asset->text(), nullptr, false);
            if (root.is_object()) {
                OrbitChannels channels;
                // A member that is absent or not an integer, such as "12" or 12.5, keeps its
                // default of -1.
                auto read = [&](const char* name, int32_t& field) {
                    if (auto it = root.find(name); it != root.end() && it->is_number_integer())
                        field = it->get<int32_t>();
                };
                read("ByteDanceChannelID", channels.ByteDanceChannelID);
                read("WechatChannelID", channels.WechatChannelID);
                read("OppoChannelID", channels.OppoChannelID);
                read("VivoChannelID", channels.VivoChannelID);
                s_instance = channels;
            } else {
                Engine::Log::Error(std::string(kResourcePath) + " 不是JSON对象");
            }
        }
    }
    return s_instance ? &*s_instance : nullptr;
}

int32_t OrbitChannels::GetChannelID() {
    const OrbitChannels* channels = Instance();
    if (!channels)
        return -1;
    switch (AppConfig::CHANNEL()) {
        case AppChannel::ByteDanceMiniGame:
        case AppChannel::ByteDanceMiniGameIOS:
            return channels->ByteDanceChannelID;
        case AppChannel::WeChat:
            return channels->WechatChannelID;
        case AppChannel::OppoMini:
            return channels->OppoChannelID;
        case AppChannel::VivoMini:
            return channels->VivoChannelID;
        default:
            return -1;
    }
}

void OrbitChannels::ResetForTests() {
    s_loaded = false;
    s_instance.reset();
}

}  // namespace TempoDrive
