#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/spline/SplineDirection.h"
#include "engine/spline/SplineEvent.h"
#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplineSample.h"

namespace Engine {

// A curve through control points. Percent is the normalised arc length: 0 at the first point, 1 at the
// last (or back at the first for a closed spline), so percent × length is the distance travelled.
//
// Points are stored in the computer's space. In World space (the default) they stay where they are put
// whatever the object's transform does. In Local space they are stored relative to the transform and move
// with it; the curve is rebuilt lazily after the transform moves. The point accessors take and return
// world space unless told otherwise.
//
// The sample cache (sampleRate samples per segment, with their arc length) is rebuilt by Rebuild(), and
// lazily by any query after the points or settings changed. Queries by percent or distance are a binary
// search in the arc-length table and one polynomial evaluation: no allocation.
class SplineComputer : public Component {
public:
    enum class Type {
        CatmullRom,  // centripetal Catmull-Rom through every point; tangents ignored
        Bezier,  // cubic Bezier per segment: point, its tangent2, the next point's tangent, the next point
        Linear,  // straight segments
    };
    enum class Space { World, Local };

    SplineComputer();
    ~SplineComputer() override;

    Type type() const { return m_type; }
    void setType(Type type);
    Space space() const { return m_space; }
    // Changing the space keeps the points where they are in the world.
    void setSpace(Space space);
    bool isClosed() const { return m_closed; }
    // A closed spline has a last segment from the last point back to the first.
    void setClosed(bool closed);
    int sampleRate() const { return m_sampleRate; }
    // Samples per segment in the cache (arc-length accuracy and mesh rings); at least 1.
    void setSampleRate(int samplesPerSegment);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    // Out of range: logged, a default point is returned.
    SplinePoint GetPoint(int index, Space space = Space::World) const;
    std::vector<SplinePoint> GetPoints(Space space = Space::World) const;
    void SetPoints(std::vector<SplinePoint> points, Space space = Space::World);
    // An index at or past the end grows the list to index + 1 (gaps are filled with this point);
    // a negative index is logged and ignored.
    void SetPoint(int index, const SplinePoint& point, Space space = Space::World);
    void SetPointPosition(int index, const glm::vec3& position, Space space = Space::World);
    void RemovePoint(int index);

    // Rebuilds the sample cache now and raises onRebuild. Called from an onRebuild handler it rebuilds and
    // raises the event again after the current round; queries inside handlers never rebuild.
    void Rebuild();
    // Rebuilds when the points, the settings or (Local space) the transform changed since the last build.
    // Returns whether it rebuilt.
    bool RebuildIfNeeded();
    bool needsRebuild() const;

    SplineSample Evaluate(double percent) const;
    void Evaluate(double percent, SplineSample& result) const;
    glm::vec3 EvaluatePosition(double percent) const;
    // The sample at a distance (world units) from the start, clamped to the spline.
    SplineSample EvaluateDistance(double distance) const;

    // Length of the stretch between two percents (each clamped to 0..1), in world units.
    double CalculateLength(double from = 0.0, double to = 1.0) const;
    double DistanceToPercent(double distance) const;
    double PercentToDistance(double percent) const;
    // The percent reached by travelling distance world units from start. Open splines clamp to 0..1 (so
    // travelling forward from 1 or backward from 0 returns the start); closed splines wrap around.
    double Travel(double start, double distance, SplineDirection direction = SplineDirection::Forward) const;
    // Percent of the point on the curve nearest to worldPoint, searched within [from, to].
    double Project(const glm::vec3& worldPoint, double from = 0.0, double to = 1.0) const;

    // The cache, in order of percent, world space. Valid until the next rebuild.
    const std::vector<SplineSample>& samples() const;
    int segmentCount() const;
    // Counts rebuilds; users compare it to notice a change.
    uint64_t buildCount() const { return m_buildCount; }

    // Raised after every rebuild (users re-read the curve).
    SplineEvent<> onRebuild;

    void OnEnable() override;
    void OnDisable() override;

private:
    // P(t) = a + t (b + t (c + t d)) for t in 0..1, with the two end points' other attributes.
    struct Segment {
        glm::vec3 a, b, c, d;
        int from, to;
    };

    void EnsureBuilt() const;
    void MarkDirty();
    void BuildSegments(const std::vector<SplinePoint>& pts);
    void EvaluateParameter(double u, SplineSample& out) const;
    double ParameterInInterval(size_t k, double along) const;
    SplinePoint ToWorld(const SplinePoint& p) const;
    SplinePoint ToLocal(const SplinePoint& p) const;
    SplinePoint Convert(const SplinePoint& p, Space from, Space to) const;
    double WrapOrClamp(double percent) const;
    uint64_t transformVersion() const;

    std::vector<SplinePoint> m_points;  // in m_space
    Type m_type = Type::CatmullRom;
    Space m_space = Space::World;
    bool m_closed = false;
    int m_sampleRate = 10;

    // Built state.
    std::vector<SplinePoint> m_built;  // world-space points of the last build
    std::vector<Segment> m_segments;
    std::vector<SplineSample> m_samples;
    std::vector<double> m_distances;   // arc length at each sample
    std::vector<double> m_parameters;  // curve parameter (segment index + t) at each sample
    double m_length = 0.0;
    bool m_dirty = true;
    uint64_t m_builtTransformVersion = 0;
    uint64_t m_buildCount = 0;
    bool m_notifying = false;
    bool m_notifyAgain = false;
};

}  // namespace Engine
