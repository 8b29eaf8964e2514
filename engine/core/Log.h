#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The one logging point. Colour mark-up such as "<color=red>" is part of the text and kept as is.
// Every line passes through the redactor (secrets become "***") before any sink sees it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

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
