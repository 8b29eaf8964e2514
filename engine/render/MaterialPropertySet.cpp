/*
 * Keeps shader inputs in a vector sorted by id, so lookups can use binary search. Overloads that
 * take a name turn it into an id first and then share the id path. Setters go through Slot, which
 * finds or creates the entry, fixes its type and bumps the version; getters go through Find and
 * check the type before reading. Code that adds entries another way must keep the ids sorted and
 * unique, or both searches break.
 */
#include "engine/render/MaterialPropertySet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shader.h"

namespace Engine {

// Returns the entry for id, ready for the caller to fill the field that matches type. The
// reference points into the vector, so use it before the next insertion or removal.
MaterialProperty& MaterialPropertySet::Slot(int id, MaterialProperty::Type type) {
    // Counted before the caller writes, so setting a value equal to the stored one still raises
    // the version.
    ++m_version;
    auto it = std::lower_bound(m_properties.begin(), m_properties.end(), id,
                               [](const MaterialProperty& p, int i) { return p.id < i; });
    if (it == m_properties.end() || it->id != id) {
        // The search stopped at the first id not below the new one, so inserting here keeps the
        // order: with ids 2, 5 and 9, id 7 goes in before 9.
        it = m_properties.insert(it, MaterialProperty{});
        it->id = id;
    } else if (it->type != type) {
        *it = MaterialProperty{};
        // The reset dropped the old type's texture or arrays and the id with them; the id must go
        // back for the search to work.
        it->id = id;
    }
    it->type = type;
    return *it;
}

const MaterialProperty* MaterialPropertySet::Find(int id) const {
    auto it = std::lower_bound(m_properties.begin(), m_properties.end(), id,
                               [](const MaterialProperty& p, int i) { return p.id < i; });
    // The search may stop at a larger id or at the end, and both mean the property is absent.
    return it != m_properties.end() && it->id == id ? &*it : nullptr;
}

const MaterialProperty* MaterialPropertySet::Find(const std::string& name) const {
    return Find(Shader::PropertyToID(name));
}

void MaterialPropertySet::SetFloat(const std::string& name, float v) {
    SetFloat(Shader::PropertyToID(name), v);
}
void MaterialPropertySet::SetFloat(int id, float v) {
    Slot(id, MaterialProperty::Type::Float).value = glm::vec4(v, 0.0f, 0.0f, 0.0f);
}
void MaterialPropertySet::SetVector(const std::string& name, const glm::vec4& v) {
    SetVector(Shader::PropertyToID(name), v);
}
void MaterialPropertySet::SetVector(int id, const glm::vec4& v) {
    Slot(id, MaterialProperty::Type::Vector).value = v;
}
void MaterialPropertySet::SetTexture(const std::string& name, Texture2D* t) {
    SetTexture(Shader::PropertyToID(name), t);
}
void MaterialPropertySet::SetTexture(int id, Texture2D* t) {
    Slot(id, MaterialProperty::Type::Texture).texture = t;
}
void MaterialPropertySet::SetFloatArray(const std::string& name, std::vector<float> values) {
    SetFloatArray(Shader::PropertyToID(name), std::move(values));
}
void MaterialPropertySet::SetFloatArray(int id, std::vector<float> values) {
    Slot(id, MaterialProperty::Type::FloatArray).floats = std::move(values);
}
void MaterialPropertySet::SetVectorArray(const std::string& name, std::vector<glm::vec4> values) {
    SetVectorArray(Shader::PropertyToID(name), std::move(values));
}
void MaterialPropertySet::SetVectorArray(int id, std::vector<glm::vec4> values) {
    Slot(id, MaterialProperty::Type::VectorArray).vectors = std::move(values);
}

float MaterialPropertySet::GetFloat(const std::string& name, float fallback) const {
    const MaterialProperty* p = Find(name);
    return p && p->type == MaterialProperty::Type::Float ? p->value.x : fallback;
}

int MaterialPropertySet::GetInt(const std::string& name, int fallback) const {
    const MaterialProperty* p = Find(name);
    // Integers are stored as floats, so this rounds to the nearest: 2.6 gives 3, and -2.5 gives
    // -3.
    return p && p->type == MaterialProperty::Type::Float ? static_cast<int>(std::lround(p->value.x))
                                                         : fallback;
}

glm::vec4 MaterialPropertySet::GetVector(const std::string& name, const glm::vec4& fallback) const {
    const MaterialProperty* p = Find(name);
    return p && p->type == MaterialProperty::Type::Vector ? p->value : fallback;
}

Texture2D* MaterialPropertySet::GetTexture(const std::string& name) const {
    const MaterialProperty* p = Find(name);
    return p && p->type == MaterialProperty::Type::Texture ? p->texture.get() : nullptr;
}

std::vector<float> MaterialPropertySet::GetFloatArray(const std::string& name) const {
    const MaterialProperty* p = Find(name);
    return p && p->type == MaterialProperty::Type::FloatArray ? p->floats : std::vector<float>{};
}

std::vector<glm::vec4> MaterialPropertySet::GetVectorArray(const std::string& name) const {
    const MaterialProperty* p = Find(name);
    return p && p->type == MaterialProperty::Type::VectorArray ? p->vectors : std::vector<glm::vec4>{};
}

bool MaterialPropertySet::HasProperty(const std::string& name) const {
    return Find(name) != nullptr;
}

void MaterialPropertySet::Remove(const std::string& name) {
    int id = Shader::PropertyToID(name);
    auto it = std::find_if(m_properties.begin(), m_properties.end(),
                           [&](const MaterialProperty& p) { return p.id == id; });
    // Removing a name that isn't set leaves the version alone.
    if (it != m_properties.end()) {
        m_properties.erase(it);
        ++m_version;
    }
}

void MaterialPropertySet::Clear() {
    m_properties.clear();
    ++m_version;
}

}  // namespace Engine
