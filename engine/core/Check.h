#pragma once

#include <string_view>
#include "engine/core/SourceLocation.h"

namespace Engine {

// Checks of what the code relies on. A failed check always writes an error line with the file and line
// of the check through Log.
//
//   ENGINE_ASSERT(cond, "text")                 an invariant; when it breaks, state is already corrupt.
//                                               Fatal (abort after the line) in builds without NDEBUG and
//                                               where TEMPODRIVE_FATAL_CHECKS=1 (the test runs), so it stops
//                                               at its cause; elsewhere the code goes on.
//   ENGINE_CHECK_OR_RETURN(cond, "text")        a bad request refused before it corrupts anything: logs and
//                                               returns from a void function, in every build
//   ENGINE_CHECK_OR_RETURN_V(cond, v, "text")   the same, returning v
class Check {
public:
    // Logs "检查失败: <expression> (<text>)" at the location; an assertion then aborts when fatal().
    static void Fail(bool assertion, const char* expression, std::string_view text,
                     SourceLocation where = SourceLocation::current());
    static bool fatal();
    // Overrides the build's and environment's choice (tests of the checks themselves).
    static void SetFatal(bool fatal);
};

}  // namespace Engine

#define ENGINE_ASSERT(cond, text)                       \
    do {                                                \
        if (!(cond)) [[unlikely]]                       \
            ::Engine::Check::Fail(true, #cond, (text)); \
    } while (false)

#define ENGINE_CHECK_OR_RETURN(cond, text)               \
    do {                                                 \
        if (!(cond)) [[unlikely]] {                      \
            ::Engine::Check::Fail(false, #cond, (text)); \
            return;                                      \
        }                                                \
    } while (false)

#define ENGINE_CHECK_OR_RETURN_V(cond, value, text)      \
    do {                                                 \
        if (!(cond)) [[unlikely]] {                      \
            ::Engine::Check::Fail(false, #cond, (text)); \
            return value;                                \
        }                                                \
    } while (false)
