/*
 * Collects log lines through a sink that stays registered for the object's lifetime, and answers
 * queries by scanning them.
 */
#include "tests/support/LogCapture.h"

namespace TestSupport {

LogCapture::LogCapture() {
    // The sink holds this, so the destructor must remove it before the object is gone.
    m_sink = Engine::Log::AddSink([this](Engine::LogLevel l, const std::string& t) {
        m_lines.push_back({l, t});
    });
}

LogCapture::~LogCapture() {
    Engine::Log::RemoveSink(m_sink);
}

bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line with the fragment twice adds 1, and an empty fragment
// matches every line.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& l : m_lines)
        if (l.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (auto& l : m_lines)
        if (l.level == Engine::LogLevel::Error)
            ++n;
    return n;
}

}  // namespace TestSupport
