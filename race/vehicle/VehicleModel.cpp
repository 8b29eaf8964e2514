/*
 * Turns a design's outlines, rods and stripes into triangle meshes, and makes wheels from circles
 * and quads in code. Outlines are cleaned and triangulated, then extruded into solids or laid on
 * the body's sides. All geometry gathers in a Builder, and Finish moves it into a mesh. Build
 * takes from the design what belongs to one layer, while Has answers from the materials without
 * building. A car's body is split between two layers: the edges that count as glass are left out
 * of the paint mesh and land in the glass mesh.
 */
#include "race/vehicle/VehicleModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace TempoDrive {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kTau = 6.28318531f;

// Collects one mesh. p, n, uv and c run in parallel, one entry per vertex, and idx has three
// entries per triangle. Set color before adding geometry, as vertices already added keep theirs.
struct Builder {
    std::vector<vec3> p, n;
    std::vector<vec2> uv;
    std::vector<vec4> c;
    std::vector<uint32_t> idx;
    vec4 color{1.0f};

    uint32_t V(const vec3& pos, const vec3& normal) {
        p.push_back(pos);
        n.push_back(normal);
        uv.push_back(vec2(pos.z, pos.y));
        c.push_back(color);
        return static_cast<uint32_t>(p.size() - 1);
    }
    // A triangle wound so that it faces along `out`.
    void Tri(uint32_t a, uint32_t b, uint32_t d, const vec3& out) {
        // The cross product is the face's normal for the order a, b, d; when it points against
        // out, swapping two corners turns the face round. Callers can so mirror a shape by
        // changing only out.
        if (glm::dot(glm::cross(p[b] - p[a], p[d] - p[a]), out) < 0.0f)
            std::swap(b, d);
        idx.insert(idx.end(), {a, b, d});
    }
    void Quad(const vec3& a, const vec3& b, const vec3& c2, const vec3& d, const vec3& normal) {
        const uint32_t i = V(a, normal), j = V(b, normal), k = V(c2, normal), l = V(d, normal);
        Tri(i, j, k, normal);
        Tri(i, k, l, normal);
    }
    // Has to be the last call on a builder, since it moves the arrays out. Without triangles it
    // gives null, which Build passes on for an empty layer.
    std::unique_ptr<Engine::Mesh> Finish(const std::string& name) {
        if (idx.empty())
            return nullptr;
        auto mesh = std::make_unique<Engine::Mesh>(name);
        mesh->positions = std::move(p);
        mesh->normals = std::move(n);
        mesh->uv = std::move(uv);
        mesh->colors = std::move(c);
        mesh->submeshes = {std::move(idx)};
        mesh->MarkChanged();
        return mesh;
    }
};

// Shoelace formula: positive for counter-clockwise points with u to the right and v up. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; read backwards it gives -1.
float Area(const std::vector<vec2>& poly) {
    float a = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

float Cross(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The outline counter-clockwise, without repeated points.
std::vector<vec2> Clean(const std::vector<vec2>& in) {
    std::vector<vec2> out;
    for (const vec2& q : in)
        if (out.empty() || glm::distance(out.back(), q) > 1e-4f)
            out.push_back(q);
    while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-4f)
        out.pop_back();
    // Triangulate takes a left turn as convex and Extrude takes the right of an edge as outside;
    // both hold only for a counter-clockwise outline.
    if (Area(out) < 0.0f)
        std::reverse(out.begin(), out.end());
    return out;
}

// Ear clipping of a simple counter-clockwise polygon: index triples into it.
std::vector<uint32_t> Triangulate(const std::vector<vec2>& poly) {
    std::vector<uint32_t> out;
    std::vector<uint32_t> ring(poly.size());
    for (uint32_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    size_t guard = 0;
    // Each pass cuts off one corner as a triangle, and the last three corners make the final one:
    // 6 points take 3 passes and give 4 triangles. Fewer than 3 points give none.
    while (ring.size() > 3 && guard < poly.size() * poly.size()) {
        ++guard;
        const size_t n = ring.size();
        size_t ear = n;
        float bestConvex = -1.0f;
        for (size_t i = 0; i < n; ++i) {
            const vec2 a = poly[ring[(i + n - 1) % n]], b = poly[ring[i]], c = poly[ring[(i + 1) % n]];
            const float turn = Cross(a, b, c);
            if (turn <= 1e-9f)
                continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n)
                    continue;
                const vec2 q = poly[ring[k]];
                // q is inside when it is left of all three edges. A point right on an edge counts
                // as inside too, so that corner is passed over.
                empty = !(Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f);
            }
            if (empty) {
                ear = i;
                break;
            }
            if (turn > bestConvex) {
                bestConvex = turn;
                ear = i;  // no clean ear: the sharpest convex corner goes anyway
            }
        }
        if (ear == n)
            ear = 0;
        out.insert(out.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(ear));
    }
    if (ring.size() == 3)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Side-view point (u forward, v up) at lateral x.
vec3 At(vec2 q, float x) {
    return vec3(x, q.y, q.x);
}

// A solid from an outline: its two side faces at centre -+ the half width (which may follow the
// body's narrowing) and the band around it. Band edges that pass `glass` go to the glass builder.
template <class Width, class IsGlass>
void Extrude(Builder& solid, Builder* glass, const std::vector<vec2>& outline, float centre,
             const Width& width, const IsGlass& isGlass) {
    const std::vector<vec2> poly = Clean(outline);
    if (poly.size() < 3)
        return;
    const std::vector<uint32_t> tris = Triangulate(poly);
    for (const float s : {-1.0f, 1.0f}) {
        const uint32_t base = static_cast<uint32_t>(solid.p.size());
        for (const vec2& q : poly) {
            // The narrowing tilts the side towards the sky.
            const float h = 0.02f;
            // Slope of the half width from 2 cm below the point to 2 cm above. If the width falls
            // from 0.90 to 0.89 over those 4 cm, the slope is -0.25 and the normal before scaling
            // is (s, 0.25, 0), tilted upwards.
            const float slope = (width(q.y + h) - width(q.y - h)) / (2.0f * h);
            solid.V(At(q, centre + s * width(q.y)), glm::normalize(vec3(s, -slope, 0.0f)));
        }
        for (size_t t = 0; t < tris.size(); t += 3)
            solid.Tri(base + tris[t], base + tris[t + 1], base + tris[t + 2], vec3(s, 0.0f, 0.0f));
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        const vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const vec2 d = b - a;
        if (glm::length(d) < 1e-5f)
            continue;
        const vec2 out2 = glm::normalize(vec2(d.y, -d.x));  // outwards of a counter-clockwise outline
        const vec3 normal(0.0f, out2.y, out2.x);
        // Only the band can go to glass; the side faces above stay in solid. With a null glass the
        // whole band stays there and isGlass is not asked.
        Builder& b3 = glass && isGlass(a, b, out2) ? *glass : solid;
        b3.Quad(At(a, centre - width(a.y)), At(b, centre - width(b.y)), At(b, centre + width(b.y)),
                At(a, centre + width(a.y)), normal);
    }
}

// Polygons laid flat on the body's sides, a little proud of them.
void Skin(Builder& b, const VehicleDesign::Vehicle& v, const std::vector<vec2>& outline, float lift) {
    // The width is taken at each point's own height, so a panel follows the narrowing at its
    // corners. The lift keeps it out of the body's surface, where the two would flicker.
    const std::vector<vec2> poly = Clean(outline);
    if (poly.size() < 3)
        return;
    const std::vector<uint32_t> tris = Triangulate(poly);
    for (const float s : {-1.0f, 1.0f}) {
        const uint32_t base = static_cast<uint32_t>(b.p.size());
        for (const vec2& q : poly)
            b.V(At(q, s * (v.HalfWidthAt(q.y) + lift)), vec3(s, 0.0f, 0.0f));
        for (size_t t = 0; t < tris.size(); t += 3)
            b.Tri(base + tris[t], base + tris[t + 1], base + tris[t + 2], vec3(s, 0.0f, 0.0f));
    }
}

// A ribbon of the given width along a side-view line, on both sides.
void Ribbon(Builder& b, const VehicleDesign::Vehicle& v, const std::vector<vec2>& line, float width,
            float lift) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const vec2 a = line[i], c = line[i + 1];
        // The segment's direction turned a quarter to the left, at half the width: for a level
        // segment going forwards and a width of 0.04 it is (0, 0.02).
        const vec2 up = glm::normalize(vec2(-(c - a).y, (c - a).x)) * (width * 0.5f);
        for (const float s : {-1.0f, 1.0f}) {
            auto x = [&](vec2 q) { return s * (v.HalfWidthAt(q.y) + lift); };
            b.Quad(At(a - up, x(a - up)), At(c - up, x(c - up)), At(c + up, x(c + up)), At(a + up, x(a + up)),
                   vec3(s, 0.0f, 0.0f));
        }
    }
}

// A square tube between two points at lateral x.
void Tube(Builder& b, vec2 a2, vec2 c2, float x, float r) {
    const vec3 a = At(a2, x), c = At(c2, x);
    const vec3 axis = c - a;
    if (glm::length(axis) < 1e-5f)
        return;
    const vec3 side(1.0f, 0.0f, 0.0f);
    const vec3 up = glm::normalize(glm::cross(axis, side));
    // The section is a square with sides of 2 * r. Its corners go round in order, so the sum of
    // two neighbours points straight out of the face between them. The ends stay open.
    const vec3 corners[4] = {side * r + up * r, -side * r + up * r, -side * r - up * r, side * r - up * r};
    for (int k = 0; k < 4; ++k) {
        const vec3 e0 = corners[k], e1 = corners[(k + 1) % 4];
        b.Quad(a + e0, c + e0, c + e1, a + e1, glm::normalize(e0 + e1));
    }
}

// An unknown name gives the grey at the end. So do paint, glass and neon when a rod carries them,
// since rods go to the trim whatever their material.
vec4 TrimColor(const VehicleDesign::Vehicle& v, const std::string& material) {
    if (material == "accent")
        return v.accent;
    if (material == "dark")
        return vec4(0.14f, 0.15f, 0.18f, 1.0f);
    if (material == "metal")
        return vec4(0.42f, 0.45f, 0.5f, 1.0f);
    if (material == "chrome")
        return vec4(0.85f, 0.88f, 0.93f, 1.0f);
    if (material == "seat")
        return vec4(0.1f, 0.1f, 0.13f, 1.0f);
    if (material == "lamp")
        return vec4(1.0f, 0.95f, 0.7f, 1.0f);
    return vec4(0.5f, 0.5f, 0.55f, 1.0f);
}

VehicleModel::Layer LayerOf(const std::string& material) {
    if (material == "paint")
        return VehicleModel::Layer::Paint;
    if (material == "glass")
        return VehicleModel::Layer::Glass;
    if (material == "neon")
        return VehicleModel::Layer::Neon;
    return VehicleModel::Layer::Trim;
}

}  // namespace

// Has to select as Build does. It looks at materials and not at shapes, so it can be true where
// Build returns null, as for the glass of a car body without any glass edge.
bool VehicleModel::Has(const VehicleDesign::Vehicle& v, Layer layer) {
    if (layer == Layer::Neon && !v.stripes.empty())
        return true;
    if (layer == Layer::Trim && !v.rods.empty())
        return true;
    for (const VehicleDesign::Part& part : v.parts)
        if (LayerOf(part.material) == layer || (layer == Layer::Glass && part.name == "Body" && !v.moto))
            return true;
    return false;
}

std::unique_ptr<Engine::Mesh> VehicleModel::Build(const VehicleDesign::Vehicle& v, Layer layer) {
    Builder b;
    Builder glassBand;
    for (const VehicleDesign::Part& part : v.parts) {
        const Layer own = LayerOf(part.material);
        const bool body = part.name == "Body" && !v.moto;
        // The cabin's slanted faces above the belt line are its windscreen and rear window.
        const bool wantBand = body && (layer == Layer::Paint || layer == Layer::Glass);
        if (own != layer && !wantBand)
            continue;
        b.color = layer == Layer::Trim ? TrimColor(v, part.material) : vec4(1.0f);
        for (const auto& contour : part.contours) {
            // Painted skins lie 12 mm off the body and others 6 mm, so paint is on top where they
            // overlap. The layer is checked again because a body may be here only for its band.
            if (part.halfWidth <= 0.0f) {
                if (own == layer)
                    Skin(b, v, contour, part.material == "paint" ? 0.012f : 0.006f);
                continue;
            }
            auto isGlass = [&v](vec2 a, vec2 c, vec2 out) {
                // An edge from (0.9, 1.0) to (0.4, 1.4) faces along (0.62, 0.78), so it is glass
                // with the belt at 0.9: both ends are above 0.93 and 0.62 is over 0.3. A level
                // roof has 0 there and stays paint. With the default belt of 100 no ordinary body
                // has a glass band.
                return std::min(a.y, c.y) > v.belt + 0.03f && std::fabs(out.x) > 0.3f;
            };
            auto bodyWidth = [&v](float y) { return v.HalfWidthAt(y); };
            auto flat = [&part](float) { return part.halfWidth; };
            const std::vector<float> centres =
                part.side > 0.0f ? std::vector<float>{-part.side, part.side} : std::vector<float>{0.0f};
            for (const float centre : centres) {
                if (body) {
                    // Extrude sends glass edges to glassBand in either case. For paint the solid
                    // is kept and the band is dropped at the end; for glass the solid is thrown
                    // away with scratch and the band is kept. So the two meshes divide the body
                    // without overlap.
                    Builder scratch;
                    Extrude(layer == Layer::Paint ? b : scratch, &glassBand, contour, centre, bodyWidth,
                            isGlass);
                } else {
                    Extrude(b, nullptr, contour, centre, flat, isGlass);
                }
            }
        }
    }
    if (layer == Layer::Glass) {
        // The band's quads join the glass mesh.
        const uint32_t base = static_cast<uint32_t>(b.p.size());
        b.p.insert(b.p.end(), glassBand.p.begin(), glassBand.p.end());
        b.n.insert(b.n.end(), glassBand.n.begin(), glassBand.n.end());
        b.uv.insert(b.uv.end(), glassBand.uv.begin(), glassBand.uv.end());
        b.c.insert(b.c.end(), glassBand.c.begin(), glassBand.c.end());
        // Band indices count from the band's own first vertex, so they move up by the vertices
        // that were in b before: with 8 there, index 0 becomes 8.
        for (uint32_t i : glassBand.idx)
            b.idx.push_back(base + i);
    }
    if (layer == Layer::Neon) {
        b.color = vec4(1.0f);
        for (const auto& line : v.stripes)
            Ribbon(b, v, line, v.stripeWidth, 0.008f);
    }
    if (layer == Layer::Trim)
        for (const VehicleDesign::Rod& rod : v.rods) {
            b.color = TrimColor(v, rod.material);
            const std::vector<float> xs =
                rod.side > 0.0f ? std::vector<float>{-rod.side, rod.side} : std::vector<float>{0.0f};
            for (const float x : xs)
                for (size_t i = 0; i + 1 < rod.points.size(); ++i)
                    Tube(b, rod.points[i], rod.points[i + 1], x, rod.radius);
        }
    // Indexed by the layer's number, so the order must match the Layer enum.
    static const char* names[] = {"Paint", "Glass", "Trim", "Neon"};
    return b.Finish(std::string("Vehicle") + std::to_string(v.id) + names[static_cast<int>(layer)]);
}

std::unique_ptr<Engine::Mesh> VehicleModel::Wheel(const VehicleDesign::Wheel& w, float width) {
    Builder b;
    // An even count, so that raised and low blocks of a knobby tread still alternate where the
    // circle closes.
    const int seg = 28;
    const float half = width * 0.5f;
    // With P, angle 0 points up (+y) and a quarter turn points forwards (+z).
    auto ring = [](float r, float a) { return vec2(std::cos(a) * r, std::sin(a) * r); };
    // Point on the wheel: x across, (y, z) in the wheel's plane.
    auto P = [](float x, vec2 q) { return vec3(x, q.x, q.y); };
    const vec4 rubber(0.06f, 0.06f, 0.075f, 1.0f), wall(0.16f, 0.16f, 0.19f, 1.0f);
    const float rim = w.rimRatio;
    for (int i = 0; i < seg; ++i) {
        const float a0 = kTau * i / seg, a1 = kTau * (i + 1) / seg;
        const vec2 o0 = ring(1.0f, a0), o1 = ring(1.0f, a1);
        // Tread (knobby tyres step in and out).
        const float tread = w.knobby && i % 2 == 0 ? 1.06f : 1.0f;
        b.color = rubber;
        b.Quad(P(-half, o0 * tread), P(-half, o1 * tread), P(half, o1 * tread), P(half, o0 * tread),
               P(0.0f, ring(1.0f, (a0 + a1) * 0.5f)));
        // Both side walls, the outer one with a white band on white-wall tyres.
        for (const float s : {-1.0f, 1.0f}) {
            b.color = wall;
            b.Quad(P(s * half, o0), P(s * half, o1), P(s * half, ring(rim, a1)), P(s * half, ring(rim, a0)),
                   vec3(s, 0.0f, 0.0f));
        }
        if (w.whiteWall) {
            b.color = vec4(0.92f, 0.92f, 0.9f, 1.0f);
            b.Quad(P(half + 0.002f, ring(0.9f, a0)), P(half + 0.002f, ring(0.9f, a1)),
                   P(half + 0.002f, ring(0.8f, a1)), P(half + 0.002f, ring(0.8f, a0)),
                   vec3(1.0f, 0.0f, 0.0f));
        }
        // The rim's dish, recessed a little.
        b.color = w.metalDark;
        // The outer face is a stack of flat layers, kept apart so that none lies in another's
        // plane. Measured from half: dish -0.02, caliper -0.01, white band +0.002, lip +0.004,
        // spokes +0.006, neon ring +0.008, hub cap +0.012. The inner radius of 0 makes this quad a
        // wedge.
        b.Quad(P(half - 0.02f, ring(rim, a0)), P(half - 0.02f, ring(rim, a1)),
               P(half - 0.02f, ring(0.0f, a1)), P(half - 0.02f, ring(0.0f, a0)), vec3(1.0f, 0.0f, 0.0f));
        // The rim's lip.
        b.color = w.metal;
        b.Quad(P(half + 0.004f, ring(rim, a0)), P(half + 0.004f, ring(rim, a1)),
               P(half + 0.004f, ring(rim * 0.9f, a1)), P(half + 0.004f, ring(rim * 0.9f, a0)),
               vec3(1.0f, 0.0f, 0.0f));
    }
    // Spokes: tapered blades from the hub to the rim, bent by the twist.
    const int spokes = std::min(w.spokes, w.kind == "Wire" ? 14 : 12);
    const float spokeWidth = w.kind == "Wire"   ? 0.025f
                             : w.kind == "Dish" ? 0.3f
                             : w.kind == "Mesh" ? 0.07f
                                                : 0.11f;
    b.color = w.metal;
    for (int k = 0; k < spokes; ++k) {
        const float a = kTau * k / spokes;
        const int steps = w.twist != 0.0f ? 4 : 1;
        for (int s = 0; s < steps; ++s) {
            const float t0 = static_cast<float>(s) / steps, t1 = static_cast<float>(s + 1) / steps;
            // Spokes start at 0.18, inside the hub cap's radius of 0.2, and end at 92% of the rim:
            // for a rim of 0.68 at 0.626.
            const float r0 = 0.18f + (rim * 0.92f - 0.18f) * t0, r1 = 0.18f + (rim * 0.92f - 0.18f) * t1;
            // Squaring t keeps the spoke straight near the hub and bends it towards the rim: a
            // twist of 0.4 turns it by 0.1 halfway and by 0.4 at the end.
            const float b0 = a + w.twist * t0 * t0, b1 = a + w.twist * t1 * t1;
            const float w0 = spokeWidth * (1.0f - 0.35f * t0), w1 = spokeWidth * (1.0f - 0.35f * t1);
            const vec2 c0 = ring(r0, b0), c1 = ring(r1, b1);
            const vec2 n0 = vec2(-std::sin(b0), std::cos(b0)) * w0 * 0.5f,
                       n1 = vec2(-std::sin(b1), std::cos(b1)) * w1 * 0.5f;
            b.Quad(P(half + 0.006f, c0 - n0), P(half + 0.006f, c1 - n1), P(half + 0.006f, c1 + n1),
                   P(half + 0.006f, c0 + n0), vec3(1.0f, 0.0f, 0.0f));
        }
    }
    // Hub cap in the accent colour.
    b.color = w.accent;
    for (int i = 0; i < 12; ++i) {
        const float a0 = kTau * i / 12, a1 = kTau * (i + 1) / 12;
        const uint32_t c = b.V(P(half + 0.012f, vec2(0.0f)), vec3(1.0f, 0.0f, 0.0f));
        const uint32_t p0 = b.V(P(half + 0.012f, ring(0.2f, a0)), vec3(1.0f, 0.0f, 0.0f));
        const uint32_t p1 = b.V(P(half + 0.012f, ring(0.2f, a1)), vec3(1.0f, 0.0f, 0.0f));
        b.Tri(c, p0, p1, vec3(1.0f, 0.0f, 0.0f));
    }
    if (w.caliper) {
        // A brake caliper behind the spokes, at the top of the disc.
        b.color = w.caliperColor;
        // One flat quad from 55% to 85% of the rim's radius, seen through the gaps between the
        // spokes.
        b.Quad(P(half - 0.01f, ring(rim * 0.85f, 1.2f)), P(half - 0.01f, ring(rim * 0.85f, 1.95f)),
               P(half - 0.01f, ring(rim * 0.55f, 1.95f)), P(half - 0.01f, ring(rim * 0.55f, 1.2f)),
               vec3(1.0f, 0.0f, 0.0f));
    }
    return b.Finish("Wheel");
}

std::unique_ptr<Engine::Mesh> VehicleModel::WheelRing(const VehicleDesign::Wheel& w, float width) {
    Builder b;
    const int seg = 28;
    const float x = width * 0.5f + 0.008f;
    // The ring straddles the rim's edge: for a rim of 0.68 it reaches from 0.639 to 0.707. It is a
    // mesh of its own because it takes a neon material, while the wheel uses the trim's.
    const float outer = w.rimRatio * 1.04f, inner = w.rimRatio * 0.94f;
    for (int i = 0; i < seg; ++i) {
        const float a0 = kTau * i / seg, a1 = kTau * (i + 1) / seg;
        auto q = [x](float r, float a) { return vec3(x, std::cos(a) * r, std::sin(a) * r); };
        b.Quad(q(outer, a0), q(outer, a1), q(inner, a1), q(inner, a0), vec3(1.0f, 0.0f, 0.0f));
    }
    return b.Finish("WheelRing");
}

}  // namespace TempoDrive
