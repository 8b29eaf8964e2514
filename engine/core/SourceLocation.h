#pragma once

#include <cstdint>

namespace Engine {

// Where a call was made: std::source_location's role, built on the compiler built-ins that both g++ 12
// and clang 14 (the sanitizer and fuzzing builds) give; clang 14 cannot compile libstdc++'s
// <source_location>. As a defaulted argument, current() names the caller's file and line.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            std::uint_least32_t line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        SourceLocation where;
        where.m_file = file;
        where.m_line = line;
        where.m_function = function;
        return where;
    }

    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr std::uint_least32_t line() const noexcept { return m_line; }
    constexpr const char* function_name() const noexcept { return m_function; }

private:
    const char* m_file = "";
    std::uint_least32_t m_line = 0;
    const char* m_function = "";
};

}  // namespace Engine
