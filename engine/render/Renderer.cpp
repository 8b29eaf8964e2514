/*
 * Keeps a renderer's material slots and property overrides, and works out which value a slot draws
 * with. Enabling and disabling add it to and take it from the RenderSystem. The shared accessors
 * read and write the slots as they are, while material() and materials() first switch each filled
 * slot to a private copy, which sharedMaterialAt and ResolveProperty then see too.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"

namespace Engine {

Renderer::~Renderer() {
    // Does nothing if OnDisable has already unregistered it; otherwise the system would keep a
    // pointer to a destroyed renderer.
    RenderSystem::Instance().UnregisterRenderer(this);
}

Material* Renderer::sharedMaterialAt(size_t index) const {
    return index < m_materials.size() ? m_materials[index].get() : nullptr;
}

void Renderer::setSharedMaterial(Material* m) {
    if (m_materials.empty())
        m_materials.resize(1);
    m_materials[0] = m;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (const auto& r : m_materials)
        out.push_back(r.get());
    return out;
}

void Renderer::setSharedMaterials(const std::vector<Material*>& materials) {
    m_materials.assign(materials.begin(), materials.end());
}

Material* Renderer::material() {
    // Goes through every slot, so all filled slots get their copies, not only slot 0.
    auto all = materials();
    return all.empty() ? nullptr : all[0];
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (auto& slot : m_materials) {
        Material* m = slot.get();
        if (!m) {
            out.push_back(nullptr);
            continue;
        }
        bool own = false;
        // A slot that already holds one of this renderer's copies is kept, so repeated calls
        // return the same pointers. Slots [A, A] become two separate copies, since A itself is not
        // in m_instances.
        for (const auto& inst : m_instances)
            own = own || inst.get() == m;
        if (!own) {
            m_instances.push_back(std::make_unique<Material>(*m));
            slot = m_instances.back().get();
        }
        out.push_back(slot.get());
    }
    return out;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_block = block;
    // An empty block still leaves the flag set while slot blocks exist.
    m_hasBlock = !block.isEmpty() || !m_slotBlocks.empty();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, size_t materialIndex) {
    // Index 2 on an empty list makes three entries; 0 and 1 stay empty, so ResolveProperty falls
    // through them.
    if (m_slotBlocks.size() <= materialIndex)
        m_slotBlocks.resize(materialIndex + 1);
    m_slotBlocks[materialIndex] = block;
    m_hasBlock = true;
}

void Renderer::ClearPropertyBlocks() {
    m_block.Clear();
    m_slotBlocks.clear();
    m_hasBlock = false;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    out = m_block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, size_t materialIndex) const {
    if (materialIndex < m_slotBlocks.size())
        out = m_slotBlocks[materialIndex];
    else
        out.Clear();
}

bool Renderer::HasPropertyBlock() const {
    return m_hasBlock;
}

const MaterialProperty* Renderer::ResolveProperty(size_t materialIndex, int id) const {
    if (materialIndex < m_slotBlocks.size())
        if (const MaterialProperty* p = m_slotBlocks[materialIndex].Find(id))
            return p;
    if (const MaterialProperty* p = m_block.Find(id))
        return p;
    if (Material* m = sharedMaterialAt(materialIndex))
        return m->Find(id);
    return nullptr;
}

const MaterialProperty* Renderer::ResolveProperty(size_t materialIndex, const std::string& name) const {
    return ResolveProperty(materialIndex, Shader::PropertyToID(name));
}

glm::vec4 Renderer::ResolveVector(size_t materialIndex, const std::string& name,
                                  const glm::vec4& fallback) const {
    const MaterialProperty* p = ResolveProperty(materialIndex, name);
    // The type is checked after precedence is settled: a Float in the slot block hides a Vector in
    // the material and yields the fallback.
    return p && p->type == MaterialProperty::Type::Vector ? p->value : fallback;
}

float Renderer::ResolveFloat(size_t materialIndex, const std::string& name, float fallback) const {
    const MaterialProperty* p = ResolveProperty(materialIndex, name);
    return p && p->type == MaterialProperty::Type::Float ? p->value.x : fallback;
}

MeshBounds Renderer::worldBounds() const {
    glm::vec3 p = transform() ? transform()->position() : glm::vec3(0.0f);
    return MeshBounds{p, p};
}

void Renderer::OnEnable() {
    RenderSystem::Instance().RegisterRenderer(this);
}

void Renderer::OnDisable() {
    RenderSystem::Instance().UnregisterRenderer(this);
}

}  // namespace Engine
