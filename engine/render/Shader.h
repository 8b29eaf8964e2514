#pragma once

#include <string>

namespace Engine {

// A shader by name. Property names are interned to small integer ids (PropertyToID) so per-frame property
// writes need no string hashing. The backend registers the shaders it can draw; Find gives null for others.
class Shader {
public:
    // Stable for the life of the process; ids start at 1.
    static int PropertyToID(const std::string& name);
    // "" for an id never handed out.
    static const std::string& PropertyName(int id);

    static const Shader* Register(const std::string& name);
    static const Shader* Find(const std::string& name);

    const std::string& name() const { return m_name; }
    explicit Shader(std::string name) : m_name(std::move(name)) {}

private:
    std::string m_name;
};

}  // namespace Engine
