// icongen: the game's vehicle, paint, tyre, head and interface icons, drawn from the tables.
//
//   icongen --config CONFIG_DIR --icons icons.json --out DIR [--jobs N]
//   icongen --check GENERATED_DIR CONFIG_DIR icons.json
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "IconCheck.h"
#include "IconGenerator.h"

namespace {

// Returns exit code 2 along with the message, so callers can return the call itself.
int Usage() {
    std::fprintf(stderr,
                 "usage: icongen --config CONFIG_DIR --icons icons.json --out DIR [--jobs N]\n"
                 "       icongen --check GENERATED_DIR CONFIG_DIR icons.json\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Usage();
    }
    if (args[0] == "--check") {
        // The flag counts as one of the four, leaving exactly three paths.
        if (args.size() != 4) {
            return Usage();
        }
        return IconGen::IconCheck::Run(args[1], args[2], args[3]);
    }
    IconGen::IconGenerator::Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag in last place has no value, so it matches no branch and ends in the usage
        // message.
        const bool hasValue = i + 1 < args.size();
        if (a == "--config" && hasValue) {
            options.configDir = args[++i];
        } else if (a == "--icons" && hasValue) {
            options.iconList = args[++i];
        } else if (a == "--out" && hasValue) {
            options.outDir = args[++i];
        } else if (a == "--jobs" && hasValue) {
            char* end = nullptr;
            const long n = std::strtol(args[++i].c_str(), &end, 10);
            // The whole text must be a number from 1 to 64. "8x" stops at the x, an empty argument
            // reads as 0, and a number too big for long comes back at its limit, so all three are
            // refused.
            if (!end || *end != '\0' || n < 1 || n > 64) {
                return Usage();
            }
            options.jobs = static_cast<int>(n);
        } else {
            return Usage();
        }
    }
    // Without --jobs the default in Options stands, so it isn't checked here.
    if (options.configDir.empty() || options.iconList.empty() || options.outDir.empty()) {
        return Usage();
    }
    return IconGen::IconGenerator::Run(options);
}
