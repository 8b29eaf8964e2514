/*
 * Lets a test look back at what was logged since the object was built or last cleared, by text or
 * by level.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

// Records every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    // Refers to the live list, so Clear() or further logging can invalidate references to its
    // elements.
    const std::vector<Line>& lines() const { return m_lines; }
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    int ErrorCount() const;
    void Clear() { m_lines.clear(); }

private:
    int m_sink;
    std::vector<Line> m_lines;
};

}  // namespace TestSupport
