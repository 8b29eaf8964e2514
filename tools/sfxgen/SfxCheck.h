#pragma once

#include <string>

namespace SfxGen {

// Verifies the generated effects: every listed address exists under the folder, decodes, is at the
// game's sample rate, is short, is not silent and peaks clearly below full scale. Prints one line per
// fault ("ADDRESS: reason") and returns the process exit code (0 when all pass).
class SfxCheck {
public:
    static int Run(const std::string& generatedDir, const std::string& listPath);
};

}  // namespace SfxGen
