/*
 * Builds materials from a shader name, by copying another material, or from JSON text. FromJson
 * checks the type of each value before reading it and stores properties through the same setters
 * other code can call. It either returns a complete material or null with a reason, never a partly
 * filled one.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

namespace Engine {

Material::Material(std::string shaderName, std::string name)
    : Asset(std::move(name)), m_shaderName(std::move(shaderName)) {}

// The copy has its own property values, so later changes to it leave the source alone. A copy of
// "Road" is named "Road (Instance)".
Material::Material(const Material& other)
    : Asset(other.name() + " (Instance)"), MaterialPropertySet(other), m_shaderName(other.m_shaderName) {
    renderQueue = other.renderQueue;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Replaces the whole set: properties missing from the other material are dropped here too.
    // Shader and render queue stay as they are.
    m_properties = other.m_properties;
    // Direct assignment bypasses the setters, so the version is raised by hand to mark the change.
    ++m_version;
}

std::unique_ptr<Material> Material::FromJson(const std::string& json, std::string name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Material> {
        // The error pointer may be null; on success it is left untouched.
        if (error)
            *error = why;
        return nullptr;
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not well-formed JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string())
        return fail("a material needs a \"shader\" name");
    auto mat = std::make_unique<Material>(j["shader"].get<std::string>(), std::move(name));
    if (j.contains("renderQueue")) {
        // A value written as 2000.0 is a float to the parser and is refused.
        if (!j["renderQueue"].is_number_integer())
            return fail("\"renderQueue\" must be an integer");
        mat->renderQueue = j["renderQueue"].get<int>();
    }
    auto vec4 = [](const nlohmann::json& a, glm::vec4& out) {
        if (!a.is_array() || a.size() < 3 || a.size() > 4)
            return false;
        for (const auto& n : a)
            if (!n.is_number())
                return false;
        // Three numbers get w = 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1), an opaque colour.
        out = glm::vec4(a[0].get<float>(), a[1].get<float>(), a[2].get<float>(),
                        a.size() == 4 ? a[3].get<float>() : 1.0f);
        return true;
    };
    if (j.contains("properties")) {
        const auto& props = j["properties"];
        if (!props.is_object())
            return fail("\"properties\" must be an object");
        for (auto it = props.begin(); it != props.end(); ++it) {
            const auto& v = it.value();
            glm::vec4 c;
            if (v.is_number()) {
                mat->SetFloat(it.key(), v.get<float>());
            } else if (vec4(v, c)) {
                // A bare array is always one vector; longer lists need the "floats" or "vectors"
                // wrapper. An object holding both is read as "floats".
                mat->SetVector(it.key(), c);
            } else if (v.is_object() && v.contains("floats") && v["floats"].is_array()) {
                std::vector<float> fs;
                for (const auto& n : v["floats"]) {
                    if (!n.is_number())
                        return fail("property \"" + it.key() + "\": \"floats\" must hold numbers");
                    fs.push_back(n.get<float>());
                }
                mat->SetFloatArray(it.key(), std::move(fs));
            } else if (v.is_object() && v.contains("vectors") && v["vectors"].is_array()) {
                std::vector<glm::vec4> vs;
                for (const auto& e : v["vectors"]) {
                    if (!vec4(e, c))
                        return fail("property \"" + it.key() +
                                    "\": \"vectors\" must hold [x, y, z(, w)] arrays");
                    vs.push_back(c);
                }
                mat->SetVectorArray(it.key(), std::move(vs));
            } else {
                return fail("property \"" + it.key() +
                            "\" must be a number, [r, g, b(, a)], {\"floats\": [..]} or "
                            "{\"vectors\": [..]}");
            }
        }
    }
    return mat;
}

}  // namespace Engine
