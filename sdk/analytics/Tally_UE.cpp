/*
 * Builds the startup event text from the shared startup_scene and a count pulled from the
 * installed source at call time.
 */
#include "sdk/analytics/Tally_UE.h"

#include "framework/events/EnumNames.h"

namespace TempoDrive {

std::function<int()>& Tally_UE::NewPlayCountSource() {
    static std::function<int()> source;
    return source;
}

void Tally_UE::SetNewPlayCountSource(std::function<int()> source) {
    NewPlayCountSource() = std::move(source);
}

std::string Tally_UE::StartupStr() {
    const auto& source = NewPlayCountSource();
    // Tested first because calling an empty std::function throws.
    const int newPlays = source ? source() : 0;
    return "play_" + NimbusFramework::EnumNames<E_Startup_Scene>::Name(startup_scene) + "_" +
           std::to_string(newPlays) + "_show";
}

}  // namespace TempoDrive
