/*
 * Compiles GLSL source pairs into linked programs and feeds their uniforms. Build compiles the two
 * stages, links them and hands back an owning object, or null with the log of the step that
 * failed. The Set overloads get their location from Location, which remembers each answer, and
 * skip uniforms the program lacks. They write to whichever program is in use, so Use must come
 * before them.
 */
#include "engine/render/gl/GLShaderProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str();
}

// Returns 0 on failure. The log is read before the shader is deleted, since it goes with the
// shader object.
GLuint Compile(GLenum type, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error)
            *error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                     " stage: " + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The header is prepended to both stages, so it has to open with the #version line if there is
// one. The caller's error string is written only on failure and may be null.
std::unique_ptr<GLShaderProgram> GLShaderProgram::Build(const std::string& name, const std::string& header,
                                                        const char* vertex, const char* fragment,
                                                        std::string* error) {
    std::string err;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, &err);
    // The fragment stage is skipped once the vertex stage has failed, so err keeps the vertex log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, header + fragment, &err) : 0;
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (error)
            *error = "shader " + name + ": " + err;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them for deletion and frees them along with
    // the program. This holds on the failure path below too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        if (error)
            *error = "shader " + name + ": link: " + log.c_str();
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GLShaderProgram>(new GLShaderProgram(name, program));
}

GLShaderProgram::~GLShaderProgram() {
    if (m_id)
        glDeleteProgram(m_id);
}

void GLShaderProgram::Use() const {
    glUseProgram(m_id);
}

// A missing uniform's -1 is cached like any other location, so repeated sets of a uniform the
// linker dropped don't query the driver again.
int GLShaderProgram::Location(const char* name) {
    auto it = m_locations.find(name);
    if (it != m_locations.end())
        return it->second;
    int loc = glGetUniformLocation(m_id, name);
    m_locations.emplace(name, loc);
    return loc;
}

void GLShaderProgram::Set(const char* name, int v) {
    if (int loc = Location(name); loc >= 0)
        glUniform1i(loc, v);
}

void GLShaderProgram::Set(const char* name, float v) {
    if (int loc = Location(name); loc >= 0)
        glUniform1f(loc, v);
}

void GLShaderProgram::Set(const char* name, const glm::vec2& v) {
    if (int loc = Location(name); loc >= 0)
        glUniform2fv(loc, 1, glm::value_ptr(v));
}

void GLShaderProgram::Set(const char* name, const glm::vec3& v) {
    if (int loc = Location(name); loc >= 0)
        glUniform3fv(loc, 1, glm::value_ptr(v));
}

void GLShaderProgram::Set(const char* name, const glm::vec4& v) {
    if (int loc = Location(name); loc >= 0)
        glUniform4fv(loc, 1, glm::value_ptr(v));
}

// GL_FALSE means no transposing: glm stores matrices column by column, as GL expects.
void GLShaderProgram::Set(const char* name, const glm::mat3& v) {
    if (int loc = Location(name); loc >= 0)
        glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(v));
}

void GLShaderProgram::Set(const char* name, const glm::mat4& v) {
    if (int loc = Location(name); loc >= 0)
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(v));
}

// Fills count consecutive elements of a vec4 array. With a count of 0 values is never read, so it
// may then be null.
void GLShaderProgram::Set(const char* name, const glm::vec4* values, int count) {
    if (int loc = Location(name); loc >= 0 && count > 0)
        glUniform4fv(loc, count, glm::value_ptr(values[0]));
}

}  // namespace Engine
