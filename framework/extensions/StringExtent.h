#pragma once

#include <string>

namespace NimbusFramework {

class StringExtent {
public:
    // True for a missing (null) or empty text.
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
};

}  // namespace NimbusFramework
