#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it. In a group, turning one on turns the others off, and a group
// that does not allow switching off keeps the last one on. onValueChanged is raised for every change,
// including a toggle turned off by its group; a click that changes nothing raises nothing. graphic (the
// check mark) is shown exactly while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const;
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    bool m_isOn = true;
};

}  // namespace Engine
