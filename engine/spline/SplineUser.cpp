/*
 * Ties a component to one computer through a rebuild subscription and keeps a clip range on it. A
 * change of computer or range ends in OnSplineChanged, where derived classes re-read the curve;
 * setting an unchanged range returns before that call.
 */
#include "engine/spline/SplineUser.h"

#include <algorithm>
#include <utility>

#include "engine/spline/SplineComputer.h"

namespace Engine {

SplineUser::~SplineUser() {
    Unsubscribe();
}

void SplineUser::OnDestroy() {
    Unsubscribe();
}

void SplineUser::Subscribe() {
    SplineComputer* c = m_spline.get();
    if (!c)
        return;
    // The weak reference lets an event that arrives after this user is gone find null instead of a
    // dangling pointer.
    m_rebuildHandler = c->onRebuild.Add([self = Ref<SplineUser>(this)] {
        if (SplineUser* user = self.get())
            user->OnSplineChanged();
    });
}

void SplineUser::Unsubscribe() {
    if (m_rebuildHandler != 0)
        if (SplineComputer* c = m_spline.get())
            c->onRebuild.Remove(m_rebuildHandler);
    m_rebuildHandler = 0;
}

void SplineUser::setSpline(SplineComputer* spline) {
    // The same computer without a subscription, as after OnDestroy, goes on and subscribes again.
    if (spline == m_spline.get() && (spline == nullptr || m_rebuildHandler != 0)) {
        return;
    }
    // Must come before the assignment, as it removes the handler from the computer m_spline still
    // refers to.
    Unsubscribe();
    m_spline = spline;
    Subscribe();
    if (spline)
        spline->RebuildIfNeeded();
    OnSplineChanged();
}

void SplineUser::setClipFrom(double from) {
    from = std::clamp(from, 0.0, 1.0);
    if (from == m_clipFrom)
        return;
    m_clipFrom = from;
    // With a range of 0.2..0.5, a new start of 0.7 gives 0.7..0.7.
    m_clipTo = std::max(m_clipTo, from);
    OnSplineChanged();
}

void SplineUser::setClipTo(double to) {
    to = std::clamp(to, 0.0, 1.0);
    if (to == m_clipTo)
        return;
    m_clipTo = to;
    m_clipFrom = std::min(m_clipFrom, to);
    OnSplineChanged();
}

void SplineUser::SetClipRange(double from, double to) {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (from > to)
        std::swap(from, to);
    if (from == m_clipFrom && to == m_clipTo)
        return;
    m_clipFrom = from;
    m_clipTo = to;
    OnSplineChanged();
}

double SplineUser::clipLength() const {
    SplineComputer* c = spline();
    return c ? c->CalculateLength(m_clipFrom, m_clipTo) : 0.0;
}

double SplineUser::ClipPercent(double fraction) const {
    return m_clipFrom + std::clamp(fraction, 0.0, 1.0) * (m_clipTo - m_clipFrom);
}

double SplineUser::UnclipPercent(double percent) const {
    const double range = m_clipTo - m_clipFrom;
    // An empty range gives 0 instead of a division by zero. In 0.2..0.6, percent 0.5 gives 0.75.
    return range > 0.0 ? std::clamp((percent - m_clipFrom) / range, 0.0, 1.0) : 0.0;
}

void SplineUser::Rebuild() {
    if (SplineComputer* c = spline())
        c->RebuildIfNeeded();
}

}  // namespace Engine
