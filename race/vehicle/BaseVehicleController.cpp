/*
 * Handles what a vehicle's trigger volume touches and times the pickup sound to the music.
 * OnTriggerEnter filters the contact and routes it by tag, to HandleNormal for the player's kind
 * of vehicle and to HandleCompetitor for a rival; a mirror ignores contacts. LateUpdate works
 * ahead of that path: it predicts which pickup the vehicle will take, places the sound on the beat
 * and sets soundPlaced, which PickUp reads so the sound is not started twice. Race state is
 * reached through the GameManager and MapManager singletons, which are checked for null where they
 * may be absent.
 */
#include "race/vehicle/BaseVehicleController.h"

#include <cmath>
#include <string>

#include "data/store/DBManager.h"
#include "data/store/UserInfoDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioSystem.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/GameApp.h"
#include "race/bootstrap/RaceViews.h"
#include "race/bootstrap/TagConstant.h"
#include "race/camera/CameraCtrl.h"
#include "race/manager/GameManager.h"
#include "race/objects/Door.h"
#include "race/objects/Rhythm.h"
#include "race/objects/RhythmCollider.h"
#include "race/timeline/MusicMedia.h"
#include "race/track/ColorConfig.h"
#include "race/track/MapManager.h"
#include "race/vehicle/CrashReaction.h"
#include "race/vehicle/MoveController.h"
#include "race/vehicle/VehicleTemplates.h"

namespace TempoDrive {

namespace {

void PlaySfx(const char* path) {
    if (auto* audio = NimbusFramework::AudioSystem::Instance())
        audio->PlayAudio(path);
}

void Haptic(HapticTypes type) {
    if (GameApp* app = GameApp::Instance())
        app->Vibrate(type);
}

void LandingShake(float strength) {
    const GameManager* gm = GameManager::Instance;
    if (gm && gm->camera)
        gm->camera->CameraShake(0.25f, strength, 15, 360.0f, false, true);
}

}  // namespace

void BaseVehicleController::OnlyShow() {
    // OnTriggerEnter tests this flag too, so a showcased vehicle does not react to track objects.
    onlyShow = true;
    setEnabled(false);
    Engine::Transform* t = transform();
    t->setPosition(glm::vec3(0.0f));
    t->setLocalEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
    t->setLocalScale(glm::vec3(1.3f));
}

void BaseVehicleController::OnEndJumpAnim() {
    // A mirror jumps alongside the player's vehicle, so without this check one landing could give
    // two haptics and two shakes.
    if (controllerType == ControllerType::Mirror)
        return;
    Haptic(HapticTypes::SoftImpact);
    LandingShake(1.0f);
}

void BaseVehicleController::OnEndClimaxJumpAnim() {
    if (controllerType == ControllerType::Mirror)
        return;
    Haptic(HapticTypes::LightImpact);
    LandingShake(1.5f);
}

void BaseVehicleController::ShowRhythmEffect() {
    if (!vfx_Rhythm)
        return;
    // Switched off and on again so the effect restarts even when the previous one is still
    // showing. The colour is set in between, before the new particles appear.
    vfx_Rhythm->SetActive(false);
    if (MapManager* map = MapManager::Instance()) {
        Engine::MaterialPropertyBlock block;
        block.SetVector("_BaseColor", map->currentColorConfig().sideRoadColor);
        for (Engine::ParticleSystem* ps : vfx_Rhythm->GetComponentsInChildren<Engine::ParticleSystem>(true))
            ps->SetPropertyBlock(block);
    }
    vfx_Rhythm->SetActive(true);
}

void BaseVehicleController::ClearTrailParticle() {
    if (!vfx_Trail)
        return;
    for (Engine::ParticleSystem* ps : vfx_Trail->GetComponentsInChildren<Engine::ParticleSystem>(true))
        ps->Clear(false);
}

BaseVehicleController* BaseVehicleController::SameKindMirror() const {
    const GameManager* gm = GameManager::Instance;
    // Leaving out this vehicle itself ends the forwarding of jumps: a mirror that is told to jump
    // gets null here and does not call itself again.
    if (!gm || !gm->mirrorVehicle || gm->mirrorVehicle == this)
        return nullptr;
    return gm->mirrorVehicle->vehicleType == vehicleType ? gm->mirrorVehicle : nullptr;
}

float BaseVehicleController::ClimaxJumpSeconds() {
    const GameManager* gm = GameManager::Instance;
    const MapManager* map = MapManager::Instance();
    if (!gm || !gm->musicMedia || !map)
        return 0.0f;
    const int climax = map->climaxRhypointIndex();
    const int count = gm->musicMedia->RhythmCount();
    // The gap needs a point after the climax, so a climax on the last point gives 0. Points at
    // 12000 and 12800 ms give 0.8 s.
    if (climax < 0 || climax + 1 >= count)
        return 0.0f;
    const float ms = static_cast<float>(gm->musicMedia->GetRhythmPoint(climax + 1).Time -
                                        gm->musicMedia->GetRhythmPoint(climax).Time);
    return ms > 0.0f ? ms / 1000.0f : 0.0f;
}

void BaseVehicleController::OnDestroy() {
    if (GameManager* gm = GameManager::Instance)
        gm->ForgetVehicle(this);
}

void BaseVehicleController::OnTriggerEnter(Engine::Component* other) {
    GameManager* gm = GameManager::Instance;
    // Once past this line gm is known to be set, and the handlers below use it without checking
    // again.
    if (!other || !gm || gm->isGamePause || onlyShow || controllerType == ControllerType::Mirror)
        return;
    const std::string& tag = other->gameObject()->tag();
    if (controllerType == ControllerType::Competitor)
        HandleCompetitor(other, tag);
    else
        HandleNormal(other, tag);
}

void BaseVehicleController::HandleNormal(Engine::Component* other, const std::string& tag) {
    GameManager* gm = GameManager::Instance;
    MapManager* map = MapManager::Instance();
    if (tag == TagConstant::ClimaxSpringBoard) {
        if (map) {
            map->ChangeThemeColor(true);
            map->climaxEffectSwitch(true);
        }
        // Done before the jump, because OnClimaxJump looks up the mirror to pass the jump on to
        // it.
        if (!gm->IsPvp())
            gm->ActiveMirror();
        OnClimaxJump();
    } else if (tag == TagConstant::SpringBoard) {
        if (map)
            map->ChangeThemeColor(true);
        OnJump();
    } else if (tag == TagConstant::Obstacle || tag == TagConstant::Trap) {
        // Read before CollideObstacle, so the crash reaction depends on the state at the moment of
        // contact, whatever that call changes.
        const bool counts = !gm->isInvincible;
        gm->CollideObstacle();
        if (counts)
            if (auto* crash = GetComponent<CrashReaction>())
                crash->Play(other->gameObject());
    } else if (tag == TagConstant::Rhythm) {
        PickUp(other);
    } else if (tag == TagConstant::Key) {
        TakeKey(other);
    } else if (tag == TagConstant::Door) {
        CrossDoor(other);
    }
}

void BaseVehicleController::HandleCompetitor(Engine::Component* other, const std::string& tag) {
    if (tag == TagConstant::ClimaxSpringBoard) {
        OnClimaxJump();
    } else if (tag == TagConstant::SpringBoard) {
        OnJump();
    } else if (tag == TagConstant::Rhythm) {
        GameManager* gm = GameManager::Instance;
        gm->CompetitorPickUpRhythmPoint();
        // The touched object may be a volume that points to its pickup. The pickup is what must be
        // recycled, and the touched object stands in when there is no such link.
        auto* volume = other->GetComponent<RhythmCollider>();
        Engine::GameObject* rhythm =
            volume && volume->rhythm ? volume->rhythm->gameObject() : other->gameObject();
        if (MapManager* map = MapManager::Instance())
            map->RecycleRhythm(rhythm);
        gm->setAiSpeed(gm->aiSpeed() + GameManager::kAiSpeedCompetitorPickup);
        OnCrashRhythmPoint();
    }
}

void BaseVehicleController::LateUpdate() {
    GameManager* gm = GameManager::Instance;
    MapManager* map = MapManager::Instance();
    // Just the player's current vehicle places sounds, and not while time is stopped, since the
    // prediction below needs a moving clock.
    if (!gm || gm->vehicle != this || !gm->musicMedia || !map || Engine::Time::timeScale() == 0.0f)
        return;
    MusicMedia* media = gm->musicMedia;
    // Only an output that tells where it is can take a sound ahead (none does headless).
    double firstUntil = 0.0, firstLead = 0.0;
    if (!media->BeatTiming(0, &firstUntil, &firstLead))
        return;
    const auto* box = GetComponent<Engine::BoxCollider>();
    // Half the box's width plus the pickup's radius is the sideways reach: a box 1.8 wide gives
    // 0.9 + 1.3 = 2.2.
    const float halfWidth = box ? 0.5f * box->size().x : 1.0f;
    // The box's top above the vehicle's origin.
    const float height = box ? box->center().y + 0.5f * box->size().y : 1.6f;
    const glm::vec3 here = transform()->position();
    // The sound is placed from the cache; the first pickup of a run must not be the one that loads it.
    auto* audio = NimbusFramework::AudioSystem::Instance();
    // The flag keeps this to one request, even while the clip is still loading and not yet in the
    // cache.
    if (audio && !m_pickupSoundRequested && !audio->CachedClip(AssetName::sfx_rhythm)) {
        audio->GetAudioClip(AssetName::sfx_rhythm, {});
        m_pickupSoundRequested = true;
    }
    const float dt = Engine::Time::deltaTime();
    for (Rhythm* rhythm : map->LiveRhythms()) {
        if (rhythm->soundPlaced || rhythm->beatIndex < 0 || !rhythm->root)
            continue;
        // Both values are in seconds. With a lead of 0.10, a frame of 0.02 opens the window at
        // 0.16 before the beat (3 * 0.02 added), and a frame of 0.01 at 0.15, where the 0.05 floor
        // applies.
        double until = 0.0, lead = 0.0;
        if (!media->BeatTiming(rhythm->beatIndex, &until, &lead))
            return;
        // Decide in the last frames before the output takes the beat's samples (the later, the surer the
        // lane); past that moment (the game catching up after a stall) placing is still tried, and the
        // output refuses what it has taken already.
        if (until > lead + std::max(3.0 * dt, 0.05) || until < 0.0)
            continue;
        // Lined up: the vehicle's box and the pickup's sphere overlap across the road, the lane change
        // under way carried on to the beat.
        Engine::Transform* at = rhythm->root;
        // In the pickup's frame x runs across the road and y is height, whichever way the road
        // turns at that point.
        const glm::vec3 local = at->InverseTransformPoint(here);
        const float reach = halfWidth + kPickupRadius;
        // Carried on to the beat: the lane change under way, and a jump's rise or fall (a vehicle in the
        // air passes over the pickup).
        glm::vec3 ahead = local;
        // A beat met for the first time gets a fresh entry with seen false. Velocity is known from
        // its second sample and acceleration from its third; until then the position is carried on
        // with what is known.
        Motion& motion = m_motion[rhythm->beatIndex];
        if (motion.seen && dt > 0.0f) {
            const glm::vec3 velocity = (local - motion.position) / dt;
            const glm::vec3 acceleration =
                motion.moving ? (velocity - motion.velocity) / dt : glm::vec3(0.0f);
            const float t = static_cast<float>(until);
            // Constant-acceleration motion up to the beat. If x went from 1.0 to 0.8 in 0.02 s,
            // velocity is -10; with 0.05 s left and no acceleration, x is expected at 0.3.
            ahead += velocity * t + 0.5f * acceleration * t * t;
            motion.velocity = velocity;
            motion.moving = true;
        }
        motion.position = local;
        motion.seen = true;
        // The predicted position must be within reach, and the present one no more than 0.5
        // outside it, so a far-off vehicle is not accepted on a prediction alone. With a reach of
        // 2.2, the present x must be under 2.7.
        const bool across = std::fabs(ahead.x) < reach && std::fabs(local.x) < reach + 0.5f;
        // The box spans from ahead.y up to ahead.y + height, and must overlap the sphere's -0.3 to
        // 2.3. With a height of 1.6, ahead.y has to lie between -1.9 and 2.3.
        const bool level = ahead.y > kPickupLow - height && ahead.y < kPickupHigh && local.y < kPickupHigh;
        // The flag is set when the output accepts the sound. After a refusal it stays clear, so a
        // later frame may try again and PickUp still plays the sound on contact.
        if (across && level && media->PlaceOnBeat(AssetName::sfx_rhythm, rhythm->beatIndex))
            rhythm->soundPlaced = true;
    }
    // Entries are not removed one by one as beats pass, so the map is emptied once it holds more
    // than 64. Pickups in the window then lose their motion history and build it up again over the
    // next frames.
    if (m_motion.size() > 64)
        m_motion.clear();
}

void BaseVehicleController::PickUp(Engine::Component* other) {
    GameManager* gm = GameManager::Instance;
    auto* volume = other->GetComponent<RhythmCollider>();
    // The trigger touches the pickup a little before its beat: the sound is heard on the beat itself,
    // placed ahead (LateUpdate) or now as near to it as the output allows.
    if (volume && volume->rhythm && volume->rhythm->soundPlaced) {
        // Heard on its beat already.
    } else if (gm->musicMedia && volume && volume->rhythm) {
        gm->musicMedia->PlayOnBeat(AssetName::sfx_rhythm, volume->rhythm->beatIndex);
    } else {
        PlaySfx(AssetName::sfx_rhythm);
    }
    // Centring is measured from the pickup itself, not from the volume that was touched, which may
    // sit elsewhere.
    Engine::Transform* rhythm = volume && volume->rhythm ? volume->rhythm->transform() : other->transform();
    const glm::vec3 local = rhythm->InverseTransformPoint(transform()->position());
    // Type 1 is a centred pickup: x = 0.7 gives 1, while x = -1.2 or exactly 1.0 gives 0.
    const int type = std::fabs(local.x) < kPerfectHalfWidth ? 1 : 0;
    gm->PickUpRhythmPoint(type, rhythm, other->transform()->position());
    if (MapManager* map = MapManager::Instance())
        map->HighlightSideRoad();
    gm->setAiSpeed(gm->aiSpeed() + GameManager::kAiSpeedPlayerPickup);
    OnCrashRhythmPoint();
}

void BaseVehicleController::TakeKey(Engine::Component* other) {
    PlaySfx(AssetName::sfx_getKey);
    // The count is raised before the view is refreshed below, so the view can show the new number.
    if (UserInfoDB* user = DBManager::userInfo())
        user->SetKeyCount(user->KeyCount() + 1);
    RaceViews::Get().UpdateKeyNumber();
    Engine::GameObject* key = other->gameObject();
    // Keep the key from counting twice while its release is pending.
    key->SetActive(false);
    if (auto* assets = NimbusFramework::AssetService::Instance())
        assets->ReleaseInstance(key);
}

void BaseVehicleController::CrossDoor(Engine::Component* other) {
    GameManager* gm = GameManager::Instance;
    auto* door = other->GetComponent<Door>();
    if (!door || !gm->move || !gm->move->skinRoot)
        return;
    const int id = door->lockVehicleID();
    // The new vehicle appears inside the door's volume; it must not swap again.
    if (gm->vehicle && gm->vehicle->vehicleID == id)
        return;
    auto* assets = NimbusFramework::AssetService::Instance();
    if (!assets)
        return;
    // The load may finish after this vehicle is gone. The callback therefore holds a Ref that it
    // can test, where a bare pointer could dangle.
    Engine::Ref<BaseVehicleController> self(this);
    assets->InstantiateAsync(VehicleTemplates::VehicleAddress(id), gm->move->skinRoot,
                             [self](Engine::GameObject* created) {
                                 if (!created)
                                     return;
                                 GameManager* manager = GameManager::Instance;
                                 auto* controller = created->GetComponent<BaseVehicleController>();
                                 // From here on the created instance is either released or handed
                                 // to AdoptVehicle, so none is left behind under the skin root.
                                 if (!manager || !controller || !self.get()) {
                                     if (auto* a = NimbusFramework::AssetService::Instance())
                                         a->ReleaseInstance(created);
                                     return;
                                 }
                                 // The new vehicle joins a drive already in progress, so its
                                 // wheels and trail are started before it is adopted.
                                 controller->ChangeWheelState(true);
                                 if (controller->vfx_Trail)
                                     controller->vfx_Trail->SetActive(true);
                                 manager->AdoptVehicle(controller);
                             });
}

}  // namespace TempoDrive
