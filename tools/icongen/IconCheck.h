#pragma once

#include <string>
#include <vector>

namespace IconGen {

// Verifies a generated folder against the tables: every vehicle, paint and tyre of the tables, every
// head and interface icon has its PNG, decoding at the expected size, and its sprite in its set's
// atlas (present, of the cell size, inside a texture that decodes).
class IconCheck {
public:
    // Exit status: 0 when all is well; 1 with one line per problem on stderr.
    static int Run(const std::string& generatedDir, const std::string& configDir,
                   const std::string& iconList);
    // The problems found, for callers that report them themselves.
    static std::vector<std::string> Problems(const std::string& generatedDir, const std::string& configDir,
                                             const std::string& iconList, size_t* checkedFiles = nullptr);
};

}  // namespace IconGen
