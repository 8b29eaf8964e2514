#pragma once

#include <stdexcept>
#include <string>

namespace TempoDrive {

// A JSON text that does not parse, or does not have the shape asked for; what() says which and why.
class XJsonError : public std::runtime_error {
public:
    explicit XJsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TempoDrive
