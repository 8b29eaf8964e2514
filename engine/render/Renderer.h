#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Base of everything drawn in the world. Holds the shared materials (one per submesh) and property blocks,
// and is known to the RenderSystem while active and enabled.
//
// Property precedence when drawing material slot i: the block applied to slot i, then the block applied to
// the whole renderer, then the material's own value.
class Renderer : public Component {
public:
    ~Renderer() override;

    // Materials are not owned (the store or the game owns them); slots read null once a material is freed.
    Material* sharedMaterial() const { return sharedMaterialAt(0); }
    Material* sharedMaterialAt(size_t index) const;
    void setSharedMaterial(Material* m);
    std::vector<Material*> sharedMaterials() const;
    void setSharedMaterials(const std::vector<Material*>& materials);
    size_t materialCount() const { return m_materials.size(); }

    // This renderer's own copy of slot 0 (or of every slot), made on first use and owned by the renderer.
    Material* material();
    std::vector<Material*> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, size_t materialIndex);
    void ClearPropertyBlocks();
    // Copies the applied block into out (cleared when none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    void GetPropertyBlock(MaterialPropertyBlock& out, size_t materialIndex) const;
    bool HasPropertyBlock() const;

    // The value slot i draws with, after the precedence above; null when nothing defines it.
    const MaterialProperty* ResolveProperty(size_t materialIndex, int propertyId) const;
    const MaterialProperty* ResolveProperty(size_t materialIndex, const std::string& name) const;
    glm::vec4 ResolveVector(size_t materialIndex, const std::string& name, const glm::vec4& fallback) const;
    float ResolveFloat(size_t materialIndex, const std::string& name, float fallback) const;

    int sortingOrder = 0;
    int sortingLayer = 0;

    // World-space bounds of what is drawn; empty (min == max at the position) by default.
    virtual MeshBounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    std::vector<Ref<Material>> m_materials;
    std::vector<std::unique_ptr<Material>> m_instances;  // copies made by material()
    MaterialPropertyBlock m_block;
    std::vector<MaterialPropertyBlock> m_slotBlocks;
    bool m_hasBlock = false;
    int m_registryIndex = -1;
};

}  // namespace Engine
