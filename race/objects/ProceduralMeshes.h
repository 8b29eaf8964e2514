#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace Engine {
class Mesh;
}

namespace TempoDrive {

// Game shapes built in code, in metres, +Y up, +Z forward, centred on the origin unless said otherwise.
// Every mesh has normals and UVs and one submesh; vertex colours are white unless said otherwise.
class ProceduralMeshes {
public:
    // size: full extents.
    static std::unique_ptr<Engine::Mesh> Box(const glm::vec3& size);
    // Upright, base at y = 0. topRadius 0 makes a cone.
    static std::unique_ptr<Engine::Mesh> Cylinder(float radius, float topRadius, float height, int segments);
    // In the XY plane (its hole looks along Z): ring radius R, tube radius r.
    static std::unique_ptr<Engine::Mesh> Torus(float R, float r, int segments, int sides);
    static std::unique_ptr<Engine::Mesh> Sphere(float radius, int segments, int rings);
    // A cut gem: `sides` facets around, crown height `top`, pavilion depth `bottom`, girdle at y = 0.
    // sides 4 with equal heights is an octahedron. Flat shaded.
    static std::unique_ptr<Engine::Mesh> Gem(float radius, float top, float bottom, int sides);
    // A flat chevron in the XZ plane pointing +Z, `thickness` tall.
    static std::unique_ptr<Engine::Mesh> Arrow(float width, float length, float thickness);
    // A wedge rising along +Z from height 0 to `height` over `length`, base at y = 0.
    static std::unique_ptr<Engine::Mesh> Ramp(float width, float length, float height);
    // An arch across the road: two pillars and a beam, base at y = 0, opening facing Z.
    static std::unique_ptr<Engine::Mesh> Gate(float width, float height, float pillar);
    // A quad in the XY plane facing -Z (towards an approaching driver), UV 0..1.
    static std::unique_ptr<Engine::Mesh> Quad(float width, float height);
    // A row of `count` cones along X over `width`, base at y = 0.
    static std::unique_ptr<Engine::Mesh> SpikeRow(float width, float height, int count);
    // A key: ring bow, shaft and two teeth, in the XY plane.
    static std::unique_ptr<Engine::Mesh> Key(float length);
    // Two upright beams of height 1 standing `gap` apart across X (centre to centre), base at y = 0,
    // `width` square. Vertex colours fade from white at the base to `topShade` (grey, alpha 1) at the
    // top, so an additive material glows at the foot and thins out upwards.
    static std::unique_ptr<Engine::Mesh> SideBeams(float gap, float width, float topShade);
    // A thin neon ring in the XY plane (a torus with a fine tube).
    static std::unique_ptr<Engine::Mesh> NeonRing(float radius, float thickness, int segments);
};

}  // namespace TempoDrive
