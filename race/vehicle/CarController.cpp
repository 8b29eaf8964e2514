/*
 * Presents a car: paints the body, swaps the wheels for a tyre skin, spins them and plays the jump
 * clips. Awake finds the parts by path, applies the saved skins and then listens for skin
 * selections; OnDestroy removes the listeners and the extra wheels. Tyre skins load
 * asynchronously, and m_tyreGeneration tells a late load that the choice has changed since. Jumps
 * and pickup effects are passed on to a mirror of the same kind.
 */
#include "race/vehicle/CarController.h"

#include "data/store/DBManager.h"
#include "data/vehicle/SaveVehicleTable.h"
#include "data/vehicle/VehicleDB.h"
#include "data/vehicle/VehicleSkinTable.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventName.h"
#include "framework/extensions/ColorUtil.h"
#include "framework/service/AssetService.h"
#include "race/manager/GameManager.h"
#include "race/vehicle/Animator.h"
#include "race/vehicle/VehicleTemplates.h"

namespace TempoDrive {

namespace {

constexpr const char* kWheelPaths[] = {"Main/Skin/Wheel_L", "Main/Skin/Wheel_R", "Main/Skin/Wheel_Back_L",
                                       "Main/Skin/Wheel_Back_R"};

}  // namespace

void CarController::Awake() {
    vehicleType = VehicleType::Car;
    Engine::Transform* t = transform();
    m_Skin = t->Find("Main/Skin");
    if (Engine::Transform* body = t->Find("Main/Skin/Body"))
        m_BodyRenderer = body->gameObject()->GetComponent<Engine::MeshRenderer>();
    m_BoxCollider = GetComponent<Engine::BoxCollider>();
    if (!animation)
        animation = GetComponent<Animator>();
    // Taken from the shared material, which the property blocks set later do not alter, so skin 0
    // can return to this colour.
    if (m_BodyRenderer && m_BodyRenderer->sharedMaterial())
        m_CacheDefaultColor = m_BodyRenderer->sharedMaterial()->GetColor("_MainColor", glm::vec4(1.0f));
    m_Break = t->Find("Main/Skin/Brake");
    m_RotateDir = glm::vec3(-30.0f, 0.0f, 0.0f);
    // Cleared first so that filling the list again cannot list a wheel twice. A path missing from
    // the model is left out.
    m_VehicleWheels.clear();
    for (const char* path : kWheelPaths)
        if (Engine::Transform* wheel = t->Find(path))
            m_VehicleWheels.push_back(wheel);

    // Comes after the renderer, default colour and wheels are found, because both calls work on
    // them. For a car that is not equipped they do nothing.
    if (const VehicleDB* db = DBManager::vehicle()) {
        const SaveVehicleTable saved = db->GetSaveVehicleTable(vehicleID);
        ChangeVehicleSkin(saved.vehicleSkinID);
        ChangeTyreSkin(saved.tyreSkinID);
    }

    NimbusFramework::EventCenter::AddListener(
        EventName::SelectVehicleSkin,
        NimbusFramework::CallBack<int>(this, &CarController::ChangeVehicleSkin));
    NimbusFramework::EventCenter::AddListener(
        EventName::SelectTyreSkin, NimbusFramework::CallBack<int>(this, &CarController::ChangeTyreSkin));
    m_listening = true;
}

void CarController::OnDestroy() {
    // Listeners are removed only if Awake added them, and the flag keeps a second call from
    // removing them again.
    if (m_listening) {
        NimbusFramework::EventCenter::RemoveListener(
            EventName::SelectVehicleSkin,
            NimbusFramework::CallBack<int>(this, &CarController::ChangeVehicleSkin));
        NimbusFramework::EventCenter::RemoveListener(
            EventName::SelectTyreSkin, NimbusFramework::CallBack<int>(this, &CarController::ChangeTyreSkin));
        m_listening = false;
    }
    ReleaseExtraWheels();
    BaseVehicleController::OnDestroy();
}

bool CarController::IsEquipped(int id) {
    const VehicleDB* db = DBManager::vehicle();
    // Without a vehicle database no car counts as equipped, so skin changes are ignored.
    return db && db->equipedVehicleID.value() == id;
}

void CarController::OnlyShow() {
    BaseVehicleController::OnlyShow();
    if (animation)
        animation->setEnabled(false);
}

void CarController::ChangeVehicleSkin(int skinID) {
    // The selection event carries a skin id but no vehicle, so the equipped test keeps other cars
    // from taking the skin. The id is stored after this test, which lets a car refused now accept
    // the same skin later.
    if (skinID == m_CurrentVehicleSkinId || !IsEquipped(vehicleID))
        return;
    m_CurrentVehicleSkinId = skinID;
    if (!m_BodyRenderer)
        return;
    glm::vec4 color = m_CacheDefaultColor;
    if (skinID != 0)
        if (const VehicleDB* db = DBManager::vehicle())
            color = NimbusFramework::ColorUtil::ParseHtmlString(db->GetVehicleSkinTable(skinID).htmlColor);
    Engine::MaterialPropertyBlock block;
    // Starts from the block already on the renderer, so its other properties survive and just the
    // colour changes.
    m_BodyRenderer->GetPropertyBlock(block);
    block.SetColor("_MainColor", color);
    m_BodyRenderer->SetPropertyBlock(block);
}

void CarController::ReleaseExtraWheels() {
    auto* assets = NimbusFramework::AssetService::Instance();
    for (const auto& wheel : m_ExtraVehicleWheels)
        if (Engine::GameObject* go = wheel.get()) {
            if (assets)
                assets->ReleaseInstance(go);
        }
    m_ExtraVehicleWheels.clear();
}

std::vector<Engine::Transform*> CarController::extraWheels() const {
    std::vector<Engine::Transform*> out;
    // Leaves out wheels that are gone or already marked for destruction, so callers get transforms
    // still in use.
    for (const auto& wheel : m_ExtraVehicleWheels)
        if (Engine::GameObject* go = wheel.get(); go && !go->destroyRequested())
            out.push_back(go->transform());
    return out;
}

void CarController::ChangeTyreSkin(int tyreID) {
    if (tyreID == m_CurrentTyreSkinId || !IsEquipped(vehicleID))
        return;
    m_CurrentTyreSkinId = tyreID;
    m_UseExtraWheel = tyreID != 0;
    // Marks loads still under way as outdated. If tyre 3 is requested at generation 7 and tyre 5
    // at 8 before 3 arrives, the callback for 3 compares 7 with 8 and builds nothing. Going back
    // to tyre 0 cancels a pending load in the same way.
    ++m_tyreGeneration;
    ReleaseExtraWheels();
    const bool standard = tyreID == 0;
    if (m_Break)
        m_Break->gameObject()->SetActive(standard);
    // The standard wheels are hidden rather than removed: the skin's copies take their position,
    // rotation and scale from them, and tyre 0 shows them again.
    for (Engine::Transform* wheel : m_VehicleWheels)
        wheel->gameObject()->SetActive(standard);
    if (standard)
        return;
    auto* assets = NimbusFramework::AssetService::Instance();
    if (!assets)
        return;
    Engine::Ref<CarController> self(this);
    const int generation = m_tyreGeneration;
    const std::string address = VehicleTemplates::TyreAddress(tyreID);
    assets->LoadAssetAsync<Engine::Prefab>(address, [self, generation, address](Engine::Prefab* prefab) {
        CarController* car = self.get();
        auto* store = NimbusFramework::AssetService::Instance();
        // By the time the load ends the car may be gone, about to be destroyed or set to another
        // tyre; in these cases no wheels are made.
        if (car && !car->destroyRequested() && generation == car->m_tyreGeneration && car->m_Skin && store) {
            for (size_t i = 0; i < car->m_VehicleWheels.size(); ++i) {
                Engine::Transform* wheel = car->m_VehicleWheels[i];
                Engine::GameObject* copy = store->Instantiate(address, car->m_Skin);
                if (!copy)
                    break;
                Engine::Transform* ct = copy->transform();
                ct->setLocalPosition(wheel->localPosition());
                ct->setLocalRotation(wheel->localRotation());
                // The wheel's scale is its radius and its turn faces it outwards: the skin takes both.
                ct->setLocalScale(wheel->localScale());
                car->m_ExtraVehicleWheels.emplace_back(copy);
            }
        }
        // Outside the test above, so an outdated load lets go of its prefab too, and after the
        // copies, which are made while the load is still held.
        if (store)
            store->Release(prefab);
    });
}

void CarController::ChangeWheelState(bool isActive) {
    m_ActiveWheelRotation = isActive;
}

void CarController::Update() {
    if (!m_ActiveWheelRotation)
        return;
    if (m_UseExtraWheel) {
        // While a tyre skin is still loading this list is empty and nothing turns.
        for (const auto& wheel : m_ExtraVehicleWheels)
            if (Engine::GameObject* go = wheel.get())
                go->transform()->Rotate(m_RotateDir);
    } else {
        for (Engine::Transform* wheel : m_VehicleWheels)
            wheel->Rotate(m_RotateDir);
    }
}

void CarController::OnJump() {
    if (animation)
        animation->Play(kJumpClip);
    // SameKindMirror compares the vehicleType value; the cast also makes sure the mirror really is
    // of this class, and gives null when there is no mirror.
    if (auto* mirror = dynamic_cast<CarController*>(SameKindMirror()))
        mirror->OnJump();
}

void CarController::OnClimaxJump() {
    const float d = ClimaxJumpSeconds();
    const GameManager* gm = GameManager::Instance;
    const float playSpeed = gm ? gm->PlaySpeed() : 1.0f;
    if (animation) {
        // Scales the clip to the gap after the climax beat: for d = 0.8 and a play speed of 1 the
        // factor is 1.25, so one second of clip takes 0.8 s. An unknown gap (0) uses the play
        // speed alone and avoids dividing by zero.
        animation->SetStateSpeed(kClimaxJumpClip, d > 0.0f ? (1.0f / d) * playSpeed : playSpeed);
        animation->Play(kClimaxJumpClip);
    }
    if (auto* mirror = dynamic_cast<CarController*>(SameKindMirror()))
        mirror->OnClimaxJump();
}

void CarController::OnCrashRhythmPoint() {
    ShowRhythmEffect();
    // A mirror ignores trigger contacts, so it shows the pickup effect only when told to here.
    if (auto* mirror = SameKindMirror())
        mirror->ShowRhythmEffect();
}

void CarController::OnEndClimaxJumpAnim() {
    BaseVehicleController::OnEndClimaxJumpAnim();
    // The factor set for the climax jump stays in the state until it is changed, so it is put back
    // to 1 on landing, for the mirror as well.
    if (animation)
        animation->SetStateSpeed(kClimaxJumpClip, 1.0f);
    if (auto* mirror = dynamic_cast<CarController*>(SameKindMirror()))
        if (mirror->animation)
            mirror->animation->SetStateSpeed(kClimaxJumpClip, 1.0f);
}

}  // namespace TempoDrive
