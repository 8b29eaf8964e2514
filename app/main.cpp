/*
 * Parses the command line, then prints help or the version, imports the given paths, or runs the
 * application, and returns that choice's exit code; a parse error returns 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ImportCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TempoDrive::CommandLine options;
    std::string error = TempoDrive::CommandLine::Parse(args, options);
    if (!error.empty()) {
        std::fprintf(stderr, "tempodrive: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(TempoDrive::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("tempodrive 0.1.0");
        return 0;
    }
    if (!options.importPaths.empty())
        return TempoDrive::ImportCommand::Run(options.importPaths, options.dataDir);
    // Moved last, since the checks above still read the options.
    return TempoDrive::Application(std::move(options)).Run();
}
