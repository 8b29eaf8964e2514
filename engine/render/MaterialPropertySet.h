#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"

namespace Engine {

// One named shader input.
struct MaterialProperty {
    enum class Type { Float, Vector, Texture, FloatArray, VectorArray };
    int id = 0;
    Type type = Type::Float;
    glm::vec4 value{0.0f};   // Float uses x; Vector (and colours) all four
    Ref<Texture2D> texture;  // reads null once the texture is freed
    std::vector<float> floats;
    std::vector<glm::vec4> vectors;
};

// Named shader inputs of a material or a property block. Names and ids (Shader::PropertyToID) are
// interchangeable. Setting a name again replaces its value and type. Colours are four-channel vectors.
class MaterialPropertySet {
public:
    void SetFloat(const std::string& name, float v);
    void SetFloat(int id, float v);
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetColor(const std::string& name, const glm::vec4& c) { SetVector(name, c); }
    void SetColor(int id, const glm::vec4& c) { SetVector(id, c); }
    void SetVector(const std::string& name, const glm::vec4& v);
    void SetVector(int id, const glm::vec4& v);
    void SetTexture(const std::string& name, Texture2D* t);
    void SetTexture(int id, Texture2D* t);
    void SetFloatArray(const std::string& name, std::vector<float> values);
    void SetFloatArray(int id, std::vector<float> values);
    void SetVectorArray(const std::string& name, std::vector<glm::vec4> values);
    void SetVectorArray(int id, std::vector<glm::vec4> values);

    // Getters return the fallback when the name is missing or holds another type.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    glm::vec4 GetColor(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const {
        return GetVector(name, fallback);
    }
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    Texture2D* GetTexture(const std::string& name) const;
    // Empty when missing.
    std::vector<float> GetFloatArray(const std::string& name) const;
    std::vector<glm::vec4> GetVectorArray(const std::string& name) const;

    bool HasProperty(const std::string& name) const;
    bool HasProperty(int id) const { return Find(id) != nullptr; }
    const MaterialProperty* Find(int id) const;
    const MaterialProperty* Find(const std::string& name) const;
    void Remove(const std::string& name);

    // Ordered by id.
    const std::vector<MaterialProperty>& properties() const { return m_properties; }
    bool isEmpty() const { return m_properties.empty(); }
    void Clear();
    // Bumped on every change.
    uint64_t version() const { return m_version; }

protected:
    MaterialProperty& Slot(int id, MaterialProperty::Type type);
    std::vector<MaterialProperty> m_properties;
    uint64_t m_version = 0;
};

}  // namespace Engine
