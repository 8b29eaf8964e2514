/*
 * Sends messages to stderr and to registered sinks after masking secrets. Info, Warning and Error
 * all go through Write, which masks the text and copies the sinks under one lock, then prints and
 * calls the sinks with the lock released. The console switch and minimum level affect stderr only,
 * not the sinks. Secrets and field names apply to messages written after they are added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel minConsole = LogLevel::Info;
    std::set<std::string> secrets;
    std::set<std::string> secretFields;
};

// Built on first use, so logging also works from static initialisers elsewhere in the program.
State& S() {
    static State s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

// Masks the value after `field` followed by a separator (":" or "=") in JSON-like or query-like text.
void MaskField(std::string& text, const std::string& field) {
    // With field token, "token=abc&x=1" has its value from 6 up to 9 and becomes "token=***&x=1";
    // the search then resumes at 9, just after the mask.
    size_t pos = 0;
    while ((pos = text.find(field, pos)) != std::string::npos) {
        size_t i = pos + field.size();
        if (i < text.size() && text[i] == '"')
            ++i;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i >= text.size() || (text[i] != ':' && text[i] != '=')) {
            // The name without a separator, as in "token expired", is ordinary text and stays.
            pos += field.size();
            continue;
        }
        ++i;
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t start = i;
        size_t end = i;
        if (i < text.size() && text[i] == '"') {
            start = i + 1;
            end = start;
            while (end < text.size() && text[end] != '"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the value early.
                if (text[end] == '\\' && end + 1 < text.size())
                    ++end;
                ++end;
            }
        } else {
            while (end < text.size() && text[end] != '&' && text[end] != ',' && text[end] != '}' &&
                   text[end] != ' ' && text[end] != '\n')
                ++end;
        }
        if (end > start)
            text.replace(start, end - start, "***");
        pos = start + 3;
    }
}

}  // namespace

// Masks named fields first, then literal secrets wherever they occur. Takes no lock, since Write
// calls it while holding the mutex, which one thread cannot lock twice.
std::string Log::Redact(std::string_view in) {
    std::string text(in);
    State& s = S();
    for (const auto& field : s.secretFields)
        MaskField(text, field);
    for (const auto& secret : s.secrets) {
        if (secret.size() < 4)
            continue;  // too short to mask without destroying ordinary text
        size_t pos = 0;
        while ((pos = text.find(secret, pos)) != std::string::npos) {
            text.replace(pos, secret.size(), "***");
            pos += 3;
        }
    }
    return text;
}

std::string_view Log::RelativeSourcePath(std::string_view path) {
    // This file is engine/core/Log.cpp under the repository root; every source shares that root.
    static const std::string_view root = [] {
        std::string_view self = SourceLocation::current().file_name();
        // If this source is compiled as /src/game/engine/core/Log.cpp, the root is /src/game/ and
        // other paths lose that prefix. Moving or renaming it without changing this literal leaves
        // the root empty and paths whole.
        const size_t at = self.rfind("engine/core/Log.cpp");
        return at == std::string_view::npos ? std::string_view{} : self.substr(0, at);
    }();
    if (!root.empty() && path.substr(0, root.size()) == root)
        path.remove_prefix(root.size());
    return path;
}

void Log::Write(LogLevel level, std::string_view raw, SourceLocation where) {
    State& s = S();
    std::vector<Sink> sinks;
    std::string text;
    bool console;
    {
        // Sinks are copied here and called after the lock is released, so a sink may log or remove
        // itself without deadlock.
        std::lock_guard lock(s.mutex);
        text = Redact(raw);
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
        console = s.console && level >= s.minConsole;
    }
    if (console) {
        if (level == LogLevel::Info) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        } else {
            const std::string_view file = RelativeSourcePath(where.file_name());
            std::fprintf(stderr, "[%s] %s @ %.*s:%u\n", LevelName(level), text.c_str(),
                         static_cast<int>(file.size()), file.data(), static_cast<unsigned>(where.line()));
        }
    }
    for (auto& sink : sinks)
        sink(level, text);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text, SourceLocation where) {
    Write(LogLevel::Warning, text, where);
}
void Log::Error(std::string_view text, SourceLocation where) {
    Write(LogLevel::Error, text, where);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(S().mutex);
    // Ids grow from 1 and are not reused, so an old id cannot remove a newer sink.
    int id = S().nextId++;
    S().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(S().mutex);
    auto& v = S().sinks;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->first == id) {
            v.erase(it);
            return;
        }
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(S().mutex);
    S().console = on;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    std::lock_guard lock(S().mutex);
    S().minConsole = level;
}

void Log::AddSecret(const std::string& secret) {
    std::lock_guard lock(S().mutex);
    if (!secret.empty())
        S().secrets.insert(secret);
}

void Log::AddSecretField(const std::string& field) {
    std::lock_guard lock(S().mutex);
    // An empty name would match at every position, and MaskField could loop without moving
    // forward.
    if (!field.empty())
        S().secretFields.insert(field);
}

void Log::ClearSecrets() {
    std::lock_guard lock(S().mutex);
    S().secrets.clear();
    S().secretFields.clear();
}

}  // namespace Engine
