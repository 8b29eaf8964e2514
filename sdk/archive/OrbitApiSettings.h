#pragma once

#include <optional>
#include <string>

namespace TempoDrive {

// Addresses and development credentials of the maker's web API. They are settings: read from the
// built-in resource "NimbusKit/OrbitApi" on first use, replaceable at run time (tests point them at a
// local server).
//
//   { "archiveEndpoint": "https://...",   base of the archive service ("/orbit_archive/" + route follows)
//     "userApiEndpoint": "https://...",   base of the user API (the route follows)
//     "developmentUserName": "",          login name of the development login; "" makes one per device
//     "developmentPassword": "" }         password of the development login; never logged
struct OrbitApiSettings {
    std::string archiveEndpoint;
    std::string userApiEndpoint;
    std::string developmentUserName;
    std::string developmentPassword;

    static constexpr const char* kResourcePath = "NimbusKit/OrbitApi";

    // The override when one is set, else the resource (read once and kept). A missing or malformed
    // resource logs an error and gives empty settings, so every call fails with a clear text; it is read
    // again on the next call.
    static OrbitApiSettings Current();
    static void SetOverride(OrbitApiSettings settings);
    // Back to the resource, read afresh.
    static void ClearOverride();

    // False with the reason in `error` when the text is not such an object; absent members stay empty.
    static bool Parse(const std::string& json, OrbitApiSettings& out, std::string& error);
};

}  // namespace TempoDrive
