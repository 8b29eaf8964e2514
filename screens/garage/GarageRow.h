#pragma once

#include "engine/core/Component.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventName.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace TempoDrive {

// What every garage row (vehicle, paint, tyre) has: the selection and equipped marks, the select, equip
// and buy-with-coins buttons with the price, and a face that follows the row kind's selection event, so a
// selection anywhere moves the mark. The clicks play no sound of their own; the rows choose theirs.
//
// Template controls: "ObjSelect", "ObjEquiped", "BtnSelect", "BtnEquip", "BtnUnlockByCoin" and its
// "TxtPrice"; a row kind finds its other controls in BindControls.
class GarageRow : public Engine::Component {
public:
    Engine::GameObject* objSelect = nullptr;
    Engine::GameObject* objEquiped = nullptr;
    Engine::Button* btnSelect = nullptr;
    Engine::Button* btnEquip = nullptr;
    Engine::Button* btnUnlockByCoin = nullptr;
    Engine::Text* txtPrice = nullptr;

    virtual void UpdateFace(int selectedId) = 0;
    virtual void OnClickSelect() = 0;
    virtual void OnClickEquip() = 0;
    virtual void OnClickUnlockByCoin() = 0;

protected:
    explicit GarageRow(EventName selectEvent) : m_selectEvent(selectEvent) {}

    void Awake() override;
    void OnDestroy() override;

    // Finds the controls and subscribes, once; rows made under an inactive page are initialised before
    // Awake, so their Init calls it too.
    void Bind();
    // The row kind's own controls and clicks.
    virtual void BindControls() {}

private:
    const EventName m_selectEvent;
    bool m_bound = false;
    NimbusFramework::CallBack<int> m_onSelect;
};

}  // namespace TempoDrive
