/*
 * Turns control points into cubic segments and a table of world-space samples with their running
 * distance, then answers queries by percent, distance or nearest point. Edits only mark the cache
 * dirty, and the next query or RebuildIfNeeded rebuilds it and tells the users through onRebuild.
 * A query goes from percent to distance, finds the sample interval in the table, solves for the
 * curve parameter there and evaluates the segment, so equal steps in percent are equal steps along
 * the spline. Points are stored in the spline's own space, and a local spline is also rebuilt when
 * its transform's version changes.
 */
#include "engine/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineSystem.h"

namespace Engine {
namespace {

// Knot spacing of the centripetal parameterisation: the square root of the chord length.
float KnotInterval(const glm::vec3& a, const glm::vec3& b) {
    // The lower bound keeps the divisions in BuildSegments finite when neighbouring points
    // coincide. Points 4 apart get an interval of 2.
    return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}

// Orthonormal frame from a travel direction and an up hint; right = up x forward (+X for +Z, +Y).
void MakeFrame(const glm::vec3& forward, const glm::vec3& upHint, SplineSample& out) {
    // The direction must have unit length. The hint need not, nor be perpendicular to it, since up
    // is computed anew from the other two axes.
    out.forward = forward;
    glm::vec3 right = glm::cross(upHint, forward);
    if (glm::dot(right, right) < 1e-10f) {
        // The hint is parallel to the direction (a vertical stretch, or no normal): any perpendicular will
        // do.
        const glm::vec3 helper = std::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
        // The helper is the world's up unless the direction is nearly vertical itself, where -Z is
        // used, so this cross product cannot vanish for a unit direction.
        right = glm::cross(helper, forward);
    }
    out.right = glm::normalize(right);
    // Both inputs are unit length and perpendicular, so the result needs no normalising.
    out.up = glm::cross(forward, out.right);
}

}  // namespace

SplineComputer::SplineComputer() = default;

// Remove is called here as well as in OnDisable, so it can run for a spline that is no longer
// registered. A destroyed spline must not stay in the system's list.
SplineComputer::~SplineComputer() {
    SplineSystem::Instance().Remove(this);
}

void SplineComputer::OnEnable() {
    SplineSystem::Instance().Add(this);
}

void SplineComputer::OnDisable() {
    SplineSystem::Instance().Remove(this);
}

// Like the other setters, does nothing when the value is unchanged, which spares a rebuild and a
// round of notifications.
void SplineComputer::setType(Type type) {
    if (m_type != type) {
        m_type = type;
        MarkDirty();
    }
}

// The stored points are converted, so the curve stays where it is in the world. m_space changes
// only after the loop, because the loop reads the old space from it.
void SplineComputer::setSpace(Space space) {
    if (m_space == space)
        return;
    for (auto& p : m_points)
        p = Convert(p, m_space, space);
    m_space = space;
    MarkDirty();
}

void SplineComputer::setClosed(bool closed) {
    if (m_closed != closed) {
        m_closed = closed;
        MarkDirty();
    }
}

void SplineComputer::setSampleRate(int samplesPerSegment) {
    // At least one sample per segment is needed: Rebuild divides by the rate to get each sample's
    // parameter.
    samplesPerSegment = std::max(samplesPerSegment, 1);
    if (m_sampleRate != samplesPerSegment) {
        m_sampleRate = samplesPerSegment;
        MarkDirty();
    }
}

// Only sets the flag, so a run of edits costs a single rebuild at the next query.
void SplineComputer::MarkDirty() {
    m_dirty = true;
}

// Without a transform the version stays 0, so it does not call for a rebuild by itself.
uint64_t SplineComputer::transformVersion() const {
    const Transform* t = transform();
    return t ? t->version() : 0;
}

// The tangents are handle positions and not offsets, so they are transformed as points,
// translation included. Size and colour carry over with the copy.
SplinePoint SplineComputer::ToWorld(const SplinePoint& p) const {
    const Transform* t = transform();
    if (!t)
        return p;
    SplinePoint w = p;
    w.position = t->TransformPoint(p.position);
    w.tangent = t->TransformPoint(p.tangent);
    w.tangent2 = t->TransformPoint(p.tangent2);
    w.normal = t->TransformDirection(p.normal);
    return w;
}

SplinePoint SplineComputer::ToLocal(const SplinePoint& p) const {
    const Transform* t = transform();
    if (!t)
        return p;
    SplinePoint l = p;
    l.position = t->InverseTransformPoint(p.position);
    l.tangent = t->InverseTransformPoint(p.tangent);
    l.tangent2 = t->InverseTransformPoint(p.tangent2);
    // Only the rotation is undone, so the transform's position and scale do not affect the normal.
    l.normal = glm::inverse(t->rotation()) * p.normal;
    return l;
}

SplinePoint SplineComputer::Convert(const SplinePoint& p, Space from, Space to) const {
    if (from == to)
        return p;
    return to == Space::World ? ToWorld(p) : ToLocal(p);
}

// A bad index is logged and gives a default point, so callers that must tell the two apart have to
// check GetPointCount first.
SplinePoint SplineComputer::GetPoint(int index, Space space) const {
    if (index < 0 || index >= GetPointCount()) {
        Log::Error("SplineComputer \"" + (gameObject() ? gameObject()->name() : std::string()) +
                   "\": point index " + std::to_string(index) + " is out of range (" +
                   std::to_string(GetPointCount()) + " points)");
        return SplinePoint{};
    }
    return Convert(m_points[index], m_space, space);
}

std::vector<SplinePoint> SplineComputer::GetPoints(Space space) const {
    std::vector<SplinePoint> out;
    out.reserve(m_points.size());
    for (const auto& p : m_points)
        out.push_back(Convert(p, m_space, space));
    return out;
}

// The points are taken by value, converted in place and moved in, so the caller's list is left as
// it was.
void SplineComputer::SetPoints(std::vector<SplinePoint> points, Space space) {
    for (auto& p : points)
        p = Convert(p, space, m_space);
    m_points = std::move(points);
    MarkDirty();
}

// An index past the end grows the list, while a negative one is logged and ignored.
void SplineComputer::SetPoint(int index, const SplinePoint& point, Space space) {
    if (index < 0) {
        Log::Error("SplineComputer \"" + (gameObject() ? gameObject()->name() : std::string()) +
                   "\": negative point index " + std::to_string(index) + " ignored");
        return;
    }
    // A separate copy is made before the list may grow, so the argument can refer to one of this
    // spline's own points.
    const SplinePoint stored = Convert(point, space, m_space);
    // The gap is filled with copies of the new point: with 2 points, setting index 4 makes points
    // 2, 3 and 4 the same.
    if (index >= GetPointCount())
        m_points.resize(index + 1, stored);
    else
        m_points[index] = stored;
    MarkDirty();
}

// Moves the position alone. The tangents are absolute positions and stay behind, which bends a
// Bezier curve unless the caller moves them too. An index outside the list goes to SetPoint with
// an otherwise default point.
void SplineComputer::SetPointPosition(int index, const glm::vec3& position, Space space) {
    if (index < 0 || index >= GetPointCount()) {
        SplinePoint p;
        p.position = position;
        SetPoint(index, p, space);
        return;
    }
    // The edit is made in the caller's space, since that is what the position is given in, and
    // then converted back for storage.
    SplinePoint p = Convert(m_points[index], m_space, space);
    p.position = position;
    m_points[index] = Convert(p, space, m_space);
    MarkDirty();
}

void SplineComputer::RemovePoint(int index) {
    if (index < 0 || index >= GetPointCount()) {
        Log::Error("SplineComputer \"" + (gameObject() ? gameObject()->name() : std::string()) +
                   "\": cannot remove point " + std::to_string(index) + " of " +
                   std::to_string(GetPointCount()));
        return;
    }
    // Later points move down by one, so indices held by callers shift.
    m_points.erase(m_points.begin() + index);
    MarkDirty();
}

// World-space points do not depend on the transform, so moving it matters only for a local spline.
bool SplineComputer::needsRebuild() const {
    return m_dirty || (m_space == Space::Local && transformVersion() != m_builtTransformVersion);
}

// Does not look at m_notifying, so unlike a query it can rebuild from inside a handler; Rebuild
// then asks for another round of notifications.
bool SplineComputer::RebuildIfNeeded() {
    if (!needsRebuild())
        return false;
    Rebuild();
    return true;
}

// Lets const queries refresh the cache. The first query after a change therefore does the whole
// rebuild and runs the onRebuild handlers before it returns its answer.
void SplineComputer::EnsureBuilt() const {
    // While users are being told of a rebuild, queries read the cache as it is: a user that moves this
    // spline's transform (or edits it) from its handler must not start a rebuild inside the rebuild.
    if (!m_notifying && needsRebuild())
        const_cast<SplineComputer*>(this)->Rebuild();
}

// The order is fixed: world points first, since the segments are built from them, then the
// segments, which the samples are evaluated on, and the notifications only when the whole cache is
// consistent.
void SplineComputer::Rebuild() {
    m_built.resize(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i)
        m_built[i] = m_space == Space::Local ? ToWorld(m_points[i]) : m_points[i];
    BuildSegments(m_built);

    const int segments = static_cast<int>(m_segments.size());
    m_samples.clear();
    m_distances.clear();
    m_parameters.clear();
    m_length = 0.0;
    // With no points the tables stay empty. A single point gives one sample and length 0, so
    // queries still return its position, size and colour.
    if (segments == 0) {
        if (m_built.size() == 1) {
            SplineSample s;
            s.position = m_built[0].position;
            s.size = m_built[0].size;
            s.color = m_built[0].color;
            MakeFrame(transform() ? transform()->forward() : glm::vec3(0, 0, 1), m_built[0].normal, s);
            m_samples.push_back(s);
            m_distances.push_back(0.0);
            m_parameters.push_back(0.0);
        }
    } else {
        // Segments share their end samples, so 3 segments at rate 10 need 31 samples and not 33.
        const int total = segments * m_sampleRate + 1;
        m_samples.resize(total);
        m_distances.resize(total);
        m_parameters.resize(total);
        for (int k = 0; k < total; ++k) {
            // The whole part of u is the segment and the fraction the position in it. Every
            // multiple of the rate gives a whole number, so each segment starts exactly on a
            // sample, which ParameterInInterval relies on.
            const double u = static_cast<double>(k) / m_sampleRate;
            EvaluateParameter(u, m_samples[k]);
            m_parameters[k] = u;
            // The length is the sum of the chords between samples, added up in double so that
            // short steps are not lost on a long spline. A higher sample rate brings it closer to
            // the true curve length.
            if (k > 0)
                m_length +=
                    glm::length(glm::dvec3(m_samples[k].position) - glm::dvec3(m_samples[k - 1].position));
            m_distances[k] = m_length;
        }
        // This needs a second pass because the total length is known only after the first. When
        // all samples coincide, the percents are spread evenly by index.
        for (int k = 0; k < total; ++k)
            m_samples[k].percent =
                m_length > 0.0 ? m_distances[k] / m_length : static_cast<double>(k) / (total - 1);
        m_samples.back().percent = 1.0;
    }

    // Cleared before the handlers run, so an edit made by a handler marks the cache dirty again
    // and is not lost.
    m_dirty = false;
    m_builtTransformVersion = transformVersion();
    ++m_buildCount;

    // A Rebuild from inside a handler only rebuilds; the users are told again once this round is over.
    if (m_notifying) {
        m_notifyAgain = true;
        return;
    }
    // From here until it is reset, EnsureBuilt leaves the cache alone and a nested Rebuild does
    // not notify by itself.
    m_notifying = true;
    // The limit of four rounds keeps handlers that rebuild every time from looping for ever. A
    // change left dirty after that is picked up by the next query.
    for (int round = 0; round < 4; ++round) {
        m_notifyAgain = false;
        onRebuild.Invoke();
        if (!m_notifyAgain)
            break;
    }
    m_notifying = false;
}

// Each segment is stored as a + b t + c t^2 + d t^3 with t from 0 to 1, so evaluation does not
// depend on the spline type.
void SplineComputer::BuildSegments(const std::vector<SplinePoint>& pts) {
    m_segments.clear();
    const int n = static_cast<int>(pts.size());
    if (n < 2)
        return;
    // A loop needs three points; with two, the closed flag is ignored. WrapOrClamp tests the same
    // condition and must stay in step with this one. Four points give 4 segments closed, the last
    // leading back to point 0, and 3 open.
    const bool closed = m_closed && n >= 3;
    const int count = closed ? n : n - 1;
    m_segments.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int i0 = i;
        const int i1 = (i + 1) % n;
        const glm::vec3 p1 = pts[i0].position;
        const glm::vec3 p2 = pts[i1].position;
        Segment s{};
        s.from = i0;
        s.to = i1;
        switch (m_type) {
            case Type::Linear:
                s.a = p1;
                s.b = p2 - p1;
                s.c = glm::vec3(0.0f);
                s.d = glm::vec3(0.0f);
                break;
            case Type::Bezier: {
                // The start point's tangent2 is the handle leaving it, and the end point's tangent
                // the handle arriving there.
                const glm::vec3 h1 = pts[i0].tangent2;
                const glm::vec3 h2 = pts[i1].tangent;
                s.a = p1;
                // The Bernstein form multiplied out into powers of t: at t 0 only p1 is left, and
                // at t 1 the four terms add up to p2.
                s.b = 3.0f * (h1 - p1);
                s.c = 3.0f * (p1 - 2.0f * h1 + h2);
                s.d = -p1 + 3.0f * h1 - 3.0f * h2 + p2;
                break;
            }
            case Type::CatmullRom: {
                // Open ends get a mirrored neighbour, so the curve leaves the end point along its chord.
                const glm::vec3 p0 = closed ? pts[(i0 - 1 + n) % n].position
                                            : (i0 > 0 ? pts[i0 - 1].position : 2.0f * p1 - p2);
                const glm::vec3 p3 = closed ? pts[(i1 + 1) % n].position
                                            : (i1 + 1 < n ? pts[i1 + 1].position : 2.0f * p2 - p1);
                // Knot intervals that grow with the distance between points keep the curve from
                // looping or overshooting where close and distant points meet.
                const float t01 = KnotInterval(p0, p1);
                const float t12 = KnotInterval(p1, p2);
                const float t23 = KnotInterval(p2, p3);
                // Tangents of the segment rescaled to t in 0..1 (Hermite form of the Barry-Goldman pyramid).
                const glm::vec3 m1 = t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12);
                // The factor t12 converts a slope per knot unit into one per t. With equal
                // intervals this reduces to half of p3 - p1, the uniform Catmull-Rom tangent.
                const glm::vec3 m2 = t12 * ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23);
                // Hermite to power form: the curve passes through p1 and p2 with slopes m1 and m2,
                // so neighbouring segments join at their shared point.
                s.a = p1;
                s.b = m1;
                s.c = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
                s.d = 2.0f * p1 - 2.0f * p2 + m1 + m2;
                break;
            }
        }
        m_segments.push_back(s);
    }
}

// Needs at least one segment, and does not call EnsureBuilt because Rebuild itself uses it to fill
// the table. A u of 2.25 is segment 2 at t 0.25. The percent of the result is left to the caller.
void SplineComputer::EvaluateParameter(double u, SplineSample& out) const {
    const int segments = static_cast<int>(m_segments.size());
    int index = static_cast<int>(std::floor(u));
    // The end of the spline has u equal to the segment count; clamping makes it the last segment
    // at t 1.
    index = std::clamp(index, 0, segments - 1);
    const float t = static_cast<float>(std::clamp(u - index, 0.0, 1.0));
    const Segment& s = m_segments[index];
    out.position = s.a + t * (s.b + t * (s.c + t * s.d));
    const glm::vec3 derivative = s.b + t * (2.0f * s.c + 3.0f * t * s.d);

    const SplinePoint& p0 = m_built[s.from];
    const SplinePoint& p1 = m_built[s.to];
    // Size, colour and normal blend linearly in t between the two control points, not by distance.
    out.size = p0.size + (p1.size - p0.size) * t;
    out.color = glm::mix(p0.color, p1.color, t);
    glm::vec3 forward;
    // The derivative can vanish, for example where a Bezier handle sits on its own point. The
    // chord stands in for it, and +Z when the points coincide as well.
    if (glm::dot(derivative, derivative) > 1e-12f) {
        forward = glm::normalize(derivative);
    } else {
        const glm::vec3 chord = p1.position - p0.position;
        forward = glm::dot(chord, chord) > 1e-12f ? glm::normalize(chord) : glm::vec3(0, 0, 1);
    }
    MakeFrame(forward, glm::mix(p0.normal, p1.normal, t), out);
}

// On a closed spline 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 stays 1, so asking
// for the end does not jump to the start. An open spline clamps. NaN is caught first because clamp
// would let it through.
double SplineComputer::WrapOrClamp(double percent) const {
    if (std::isnan(percent))
        return 0.0;
    const bool closed = m_closed && m_points.size() >= 3;
    if (closed && (percent < 0.0 || percent > 1.0))
        return percent - std::floor(percent);
    return std::clamp(percent, 0.0, 1.0);
}

void SplineComputer::Evaluate(double percent, SplineSample& result) const {
    EnsureBuilt();
    const double p = WrapOrClamp(percent);
    // Without segments the answer is the lone point's sample or, with no points, the transform's
    // own position and axes.
    if (m_segments.empty()) {
        if (!m_samples.empty()) {
            result = m_samples[0];
        } else {
            result = SplineSample{};
            if (const Transform* t = transform()) {
                result.position = t->position();
                MakeFrame(t->forward(), t->up(), result);
            }
        }
        result.percent = p;
        return;
    }
    const double d = p * m_length;
    // Last sample whose distance is at most d, kept below the final one so k + 1 exists.
    const size_t count = m_distances.size();
    // With distances 0, 2, 4, 6, a d of 4 gives interval 2. A d of 6 runs past the end of the
    // table and is brought back to interval 2 as well, where it is solved as that interval's end.
    size_t k = static_cast<size_t>(std::upper_bound(m_distances.begin(), m_distances.end(), d) -
                                   m_distances.begin());
    k = k == 0 ? 0 : k - 1;
    k = std::min(k, count - 2);
    EvaluateParameter(ParameterInInterval(k, d - m_distances[k]), result);
    result.percent = p;
}

double SplineComputer::ParameterInInterval(size_t k, double along) const {
    // Solves |P(u) - P(u_k)| = along for u in [u_k, u_k+1]: the table's distances are chords between
    // samples, so this lands exactly on the table's arc length (and exactly on a straight stretch), where a
    // linear guess would drift wherever the curve's speed changes within the interval.
    const double span = m_distances[k + 1] - m_distances[k];
    const double lo = m_parameters[k];
    const double hi = m_parameters[k + 1];
    // Also handles intervals of no length, which the division by span below could not.
    if (span <= 0.0 || along <= 0.0)
        return lo;
    if (along >= span)
        return hi;
    // Both ends lie in one segment (segment starts are samples). Offsets from P(t_k) are formed from the
    // coefficients directly, so they stay small and exact in float however far the road is from the origin.
    const double base = std::floor(lo);
    const Segment& s =
        m_segments[std::clamp(static_cast<int>(base), 0, static_cast<int>(m_segments.size()) - 1)];
    const float t0 = static_cast<float>(lo - base);
    const float t0sq = t0 * t0, t0cu = t0sq * t0;
    const float target = static_cast<float>(along);
    const float tolerance = static_cast<float>(1e-6 * span);
    // The solution is kept between tlo and thi. In the last interval of a segment hi is the next
    // whole number, so thi becomes 1 and not 0.
    float tlo = t0, thi = static_cast<float>(hi - base);
    // Starts from the linear guess, which is already right where the speed is constant.
    float t = t0 + static_cast<float>(along / span) * (thi - t0);
    // Stops after four steps or within a millionth of the interval. Overshooting lowers thi and
    // falling short raises tlo, so the bracket shrinks with every step.
    for (int i = 0; i < 4; ++i) {
        const float tsq = t * t;
        const glm::vec3 offset = s.b * (t - t0) + s.c * (tsq - t0sq) + s.d * (tsq * t - t0cu);
        const float chord = glm::length(offset);
        const float error = chord - target;
        if (std::abs(error) <= tolerance)
            break;
        (error > 0.0f ? thi : tlo) = t;
        const glm::vec3 velocity = s.b + t * (2.0f * s.c + 3.0f * t * s.d);
        // This is the rate at which the distance from the interval's start grows with t. At the
        // start itself the offset is zero and the plain speed takes its place.
        const float slope = chord > 0.0f ? glm::dot(offset, velocity) / chord : glm::length(velocity);
        float next = slope > 0.0f ? t - error / slope : 0.5f * (tlo + thi);
        if (!(next > tlo && next < thi))
            next = 0.5f * (tlo + thi);  // Newton left the bracket: bisect instead
        t = next;
    }
    return base + t;
}

SplineSample SplineComputer::Evaluate(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s;
}

glm::vec3 SplineComputer::EvaluatePosition(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s.position;
}

// Distances past the end wrap on a closed spline and stop at the end on an open one.
SplineSample SplineComputer::EvaluateDistance(double distance) const {
    return Evaluate(DistanceToPercent(distance));
}

// Clamps instead of wrapping and ignores the order of the two ends, so it does not measure across
// the seam of a closed spline: from 0.9 to 0.1 gives 0.8 of the length.
double SplineComputer::CalculateLength(double from, double to) const {
    EnsureBuilt();
    return m_length * std::abs(std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0));
}

double SplineComputer::DistanceToPercent(double distance) const {
    EnsureBuilt();
    return m_length > 0.0 ? WrapOrClamp(distance / m_length) : 0.0;
}

double SplineComputer::PercentToDistance(double percent) const {
    EnsureBuilt();
    return WrapOrClamp(percent) * m_length;
}

// The direction's numeric value multiplies the distance. With a value of 1 and a length of 200,
// going 40 from 0.9 reaches 1.1, which becomes 0.1 on a closed spline and 1 on an open one.
double SplineComputer::Travel(double start, double distance, SplineDirection direction) const {
    EnsureBuilt();
    const double from = WrapOrClamp(start);
    if (m_length <= 0.0 || distance == 0.0)
        return from;
    return WrapOrClamp(from + static_cast<int>(direction) * distance / m_length);
}

// Works in two stages, a coarse search over the cached samples and then a finer one on the curve,
// and returns a percent within the given range. Swapped ends are put in order, so a range cannot
// run across the seam of a closed spline.
double SplineComputer::Project(const glm::vec3& worldPoint, double from, double to) const {
    EnsureBuilt();
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (from > to)
        std::swap(from, to);
    if (m_samples.size() < 2 || m_length <= 0.0)
        return from;

    // Nearest point on the cached polyline within the range...
    const double dFrom = from * m_length;
    const double dTo = to * m_length;
    const glm::dvec3 target(worldPoint);
    double bestDistance2 = std::numeric_limits<double>::infinity();
    double best = dFrom;
    double bestSpan = 0.0;
    for (size_t k = 0; k + 1 < m_samples.size(); ++k) {
        const double da = m_distances[k];
        const double db = m_distances[k + 1];
        // Skips intervals that lie wholly outside the range.
        if (db < dFrom || da > dTo)
            continue;
        const glm::dvec3 a(m_samples[k].position);
        const glm::dvec3 b(m_samples[k + 1].position);
        const glm::dvec3 ab = b - a;
        const double len2 = glm::dot(ab, ab);
        double f = len2 > 0.0 ? std::clamp(glm::dot(target - a, ab) / len2, 0.0, 1.0) : 0.0;
        // The clamp keeps the candidate inside the range, and f is then worked out again so that
        // the point q belongs to the clamped distance.
        double d = std::clamp(da + f * (db - da), dFrom, dTo);
        f = db > da ? (d - da) / (db - da) : 0.0;
        const glm::dvec3 q = a + ab * f;
        const double dist2 = glm::dot(q - target, q - target);
        // The strict comparison keeps the earliest of several equally near places.
        if (dist2 < bestDistance2) {
            bestDistance2 = dist2;
            best = d;
            bestSpan = db - da;
        }
    }
    // ...then refined on the curve itself around it (the curve bulges off the chords between samples).
    double lo = std::max(dFrom, best - bestSpan);
    // One interval's length to either side is searched, cut off at the range.
    double hi = std::min(dTo, best + bestSpan);
    auto distance2At = [&](double d) {
        const glm::dvec3 p(EvaluatePosition(d / m_length));
        return glm::dot(p - target, p - target);
    };
    // A ternary search: every round drops the third next to the worse of two probes, leaving two
    // thirds. It expects a single minimum inside the window, which is why the window is kept this
    // small.
    for (int i = 0; i < 40 && hi - lo > 1e-7 * m_length; ++i) {
        const double m1 = lo + (hi - lo) / 3.0;
        const double m2 = hi - (hi - lo) / 3.0;
        if (distance2At(m1) < distance2At(m2))
            hi = m2;
        else
            lo = m1;
    }
    const double refined = 0.5 * (lo + hi);
    // The coarse result is kept when the refined one is no nearer on the curve, so refining cannot
    // make the answer worse.
    return (distance2At(refined) <= distance2At(best) ? refined : best) / m_length;
}

// The reference is to the live cache, whose contents are replaced by the next rebuild, so callers
// should copy what they want to keep.
const std::vector<SplineSample>& SplineComputer::samples() const {
    EnsureBuilt();
    return m_samples;
}

int SplineComputer::segmentCount() const {
    EnsureBuilt();
    return static_cast<int>(m_segments.size());
}

}  // namespace Engine
