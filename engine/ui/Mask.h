#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the object's children to its rect (drawing and pointer hits). showMaskGraphic false hides the
// graphic on this object itself while it still clips.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void setShowMaskGraphic(bool on) { m_showMaskGraphic = on; }

private:
    bool m_showMaskGraphic = true;
};

}  // namespace Engine
