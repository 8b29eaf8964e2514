#pragma once

#include <string>

namespace TempoDrive {

class HttpUtil {
public:
    // A blocking POST of `json` (Content-Type application/json) that returns the answer's body; an empty
    // text and a logged error when the request fails. `timeOut` in whole seconds, below 1 none.
    // It drives the engine's web requests itself while it waits, so other requests' completions may run
    // inside the call; never call it from a web request's completion.
    static std::string Post(const std::string& url, const std::string& json, int timeOut);
};

}  // namespace TempoDrive
