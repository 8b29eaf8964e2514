#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace Engine {

// A linked vertex + fragment program with its uniform locations looked up once per name. Uniform names are
// string literals: the cache is keyed by their address. Needs the GL context it was built in to be current.
class GLShaderProgram {
public:
    // Null with *error holding the compiler's or linker's log.
    static std::unique_ptr<GLShaderProgram> Build(const std::string& name, const std::string& header,
                                                  const char* vertex, const char* fragment,
                                                  std::string* error);
    ~GLShaderProgram();
    GLShaderProgram(const GLShaderProgram&) = delete;
    GLShaderProgram& operator=(const GLShaderProgram&) = delete;

    void Use() const;
    unsigned id() const { return m_id; }
    const std::string& name() const { return m_name; }

    // -1 when the program has no such active uniform.
    int Location(const char* name);
    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const glm::vec2& v);
    void Set(const char* name, const glm::vec3& v);
    void Set(const char* name, const glm::vec4& v);
    void Set(const char* name, const glm::mat3& v);
    void Set(const char* name, const glm::mat4& v);
    void Set(const char* name, const glm::vec4* values, int count);

private:
    GLShaderProgram(std::string name, unsigned id) : m_name(std::move(name)), m_id(id) {}
    std::string m_name;
    unsigned m_id = 0;
    std::unordered_map<const char*, int> m_locations;
};

}  // namespace Engine
