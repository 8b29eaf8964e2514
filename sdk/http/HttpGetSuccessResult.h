#pragma once

#include <cstdint>
#include <string>

#include "sdk/http/HttpHeaders.h"

namespace TempoDrive {

// The answer of a GET that reached the server with a status below 400.
struct HttpGetSuccessResult {
    std::string Data;  // body text
    HttpHeaders Header;
    int64_t StatusCode = 0;  // HTTP status
};

}  // namespace TempoDrive
