/*
 * Extrudes flat cross-section profiles along a spline into one mesh, with a submesh for each
 * channel. Setters only mark the mesh dirty; RebuildIfNeeded regenerates it when that mark, the
 * spline or the transform calls for it. Generate refills all the buffers and then records the
 * state that needsRebuild compares against. Curve samples are in world space and vertices in the
 * object's space, so moving the object also makes the mesh stale.
 */
#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineSystem.h"

namespace Engine {

std::vector<SplineMesh::Edge> SplineMesh::FlatProfile() {
    // Drawn left to right, which makes the surface face up. The x values span one unit and are
    // multiplied by the mesh width in Generate.
    return {Edge{{-0.5f, 0.0f}, {0.5f, 0.0f}}};
}

std::vector<SplineMesh::Edge> SplineMesh::WallProfile(float height) {
    // Left wall drawn downward and right wall upward, so both face the middle of the road.
    return {Edge{{-0.5f, height}, {-0.5f, 0.0f}}, Edge{{0.5f, 0.0f}, {0.5f, height}}};
}

std::vector<SplineMesh::Edge> SplineMesh::RoadProfile(float wallHeight) {
    std::vector<Edge> edges = WallProfile(wallHeight);
    // Goes between the two walls, so the edges run left wall, floor, right wall.
    edges.insert(edges.begin() + 1, FlatProfile().front());
    return edges;
}

SplineMesh::SplineMesh() : m_mesh(std::make_unique<Mesh>("SplineMesh")) {
    // Even channels start as a floor and odd ones as walls 0.5 high.
    for (int i = 0; i < kChannelCount; ++i)
        m_channels[i].profile = i % 2 == 0 ? FlatProfile() : WallProfile(0.5f);
    m_mesh->submeshes.resize(kChannelCount);
}

SplineMesh::~SplineMesh() {
    SplineSystem::Instance().Remove(this);
}

void SplineMesh::OnEnable() {
    SplineSystem::Instance().Add(this);
    AttachToFilter();
}

void SplineMesh::OnDisable() {
    SplineSystem::Instance().Remove(this);
}

void SplineMesh::AttachToFilter() {
    // Also called at the end of Generate, so a filter added after OnEnable still receives the
    // mesh. A different mesh already on the filter is replaced.
    if (MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->mesh() != m_mesh.get())
        filter->setSharedMesh(m_mesh.get());
}

void SplineMesh::setWidth(float width) {
    if (width != m_width) {
        m_width = width;
        m_dirty = true;
    }
}

void SplineMesh::setUvLength(float unitsPerRepeat) {
    // Generate divides by this length, so zero and negative values are raised to a small positive
    // one.
    unitsPerRepeat = std::max(unitsPerRepeat, 0.001f);
    if (unitsPerRepeat != m_uvLength) {
        m_uvLength = unitsPerRepeat;
        m_dirty = true;
    }
}

bool SplineMesh::CheckChannel(int channel) const {
    if (channel >= 0 && channel < kChannelCount)
        return true;
    Log::Error("SplineMesh \"" + (gameObject() ? gameObject()->name() : std::string()) + "\": channel " +
               std::to_string(channel) + " does not exist (0 to " + std::to_string(kChannelCount - 1) + ")");
    return false;
}

const SplineMesh::Channel& SplineMesh::GetChannel(int channel) const {
    return CheckChannel(channel) ? m_channels[channel] : m_channels[0];
}

void SplineMesh::SetChannel(int channel, Channel settings) {
    if (!CheckChannel(channel))
        return;
    settings.clipFrom = std::clamp(settings.clipFrom, 0.0, 1.0);
    settings.clipTo = std::clamp(settings.clipTo, 0.0, 1.0);
    // Reversed ends are accepted: 0.8 to 0.2 is stored as 0.2 to 0.8.
    if (settings.clipFrom > settings.clipTo)
        std::swap(settings.clipFrom, settings.clipTo);
    m_channels[channel] = std::move(settings);
    m_dirty = true;
}

void SplineMesh::SetChannelClipRange(int channel, double from, double to) {
    if (!CheckChannel(channel))
        return;
    // Works on a copy so that SetChannel clamps and orders the new ends.
    Channel c = m_channels[channel];
    c.clipFrom = from;
    c.clipTo = to;
    SetChannel(channel, std::move(c));
}

void SplineMesh::SetChannelProfile(int channel, std::vector<Edge> profile) {
    if (!CheckChannel(channel))
        return;
    m_channels[channel].profile = std::move(profile);
    m_dirty = true;
}

void SplineMesh::SetChannelEnabled(int channel, bool enabled) {
    if (!CheckChannel(channel))
        return;
    m_channels[channel].enabled = enabled;
    m_dirty = true;
}

void SplineMesh::GetChannelRange(int channel, double& from, double& to) const {
    const Channel& c = GetChannel(channel);
    from = std::max(c.clipFrom, clipFrom());
    to = std::min(c.clipTo, clipTo());
    // Ranges that don't overlap collapse to an empty one, which Generate skips: a channel of 0 to
    // 0.3 under a clip range of 0.5 to 1 gives 0.5 to 0.5.
    if (to < from)
        to = from;
}

void SplineMesh::OnSplineChanged() {
    m_dirty = true;
}

bool SplineMesh::needsRebuild() const {
    const SplineComputer* c = spline();
    // Comparing the presence of a spline catches one that was assigned or went away since the last
    // build without setting the dirty mark.
    if (m_dirty || m_builtWithSpline != (c != nullptr) || (c && c->needsRebuild()))
        return true;
    const Transform* t = transform();
    return t && t->version() != m_builtTransformVersion;
}

bool SplineMesh::RebuildIfNeeded() {
    if (!needsRebuild())
        return false;
    Generate();
    return true;
}

void SplineMesh::Rebuild() {
    SplineUser::Rebuild();
    Generate();
}

void SplineMesh::Generate() {
    Mesh& mesh = *m_mesh;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.submeshes.resize(kChannelCount);
    // The buffers are emptied before the spline is checked, so losing the spline leaves an empty
    // mesh and not the old shape.
    for (auto& indices : mesh.submeshes)
        indices.clear();

    SplineComputer* computer = spline();
    const Transform* t = transform();
    if (computer && t) {
        // Must come before samples(), whose contents are valid only until the next rebuild.
        computer->RebuildIfNeeded();
        const std::vector<SplineSample>& samples = computer->samples();
        const double length = computer->CalculateLength();
        const glm::mat4 toLocal = t->worldToLocalMatrix();
        const glm::quat toLocalRotation = glm::inverse(t->rotation());
        for (int ch = 0; ch < kChannelCount && samples.size() >= 2; ++ch) {
            const Channel& channel = m_channels[ch];
            double from, to;
            GetChannelRange(ch, from, to);
            if (!channel.enabled || to <= from || channel.profile.empty())
                continue;

            // Cross-sections: the exact ends of the range and every cached sample strictly inside it.
            m_rings.clear();
            m_rings.push_back(computer->Evaluate(from));
            // upper_bound skips a sample lying exactly at from, which already has its ring. With
            // samples at 0, 0.1, 0.2 and 0.3, a range of 0.1 to 0.25 gives rings at 0.1, 0.2 and
            // 0.25.
            auto inside = std::upper_bound(samples.begin(), samples.end(), from,
                                           [](double p, const SplineSample& s) { return p < s.percent; });
            for (; inside != samples.end() && inside->percent < to; ++inside)
                m_rings.push_back(*inside);
            m_rings.push_back(computer->Evaluate(to));

            std::vector<uint32_t>& indices = mesh.submeshes[ch];
            for (const Edge& edge : channel.profile) {
                const glm::vec2 along = edge.to - edge.from;
                // An edge without length has no direction, and normalizing it below would divide
                // by zero.
                if (glm::dot(along, along) <= 0.0f)
                    continue;
                // The edge turned a quarter to its left: a floor edge (1, 0) faces (0, 1), and a
                // wall drawn downward faces (1, 0). Reversing an edge therefore flips its normal.
                const glm::vec2 facing = glm::normalize(glm::vec2(-along.y, along.x));
                // Each edge gets its own vertices, so a floor and a wall meeting at a corner keep
                // separate normals and the crease stays sharp.
                const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
                for (const SplineSample& ring : m_rings) {
                    // Measured from the start of the spline, not of the channel, so the texture
                    // lines up between channels with different ranges. Percent 0.5 of 40 units
                    // with 4 units per repeat gives 5.
                    const float v = static_cast<float>(ring.percent * length / m_uvLength);
                    const glm::vec3 normal = toLocalRotation * (ring.right * facing.x + ring.up * facing.y);
                    const glm::vec4 color = ring.color * channel.color;
                    for (int end = 0; end < 2; ++end) {
                        const glm::vec2 q = end == 0 ? edge.from : edge.to;
                        // Width stretches only x, while the sample's size scales both axes: x 0.5
                        // at width 4 and size 1 lies 2 units to the right.
                        const glm::vec3 world = ring.position + ring.right * (q.x * m_width * ring.size) +
                                                ring.up * (q.y * ring.size);
                        mesh.positions.push_back(glm::vec3(toLocal * glm::vec4(world, 1.0f)));
                        mesh.normals.push_back(normal);
                        mesh.uv.push_back(glm::vec2(static_cast<float>(end), v));
                        mesh.colors.push_back(color);
                    }
                }
                // Quad between ring i and i + 1: a/b its edge ends on ring i, c/d on ring i + 1.
                for (uint32_t i = 0; i + 1 < m_rings.size(); ++i) {
                    // Each ring adds two vertices, hence the step of 2. With base 0 and i = 1 the
                    // triangles are 2, 4, 3 and 3, 4, 5, both wound the same way.
                    const uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
                    indices.insert(indices.end(), {a, c, b, b, c, d});
                }
            }
        }
    }
    mesh.MarkChanged();
    // Cleared after the build, so a mark set while the computer rebuilt above is dropped too; the
    // mesh already follows that curve.
    m_dirty = false;
    m_builtWithSpline = computer != nullptr;
    m_builtTransformVersion = t ? t->version() : 0;
    AttachToFilter();
}

}  // namespace Engine
