#pragma once

#include <stdexcept>
#include <string>

namespace NimbusFramework {

// Misuse of the framework (listener type mismatch, empty bindable key...). The message is the fixed text
// players' logs and tests compare against, so it is never reworded.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace NimbusFramework
