#pragma once

#include <map>
#include <string>

#include "engine/net/WebRequest.h"

namespace TempoDrive {

// Headers of an answer: name -> value, names compared without regard to case ("date" finds "Date").
using HttpHeaders = Engine::WebRequest::HeaderMap;
// Headers to send with a request, as callers write them.
using HttpRequestHeaders = std::map<std::string, std::string>;

}  // namespace TempoDrive
