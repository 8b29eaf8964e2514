#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace TempoDrive {

// Reads a settings record from JSON text that holds one object: the record names the members it reads;
// a member that is absent or null keeps the record's default. Every settings resource goes through here,
// so all refuse bad text alike: false, with the reason ("不是 JSON 对象", the syntax or type error) in
// `error`, and the caller's record left as it was.
class SettingsReader {
public:
    explicit SettingsReader(const nlohmann::ordered_json& root) : m_root(root) {}

    // Throw nlohmann type_error for a member of another type (caught by Read).
    void Text(const char* key, std::string& field) const;
    void TextList(const char* key, std::vector<std::string>& field) const;
    const nlohmann::ordered_json& root() const { return m_root; }

    // A fresh T, filled by fields(reader, record), is moved into `out` only when all of it was read.
    template <class T, class Fields>
    static bool Read(const std::string& json, T& out, std::string& error, Fields fields) {
        T parsed;
        if (!ReadObject(json, error, [&](const SettingsReader& reader) { fields(reader, parsed); }))
            return false;
        out = std::move(parsed);
        return true;
    }

private:
    static bool ReadObject(const std::string& json, std::string& error,
                           const std::function<void(const SettingsReader&)>& fields);

    const nlohmann::ordered_json& m_root;
};

}  // namespace TempoDrive
