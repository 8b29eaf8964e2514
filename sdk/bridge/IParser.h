#pragma once

#include <string>

namespace TempoDrive {

// Reads an answer text into a response; false (with the reason logged) when the text does not fit.
class IParser {
public:
    virtual ~IParser() = default;
    virtual bool Parser(const std::string& json) = 0;
};

}  // namespace TempoDrive
