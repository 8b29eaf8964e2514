/*
 * Builds simple meshes in code from a few primitives. Each public function fills a local Builder
 * with vertices and triangle indices, and Finish moves those arrays into a new mesh that the
 * caller owns. Primitives append to what is already there, so several can be combined into one
 * mesh with a single submesh. The order of the corners decides which way a face looks, so it must
 * be kept when a shape is changed.
 */
#include "race/objects/ProceduralMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace TempoDrive {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Accumulates triangles with clockwise winding seen from the side they face, as the engine draws them.
struct Builder {
    // Positions, normals and uv run in parallel: one index addresses the same vertex in all three.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> indices;

    // Appends without looking for duplicates and returns the new vertex's index, to be handed to
    // Tri.
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    // Triangle a, b, c whose face normal is cross(b - a, c - a), the engine's convention (see
    // Mesh::RecalculateNormals): in the left-handed world it winds clockwise seen from its front.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // A flat-shaded triangle facing the side of its counter-clockwise winding.
    void FlatTri(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no direction; the up vector stands in and avoids a division
        // by zero.
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
        // Each corner gets a vertex of its own, so neighbouring faces do not share normals and the
        // edges stay hard.
        Tri(Vertex(a, n, {0, 0}), Vertex(b, n, {1, 0}), Vertex(c, n, {0.5f, 1}));
    }
    // A flat quad a-b-c-d counter-clockwise seen from its front.
    void FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        // The normal comes from a, b and d alone, so c has to lie in their plane for the shading
        // to be right.
        glm::vec3 n = glm::cross(b - a, d - a);
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
        const uint32_t ia = Vertex(a, n, {0, 0}), ib = Vertex(b, n, {1, 0}), ic = Vertex(c, n, {1, 1}),
                       id = Vertex(d, n, {0, 1});
        Tri(ia, ib, ic);
        Tri(ia, ic, id);
    }
    // An upright prism over a convex polygon given counter-clockwise seen from above, base at its y.
    void AddPrism(const std::vector<glm::vec3>& poly, float height) {
        const glm::vec3 up(0, height, 0);
        const size_t n = poly.size();
        // Both ends are fans around the first corner, which is why the polygon must be convex. The
        // bottom swaps two corners to face down. Four corners give two triangles on top and two
        // below.
        for (size_t i = 1; i + 1 < n; ++i) {
            FlatTri(poly[0] + up, poly[i] + up, poly[i + 1] + up);
            FlatTri(poly[0], poly[i + 1], poly[i]);
        }
        for (size_t i = 0; i < n; ++i) {
            const glm::vec3& p0 = poly[i];
            // The modulo joins the last corner to the first and closes the wall.
            const glm::vec3& p1 = poly[(i + 1) % n];
            FlatQuad(p0, p1, p1 + up, p0 + up);
        }
    }
    void AddBox(const glm::vec3& center, const glm::vec3& size) {
        const glm::vec3 h = size * 0.5f;
        auto p = [&](float x, float y, float z) { return center + glm::vec3(x * h.x, y * h.y, z * h.z); };
        FlatQuad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // +Z
        FlatQuad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));  // -Z
        FlatQuad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));      // +X
        FlatQuad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // -X
        FlatQuad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1));      // +Y
        FlatQuad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // -Y
    }
    // Stands on base and rises along +Y. A topRadius of 0 makes a cone, and fewer than 3 segments
    // are raised to 3.
    void AddCylinder(const glm::vec3& base, float radius, float topRadius, float height, int segments) {
        segments = std::max(segments, 3);
        // Tilts the side normals to match the taper. With radius 1, top 0 and height 2 the slope
        // is 0.5, and (1, 0.5, 0) is at right angles to the side line (-1, 2, 0). The lower limit
        // on height avoids a division by zero.
        const float slope = (radius - topRadius) / std::max(height, 1e-4f);
        const uint32_t first = static_cast<uint32_t>(positions.size());
        // Runs one step past the last segment: the first column is repeated at the same place with
        // u = 1, so the texture does not run backwards across the seam.
        for (int i = 0; i <= segments; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
            const glm::vec3 n = glm::normalize(glm::vec3(dir.x, slope, dir.z));
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            Vertex(base + dir * radius, n, {u, 0});
            Vertex(base + dir * topRadius + glm::vec3(0, height, 0), n, {u, 1});
        }
        for (int i = 0; i < segments; ++i) {
            // Each column holds a bottom vertex and then a top one, so the next column is 2
            // further on. The offset first keeps this right when the builder already holds other
            // shapes.
            const uint32_t b0 = first + static_cast<uint32_t>(i) * 2, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
            // Seen from outside: b0 -> t0 -> t1 runs counter-clockwise when the angle grows clockwise.
            Tri(b0, t0, t1);
            Tri(b0, t1, b1);
        }
        // The caps have vertices of their own because their normals point straight up or down,
        // unlike those of the side. A radius of 0, as at the tip of a cone, gets no cap.
        auto cap = [&](float y, float r, bool top) {
            if (r <= 0.0f)
                return;
            const glm::vec3 n(0, top ? 1.0f : -1.0f, 0);
            const uint32_t c = Vertex(base + glm::vec3(0, y, 0), n, {0.5f, 0.5f});
            const uint32_t ring = static_cast<uint32_t>(positions.size());
            for (int i = 0; i <= segments; ++i) {
                const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
                Vertex(base + glm::vec3(std::cos(a) * r, y, std::sin(a) * r), n,
                       {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            }
            for (int i = 0; i < segments; ++i) {
                if (top)
                    Tri(c, ring + static_cast<uint32_t>(i) + 1, ring + static_cast<uint32_t>(i));
                else
                    Tri(c, ring + static_cast<uint32_t>(i), ring + static_cast<uint32_t>(i) + 1);
            }
        };
        cap(0.0f, radius, false);
        cap(height, topRadius, true);
    }
    // The ring lies in the XY plane with its hole along Z. R reaches from the centre to the middle
    // of the tube and r is the tube's own radius, so the outer edge is at R + r.
    void AddTorus(const glm::vec3& center, float R, float r, int segments, int sides) {
        segments = std::max(segments, 3);
        sides = std::max(sides, 3);
        const uint32_t first = static_cast<uint32_t>(positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 ringDir(std::cos(a), std::sin(a), 0.0f);
            for (int j = 0; j <= sides; ++j) {
                const float b = kTau * static_cast<float>(j) / static_cast<float>(sides);
                // Direction from the middle of the tube to its surface; already of unit length,
                // since ringDir and the Z axis are perpendicular unit vectors.
                const glm::vec3 n = ringDir * std::cos(b) + glm::vec3(0, 0, 1) * std::sin(b);
                Vertex(center + ringDir * R + n * r, n,
                       {static_cast<float>(i) / static_cast<float>(segments),
                        static_cast<float>(j) / static_cast<float>(sides)});
            }
        }
        // Each ring position has sides + 1 vertices, the last repeating the first for the uv seam.
        // With 8 sides the stride is 9, so the same point on the next ring position is 9 indices
        // on.
        const uint32_t stride = static_cast<uint32_t>(sides) + 1;
        for (int i = 0; i < segments; ++i)
            for (int j = 0; j < sides; ++j) {
                const uint32_t a = first + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(j);
                const uint32_t b = a + stride;
                Tri(a, b, b + 1);
                Tri(a, b + 1, a + 1);
            }
    }
};

// Empties the builder, so it must not be used again afterwards.
std::unique_ptr<Engine::Mesh> Finish(Builder& b, const char* name) {
    auto mesh = std::make_unique<Engine::Mesh>(name);
    // Sized from the positions, so it has to come before they are moved away. White leaves a
    // colour multiplied by it unchanged.
    mesh->colors.assign(b.positions.size(), glm::vec4(1.0f));
    mesh->positions = std::move(b.positions);
    mesh->normals = std::move(b.normals);
    mesh->uv = std::move(b.uv);
    mesh->submeshes = {std::move(b.indices)};
    // The arrays were written directly, so the mesh is told about the change once all are in
    // place.
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

std::unique_ptr<Engine::Mesh> ProceduralMeshes::Box(const glm::vec3& size) {
    Builder b;
    b.AddBox({0, 0, 0}, size);
    return Finish(b, "Box");
}

std::unique_ptr<Engine::Mesh> ProceduralMeshes::Cylinder(float radius, float topRadius, float height,
                                                         int segments) {
    Builder b;
    b.AddCylinder({0, 0, 0}, radius, topRadius, height, segments);
    return Finish(b, "Cylinder");
}

std::unique_ptr<Engine::Mesh> ProceduralMeshes::Torus(float R, float r, int segments, int sides) {
    Builder b;
    b.AddTorus({0, 0, 0}, R, r, segments, sides);
    return Finish(b, "Torus");
}

std::unique_ptr<Engine::Mesh> ProceduralMeshes::Sphere(float radius, int segments, int rings) {
    Builder b;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Rings run from the pole at +Y (v = 1) down to the pole at -Y (v = 0). Each pole is a full
    // row of vertices at one point, which differ only in u.
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float phi = glm::pi<float>() * v;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float theta = kTau * u;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            b.Vertex(n * radius, n, {u, 1.0f - v});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments) + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            const uint32_t c = a + stride;
            // The first and last rings meet at a pole: one triangle per quad there.
            if (r != 0)
                b.Tri(a, a + 1, c + 1);
            // Skipping the flat triangles leaves segments * (rings - 1) * 2: with 16 segments and
            // 8 rings, 224.
            if (r != rings - 1)
                b.Tri(a, c + 1, c);
        }
    return Finish(b, "Sphere");
}

// Two pyramids joined at a ring in the y = 0 plane. Both top and bottom are distances from that
// plane, so a positive bottom puts the tip below it. Six sides give 12 flat faces with 36
// vertices.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::Gem(float radius, float top, float bottom, int sides) {
    Builder b;
    sides = std::max(sides, 3);
    const glm::vec3 apex(0, top, 0), tip(0, -bottom, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        const glm::vec3 p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        b.FlatTri(apex, p1, p0);
        b.FlatTri(tip, p0, p1);
    }
    return Finish(b, "Gem");
}

// Points along +Z and stands on y = 0 with its top at thickness.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::Arrow(float width, float length, float thickness) {
    Builder b;
    // Two slanted bars meeting at the tip, each a thin box turned by hand.
    const float half = width * 0.5f, bar = width * 0.22f;
    const glm::vec3 tip(0, 0, length * 0.5f);
    // Builds one bar from an outer rear corner to the tip; side is -1 for -X and 1 for +X.
    auto slab = [&](float side) {
        const glm::vec3 outer(side * half, 0, -length * 0.5f);
        const glm::vec3 along = glm::normalize(tip - outer);
        // Points to the bar's right when looking along it, for either side, so one corner order
        // works for both bars. At width 1 the bar is 0.22 wide, 0.11 to each side of its centre
        // line, which puts the rear corners slightly outside the given width.
        const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), along)) * (bar * 0.5f);
        const glm::vec3 a = outer - across, bb = outer + across, c = tip + across, d = tip - across;
        // Rear left, front left, front right, rear right: the order AddPrism needs for the top to
        // face up.
        b.AddPrism({a, d, c, bb}, thickness);
    };
    slab(-1.0f);
    slab(1.0f);
    return Finish(b, "Arrow");
}

// A wedge centred on X and Z with its base at y = 0, rising from -Z to its full height at +Z. It
// is closed on all five sides, and the flat normals keep its edges sharp.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::Ramp(float width, float length, float height) {
    Builder b;
    const float hw = width * 0.5f, hl = length * 0.5f;
    const glm::vec3 l0(-hw, 0, -hl), r0(hw, 0, -hl), l1(-hw, 0, hl), r1(hw, 0, hl);
    const glm::vec3 lt(-hw, height, hl), rt(hw, height, hl);
    b.FlatQuad(r0, l0, lt, rt);  // slope, facing up and towards the approaching driver
    b.FlatQuad(l1, r1, rt, lt);  // back wall
    b.FlatQuad(l0, r0, r1, l1);  // bottom
    b.FlatTri(r0, rt, r1);       // right side
    b.FlatTri(l0, l1, lt);       // left side
    return Finish(b, "Ramp");
}

std::unique_ptr<Engine::Mesh> ProceduralMeshes::Gate(float width, float height, float pillar) {
    Builder b;
    // Moves the pillars in by half their thickness so their outer faces end at the given width.
    // Width 4 with pillars of 0.5 puts them at 1.75 either way and leaves an opening of 3.
    const float x = width * 0.5f - pillar * 0.5f;
    b.AddBox({-x, height * 0.5f, 0}, {pillar, height, pillar});
    b.AddBox({x, height * 0.5f, 0}, {pillar, height, pillar});
    // The crossbar lies within the height, so the passage is height - pillar high. Its extra depth
    // keeps its front and back faces out of the pillars' planes.
    b.AddBox({0, height - pillar * 0.5f, 0}, {width, pillar, pillar * 1.2f});
    return Finish(b, "Gate");
}

// One face only, looking towards -Z. It sets its vertices itself because FlatQuad puts v = 0 on
// the first edge, which here would turn the picture upside down.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::Quad(float width, float height) {
    Builder b;
    const float hw = width * 0.5f, hh = height * 0.5f;
    const glm::vec3 n(0, 0, -1);
    // Seen from -Z, +X is on the right; texture rows run from the top (v = 0).
    const uint32_t a = b.Vertex({hw, -hh, 0}, n, {1, 1});
    const uint32_t c = b.Vertex({-hw, -hh, 0}, n, {0, 1});
    const uint32_t d = b.Vertex({-hw, hh, 0}, n, {0, 0});
    const uint32_t e = b.Vertex({hw, hh, 0}, n, {1, 0});
    b.Tri(a, c, d);
    b.Tri(a, d, e);
    return Finish(b, "Quad");
}

std::unique_ptr<Engine::Mesh> ProceduralMeshes::SpikeRow(float width, float height, int count) {
    Builder b;
    count = std::max(count, 1);
    const float step = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Centres each spike in its share of the width: width 3 with 3 spikes gives -1, 0 and 1.
        // The radius of 0.45 steps leaves a gap of a tenth of a step between neighbours.
        const float x = -width * 0.5f + step * (static_cast<float>(i) + 0.5f);
        b.AddCylinder({x, 0, 0}, step * 0.45f, 0.0f, height, 8);
    }
    return Finish(b, "SpikeRow");
}

// A ring on top, a shaft below it and two teeth towards +X, upright in the XY plane. The parts
// overlap instead of being welded together.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::Key(float length) {
    Builder b;
    const float bow = length * 0.22f;
    b.AddTorus({0, length * 0.5f - bow, 0}, bow, bow * 0.28f, 20, 8);
    // For length 1 the shaft runs from -0.398 to 0.222. The ring's tube is centred at 0.06 at its
    // lowest point, so the shaft passes through it and no gap shows.
    b.AddBox({0, -bow * 0.4f, 0}, {length * 0.1f, length * 0.62f, length * 0.1f});
    // Starts inside the shaft, whose side is at 0.05 for length 1, and sticks out to 0.16; the
    // upper tooth ends at 0.13.
    b.AddBox({length * 0.09f, -length * 0.38f, 0}, {length * 0.14f, length * 0.07f, length * 0.08f});
    b.AddBox({length * 0.08f, -length * 0.25f, 0}, {length * 0.1f, length * 0.06f, length * 0.08f});
    return Finish(b, "Key");
}

// Two upright beams of height 1 standing on y = 0, so an object's Y scale sets their height. The
// gap is measured between their centre lines; the clear space is gap - width.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::SideBeams(float gap, float width, float topShade) {
    Builder b;
    for (float side : {-1.0f, 1.0f})
        b.AddBox({side * gap * 0.5f, 0.5f, 0.0f}, {width, 1.0f, width});
    auto mesh = Finish(b, "SideBeams");
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        // Blends from full white at the foot to topShade at the top: with topShade 0.2, y = 0
        // gives 1 and y = 1 gives 0.2. Vertices exist only at these two heights, so the gradient
        // between comes from interpolation.
        const float shade = 1.0f + (topShade - 1.0f) * std::clamp(mesh->positions[i].y, 0.0f, 1.0f);
        mesh->colors[i] = glm::vec4(shade, shade, shade, 1.0f);
    }
    // Finish reported the mesh while it was still white, so the new colours need another call.
    mesh->MarkChanged();
    return mesh;
}

// A torus in the XY plane with a coarse six-sided tube. The thickness is the tube's radius, so
// 0.05 gives a tube about 0.1 across.
std::unique_ptr<Engine::Mesh> ProceduralMeshes::NeonRing(float radius, float thickness, int segments) {
    Builder b;
    b.AddTorus({0, 0, 0}, radius, thickness, segments, 6);
    return Finish(b, "NeonRing");
}

}  // namespace TempoDrive
