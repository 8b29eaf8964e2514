#pragma once

#include <stdexcept>
#include <string>

namespace TempoDrive {

// A misuse of the SDK layer (an implementation class that cannot serve its channel, an unknown pivot).
// The message is the fixed text players' logs and tests compare against.
class SdkException : public std::runtime_error {
public:
    explicit SdkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TempoDrive
