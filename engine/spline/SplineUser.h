#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"

namespace Engine {

class SplineComputer;

// Base of the components that read a SplineComputer (followers, positioners, meshes). It keeps a weak
// reference to the computer (null once the computer is destroyed), listens to its rebuilds and holds a clip
// range: the stretch [clipFrom, clipTo] of the spline, in spline percent, that the user works on.
class SplineUser : public Component {
public:
    ~SplineUser() override;

    SplineComputer* spline() const { return m_spline.get(); }
    // Puts the user on another computer (or none); the user re-reads it at once.
    void setSpline(SplineComputer* spline);

    double clipFrom() const { return m_clipFrom; }
    double clipTo() const { return m_clipTo; }
    // Each end is clamped to 0..1. Moving one end past the other drags the other along (an empty range),
    // so a window can be slid by setting its ends one after the other.
    void setClipFrom(double from);
    void setClipTo(double to);
    // Ends given in the wrong order are swapped.
    void SetClipRange(double from, double to);
    // World length of the clip range on the current spline (0 without one).
    double clipLength() const;

    // Fraction 0..1 of the clip range -> spline percent, and back.
    double ClipPercent(double fraction) const;
    double UnclipPercent(double percent) const;

    // Brings the computer up to date (it rebuilds if its points changed) and re-reads it now.
    virtual void Rebuild();

protected:
    // The computer was rebuilt or replaced, or the clip range changed.
    virtual void OnSplineChanged() {}
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<SplineComputer> m_spline;
    int m_rebuildHandler = 0;
    double m_clipFrom = 0.0;
    double m_clipTo = 1.0;
};

}  // namespace Engine
