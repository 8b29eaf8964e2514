/*
 * Binds HttpEndpoints to the shared CachedSettings store, which calls Parse back when it holds
 * neither an override nor a loaded copy.
 */
#include "sdk/http/HttpEndpoints.h"

#include "sdk/http/CachedSettings.h"
#include "sdk/http/SettingsReader.h"

namespace TempoDrive {

HttpEndpoints HttpEndpoints::Current() {
    return CachedSettings<HttpEndpoints>::Current("网络地址");
}

void HttpEndpoints::SetOverride(HttpEndpoints endpoints) {
    // The override is looked up before the loaded copy, so it takes effect even after the resource
    // was read.
    CachedSettings<HttpEndpoints>::SetOverride(std::move(endpoints));
}

void HttpEndpoints::ClearOverride() {
    CachedSettings<HttpEndpoints>::Clear();
}

bool HttpEndpoints::Parse(const std::string& json, HttpEndpoints& out, std::string& error) {
    return SettingsReader::Read(json, out, error, [](const SettingsReader& reader, HttpEndpoints& parsed) {
        reader.Text("infoEndpoint", parsed.infoEndpoint);
        reader.Text("ipLookup", parsed.ipLookup);
        reader.TextList("timeSites", parsed.timeSites);
    });
}

}  // namespace TempoDrive
