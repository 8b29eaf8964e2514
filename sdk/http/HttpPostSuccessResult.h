#pragma once

#include <cstdint>
#include <string>

#include "sdk/http/HttpHeaders.h"

namespace TempoDrive {

// The answer of a POST that reached the server with a status below 400.
struct HttpPostSuccessResult {
    std::string Data;  // body text
    HttpHeaders Header;
    int64_t StateCode = 0;  // HTTP status
};

}  // namespace TempoDrive
