#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one, once started, unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool on) { m_allowSwitchOff = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, allowSwitchOff or not.
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off after toggle was turned on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // With allowSwitchOff false and none on, turns the first registered toggle on.
    void EnsureValidState();

    // Toggles register themselves while enabled.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    const std::vector<Ref<Toggle>>& toggles() const { return m_toggles; }

    void Start() override;
    void OnEnable() override;

private:
    void Prune();
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
    bool m_started = false;
};

}  // namespace Engine
