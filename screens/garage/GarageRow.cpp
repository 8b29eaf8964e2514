/*
 * Gives garage rows their shared controls, click wiring and subscription to a selection event.
 * Bind does the work once, whether Awake or a row's Init calls it first, and leaves the rest to
 * BindControls. OnDestroy undoes the subscription.
 */
#include "screens/garage/GarageRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "screens/common/ViewControls.h"

namespace TempoDrive {

namespace {
using VC = ViewControls;
Engine::GameObject* NodeAt(Engine::Component* owner, const char* path) {
    // The plain lookup comes first; a miss goes through FindObject, which logs it and gives null.
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : VC::FindObject(owner, path);
}
}  // namespace

void GarageRow::Awake() {
    Bind();
}

void GarageRow::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    objSelect = NodeAt(this, "ObjSelect");
    objEquiped = NodeAt(this, "ObjEquiped");
    btnSelect = VC::Find<Engine::Button>(this, "BtnSelect");
    btnEquip = VC::Find<Engine::Button>(this, "BtnEquip");
    btnUnlockByCoin = VC::Find<Engine::Button>(this, "BtnUnlockByCoin");
    txtPrice = VC::Find<Engine::Text>(this, "BtnUnlockByCoin/TxtPrice");
    VC::OnClick(
        btnSelect, [this] { OnClickSelect(); }, false);
    VC::OnClick(
        btnEquip, [this] { OnClickEquip(); }, false);
    VC::OnClick(
        btnUnlockByCoin, [this] { OnClickUnlockByCoin(); }, false);
    BindControls();
    // Subscribing comes last, after the lookups for the controls that UpdateFace works on. The
    // callback is kept as a member because RemoveListener is given the same one.
    m_onSelect = NimbusFramework::CallBack<int>(this, &GarageRow::UpdateFace);
    NimbusFramework::EventCenter::AddListener(m_selectEvent, m_onSelect);
}

void GarageRow::OnDestroy() {
    if (m_bound)
        NimbusFramework::EventCenter::RemoveListener(m_selectEvent, m_onSelect);
}

}  // namespace TempoDrive
