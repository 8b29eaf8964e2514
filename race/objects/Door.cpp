/*
 * Chooses a vehicle when the door starts and shows its icon once an asynchronous load delivers it.
 * The id is stored before the load begins, so it can be read while the icon is still on its way.
 * The sprite is held in m_icon until OnDestroy releases it.
 */
#include "race/objects/Door.h"

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "framework/service/AssetService.h"
#include "race/bootstrap/AssetName.h"

namespace TempoDrive {

void Door::Start() {
    const VehicleDB* vehicles = DBManager::vehicle();
    const int id = vehicles ? vehicles->GetRandomLockVehicleID() : -1;
    m_lockVehicleID = id == -1 ? kFallbackVehicleID : id;

    const std::string path =
        std::string(AssetName::sprite_vehicle) + std::to_string(m_lockVehicleID) + AssetName::kSpriteSuffix;
    Engine::Ref<Door> self(this);
    NimbusFramework::AssetService::Instance()->LoadAssetAsync<Engine::Sprite>(
        path, [self](Engine::Sprite* sprite) {
            Door* door = self.get();
            // The door may be gone when the load ends; OnDestroy can then no longer release the
            // sprite, so the callback does.
            if (!door || door->destroyRequested()) {
                Engine::AssetStore::Instance().Release(sprite);
                return;
            }
            door->m_icon = Engine::Ref<Engine::Sprite>(sprite);
            Engine::MeshRenderer* r = door->imgVehicle;
            if (!r || !sprite->texture())
                return;
            // The current block is read first so that its other properties survive the write.
            Engine::MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            block.SetTexture("_MainTex", sprite->texture());
            r->SetPropertyBlock(block);
        });
}

void Door::OnDestroy() {
    if (Engine::Sprite* icon = m_icon.get())
        Engine::AssetStore::Instance().Release(icon);
    m_icon = nullptr;
}

}  // namespace TempoDrive
