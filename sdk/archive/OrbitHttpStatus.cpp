/*
 * Recognizes two forms of failure text by their prefix and reads the three digits that follow;
 * anything malformed gives no status.
 */
#include "sdk/archive/OrbitHttpStatus.h"

#include <cctype>

namespace TempoDrive {

namespace {

// Three digits at `pos` followed by the end or a blank.
std::optional<int> StatusAt(const std::string& text, size_t pos) {
    if (pos + 3 > text.size())
        return std::nullopt;
    int status = 0;
    for (size_t i = pos; i < pos + 3; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        status = status * 10 + (text[i] - '0');
    }
    // "HTTP error 5000" is refused here, since a fourth digit follows.
    if (pos + 3 < text.size() && text[pos + 3] != ' ')
        return std::nullopt;
    // "099" has three digits but gives 99, so it is refused.
    if (status < 100)
        return std::nullopt;
    return status;
}

}  // namespace

std::optional<int> OrbitHttpStatus::FromFailure(const std::string& failure) {
    static const std::string kLine = "HTTP/";
    static const std::string kBare = "HTTP error ";
    if (failure.compare(0, kBare.size(), kBare) == 0)
        return StatusAt(failure, kBare.size());
    if (failure.compare(0, kLine.size(), kLine) == 0) {
        // In "HTTP/1.1 500" the blank is at index 8 and the digits start at 9; "HTTP/2 404" works
        // the same way.
        const size_t blank = failure.find(' ');
        if (blank == std::string::npos)
            return std::nullopt;
        return StatusAt(failure, blank + 1);
    }
    return std::nullopt;
}

}  // namespace TempoDrive
