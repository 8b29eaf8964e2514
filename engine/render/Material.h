#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/MaterialPropertySet.h"

namespace Engine {

// A shader by name and its property values. Shared by every renderer that uses it: a change shows on all of
// them. Per-renderer variations go through MaterialPropertyBlock (no copy), or through a copy made with the
// copy constructor (what Renderer::material() does).
class Material : public Asset, public MaterialPropertySet {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string shaderName, std::string name = {});
    // A new material with the same shader, queue and values, named "<name> (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // {"shader": "Name", "renderQueue": 3000, "properties": {"_Exposure": 0.5, "_Tint": [r, g, b, a],
    //  "_Weights": {"floats": [..]}, "_Points": {"vectors": [[x, y, z, w], ..]}}}
    // Texture properties are set in code. Null with *error on malformed input.
    static std::unique_ptr<Material> FromJson(const std::string& json, std::string name, std::string* error);

    const std::string& shaderName() const { return m_shaderName; }
    void setShader(std::string shaderName) { m_shaderName = std::move(shaderName); }

    // Draw order: lower first. Queues from 2500 up count as transparent (blended, drawn back to front).
    int renderQueue = kGeometryQueue;
    bool isTransparent() const { return renderQueue >= 2500; }
    void SetTransparent(bool transparent) { renderQueue = transparent ? kTransparentQueue : kGeometryQueue; }

    void CopyPropertiesFrom(const Material& other);

private:
    std::string m_shaderName;
};

}  // namespace Engine
