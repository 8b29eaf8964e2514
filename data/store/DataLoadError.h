#pragma once

#include <stdexcept>
#include <string>

namespace TempoDrive {

// A built-in table or catalogue that cannot be read. The message names the file and the row, so the
// start-up can stop with it instead of running on a half-read catalogue.
class DataLoadError : public std::runtime_error {
public:
    explicit DataLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TempoDrive
