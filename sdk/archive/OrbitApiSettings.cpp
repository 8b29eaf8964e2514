/*
 * Supplies the web API addresses and development login values by delegating to a cache shared by
 * all callers, and defines how their JSON is read. Callers get a copy, so changing it does not
 * affect later calls.
 */
#include "sdk/archive/OrbitApiSettings.h"

#include "sdk/http/CachedSettings.h"
#include "sdk/http/SettingsReader.h"

namespace TempoDrive {

OrbitApiSettings OrbitApiSettings::Current() {
    return CachedSettings<OrbitApiSettings>::Current("Orbit API ");
}

void OrbitApiSettings::SetOverride(OrbitApiSettings settings) {
    CachedSettings<OrbitApiSettings>::SetOverride(std::move(settings));
}

void OrbitApiSettings::ClearOverride() {
    CachedSettings<OrbitApiSettings>::Clear();
}

bool OrbitApiSettings::Parse(const std::string& json, OrbitApiSettings& out, std::string& error) {
    // The lambda fills a separate object by member name; Read decides whether it reaches `out`.
    return SettingsReader::Read(json, out, error, [](const SettingsReader& reader, OrbitApiSettings& parsed) {
        reader.Text("archiveEndpoint", parsed.archiveEndpoint);
        reader.Text("userApiEndpoint", parsed.userApiEndpoint);
        reader.Text("developmentUserName", parsed.developmentUserName);
        reader.Text("developmentPassword", parsed.developmentPassword);
    });
}

}  // namespace TempoDrive
