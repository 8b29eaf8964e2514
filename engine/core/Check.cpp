/*
 * Turns a failed check into one error line, then aborts if it was an assertion and the fatal
 * setting is on. A value given to SetFatal wins over the default, which comes from the build type
 * or, with NDEBUG, from the environment.
 */
#include "engine/core/Check.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {

bool FatalByDefault() {
#ifndef NDEBUG
    return true;
#else
    const char* env = std::getenv("TEMPODRIVE_FATAL_CHECKS");
    return env && std::string_view(env) == "1";
#endif
}

std::optional<bool>& Override() {
    static std::optional<bool> fatal;
    return fatal;
}

}  // namespace

void Check::Fail(bool assertion, const char* expression, std::string_view text, SourceLocation where) {
    std::string line = std::string("检查失败: ") + expression;
    if (!text.empty())
        line.append(" (").append(text).append(")");
    Log::Write(LogLevel::Error, line, where);
    if (assertion && fatal())
        std::abort();
}

bool Check::fatal() {
    // Worked out once, so changing the environment variable later has no effect.
    static const bool byDefault = FatalByDefault();
    return Override().value_or(byDefault);
}

void Check::SetFatal(bool fatal) {
    Override() = fatal;
}

}  // namespace Engine
