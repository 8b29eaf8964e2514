#pragma once

#include <functional>
#include <string>
#include <string_view>
#include "engine/core/SourceLocation.h"

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The one logging point. Colour mark-up such as "<color=red>" is part of the text and kept as is.
// Every line passes through the redactor (secrets become "***") before any sink sees it. Warning and
// error lines on the console end with the caller's location, " @ race/scenes/LaunchScene.cpp:19"
// (sinks get the text alone: it is what the game shows and tests compare).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text, SourceLocation where = SourceLocation::current());
    static void Error(std::string_view text, SourceLocation where = SourceLocation::current());
    static void Write(LogLevel level, std::string_view text,
                      SourceLocation where = SourceLocation::current());
    // A source path relative to the repository ("engine/core/Log.cpp"), for located lines.
    static std::string_view RelativeSourcePath(std::string_view path);

    // Sinks receive every line after redaction; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Console output to stderr (on by default; headless tests may switch it off).
    static void SetConsole(bool on);
    static void SetMinimumConsoleLevel(LogLevel level);

    // Registers a value that must never appear in a log line (a token, a key, a password).
    static void AddSecret(const std::string& secret);
    // Registers a JSON or query member name whose value is always masked ("user_token", "password").
    static void AddSecretField(const std::string& field);
    static std::string Redact(std::string_view text);
    static void ClearSecrets();
};

}  // namespace Engine
