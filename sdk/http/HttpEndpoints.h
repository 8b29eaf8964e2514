#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TempoDrive {

// Addresses of the web services behind the time, IP and area look-ups. They are settings: read from the
// built-in resource "NimbusKit/HttpEndpoints" on first use, replaceable at run time (tests point them
// at a local server).
//
//   { "infoEndpoint": "https://...",        the maker's information endpoint: answers "ip|seconds"
//     "timeSites": ["https://...", ...],    public web sites whose "Date" header gives the time (sea apps)
//     "ipLookup": "https://..." }           the IP-lookup service, asked with "?ip=" + address
struct HttpEndpoints {
    std::string infoEndpoint;
    std::vector<std::string> timeSites;
    std::string ipLookup;

    static constexpr const char* kResourcePath = "NimbusKit/HttpEndpoints";

    // The override when one is set, else the resource (read once and kept). A missing or malformed
    // resource logs an error and gives empty addresses, so every look-up fails with a clear text; it is
    // read again on the next call.
    static HttpEndpoints Current();
    static void SetOverride(HttpEndpoints endpoints);
    // Back to the resource, read afresh.
    static void ClearOverride();

    // False with the reason in `error` when the text is not such an object; absent members stay empty.
    static bool Parse(const std::string& json, HttpEndpoints& out, std::string& error);
};

}  // namespace TempoDrive
