#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/spline/SplineSample.h"
#include "engine/spline/SplineUser.h"

namespace Engine {

class Mesh;

// A ribbon extruded along the spline: the road surface and its walls. The mesh has one submesh per
// channel (so each channel takes its own material slot on the renderer); a channel draws the stretch
// where its own clip range and the component's clip range overlap.
//
// A channel's cross-section is a list of edges in the plane across the road: x runs from -0.5 (left edge)
// to 0.5 (right edge) and is scaled by width × the sample's size, y is height in world units × size. Each
// edge becomes a strip facing the side to its left when walking from its first to its second end (an edge
// drawn left to right faces up). UV: u from 0 to 1 along the edge, v = distance from the spline's start /
// uvLength. Vertex colours are the spline's colour × the channel colour. Triangles are clockwise seen from
// the side they face, and vertices are in this object's local space.
//
// The mesh is rebuilt at the end of the frame after the spline, the settings or this transform changed,
// or at once by Rebuild(). A MeshFilter on the same object is given the mesh to draw.
class SplineMesh : public SplineUser {
public:
    static constexpr int kChannelCount = 4;

    struct Edge {
        glm::vec2 from;
        glm::vec2 to;
    };
    struct Channel {
        double clipFrom = 0.0;
        double clipTo = 1.0;
        std::vector<Edge> profile;
        glm::vec4 color{1.0f};
        bool enabled = true;
    };

    // A flat strip across the whole width.
    static std::vector<Edge> FlatProfile();
    // Two walls of the given height at the edges, facing the road.
    static std::vector<Edge> WallProfile(float height);
    // The strip and its walls.
    static std::vector<Edge> RoadProfile(float wallHeight);

    // Channels 0 and 2 start as flat strips, 1 and 3 as walls 0.5 high, all over the whole spline.
    SplineMesh();
    ~SplineMesh() override;

    float width() const { return m_width; }
    void setWidth(float width);
    float uvLength() const { return m_uvLength; }
    // World units per texture repeat along the road; values below 0.001 are raised to it.
    void setUvLength(float unitsPerRepeat);

    // Out of range: logged; the getter then returns channel 0.
    const Channel& GetChannel(int channel) const;
    void SetChannel(int channel, Channel settings);
    void SetChannelClipRange(int channel, double from, double to);
    void SetChannelProfile(int channel, std::vector<Edge> profile);
    void SetChannelEnabled(int channel, bool enabled);
    // The percent range a channel draws: its own clip range within the component's, empty when apart.
    void GetChannelRange(int channel, double& from, double& to) const;

    // The generated geometry; submesh i holds channel i (empty when it draws nothing).
    Mesh* mesh() const { return m_mesh.get(); }

    // Regenerates now.
    void Rebuild() override;
    // Regenerates when something changed since the last build; returns whether it did.
    bool RebuildIfNeeded();
    bool needsRebuild() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSplineChanged() override;

private:
    bool CheckChannel(int channel) const;
    void Generate();
    void AttachToFilter();

    std::unique_ptr<Mesh> m_mesh;
    std::array<Channel, kChannelCount> m_channels;
    std::vector<SplineSample> m_rings;  // scratch: the cross-sections of one channel
    float m_width = 10.0f;
    float m_uvLength = 10.0f;
    bool m_dirty = true;
    bool m_builtWithSpline = false;
    uint64_t m_builtTransformVersion = 0;
};

}  // namespace Engine
