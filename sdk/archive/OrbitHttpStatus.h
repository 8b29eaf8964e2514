#pragma once

#include <optional>
#include <string>

namespace TempoDrive {

// The HTTP client reports an answer with a status of 400 or more as a failure whose text is the status
// line ("HTTP/1.1 500 Internal Server Error", or "HTTP error 500" without one). The maker's API tells
// such answers apart from transport failures, so this reads the status back out of that text.
class OrbitHttpStatus {
public:
    // The status of such a failure text, or nothing for any other text (a transport failure).
    static std::optional<int> FromFailure(const std::string& failure);
};

}  // namespace TempoDrive
