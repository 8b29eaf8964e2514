/*
 * Builds the vehicle, paint and tyre lists of the garage as rows under a content parent. The three
 * fills share one path: WithAtlas loads the icons, MakeRow instantiates and names a row per table
 * entry, and the row's Init gets the entry and its sprite. The work happens in the load callback,
 * so a caller must wait for done before it uses the rows. Existing children of the content are not
 * removed, so filling the same parent twice adds the rows twice.
 */
#include "screens/garage/GarageListBuilder.h"

#include <string>

#include "data/store/DBManager.h"
#include "data/vehicle/VehicleDB.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "screens/garage/ObjSelectTyreSkinItem.h"
#include "screens/garage/ObjSelectVehicleItem.h"
#include "screens/garage/ObjSelectVehicleSkinItem.h"

namespace TempoDrive {

namespace {

// Loads the atlas, then runs fill with it (null when it did not load) while the content still exists.
void WithAtlas(const char* address, Engine::Transform* content,
               std::function<void(Engine::SpriteAtlas*)> fill) {
    // The parent may be destroyed while the atlas loads, so a Ref is held and checked instead of
    // the bare pointer. If the parent is gone, fill is skipped, and with it the done of the
    // calling method.
    Engine::Ref<Engine::Transform> target(content);
    Engine::AssetStore::Instance().LoadAssetAsync<Engine::SpriteAtlas>(
        address, [target, fill = std::move(fill)](Engine::SpriteAtlas* atlas) {
            if (target.valid())
                fill(atlas);
            // The rows keep the sprites they show; the store keeps the atlas for the next list.
        });
}

// Rows are named after what they sell ("Vehicle3", "Paint12", "Tyre4") so a path can name one.
template <class Row>
Row* MakeRow(Engine::Prefab* rowTemplate, Engine::Transform* content, float scale, const std::string& name) {
    Engine::GameObject* object = rowTemplate ? rowTemplate->Instantiate(content) : nullptr;
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    // A null template and a template without the Row component both end here. The instance is
    // destroyed so that no unusable object stays in the list, and the null makes the callers skip
    // this entry and go on.
    if (!row) {
        Engine::Log::Error("车库列表模板缺少行组件");
        if (object)
            Engine::Destroy(object);
        return nullptr;
    }
    object->transform()->setLocalScale(glm::vec3(scale));
    object->setName(name);
    return row;
}

Engine::Sprite* SpriteOf(Engine::SpriteAtlas* atlas, const std::string& name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

void GarageListBuilder::FillVehicles(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                                     bool isMainShop,
                                     std::function<void(std::vector<ObjSelectVehicleItem*>)> done) {
    // WithAtlas hands on just the atlas, so the lambda needs its own Ref to the parent.
    // rowTemplate is captured as a plain pointer and must outlive the load.
    Engine::Ref<Engine::Transform> target(content);
    WithAtlas(
        kVehicleAtlas, content, [target, rowTemplate, scale, isMainShop, done](Engine::SpriteAtlas* atlas) {
            std::vector<ObjSelectVehicleItem*> rows;
            for (const VehicleTable& table : DBManager::vehicle()->GetAllVehicleTable(true))
                if (auto* row = MakeRow<ObjSelectVehicleItem>(rowTemplate, target.get(), scale,
                                                              "Vehicle" + std::to_string(table.id))) {
                    row->Init(table, SpriteOf(atlas, "VehicleIcon" + std::to_string(table.id)), isMainShop);
                    // Holds the rows that were made, in table order; an entry whose row failed is
                    // left out, so an index here need not match the table's.
                    rows.push_back(row);
                }
            if (done)
                done(rows);
        });
}

void GarageListBuilder::FillPaints(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                                   bool isMainShop, std::function<void()> done) {
    Engine::Ref<Engine::Transform> target(content);
    WithAtlas(kSprayAtlas, content,
              [target, rowTemplate, scale, isMainShop, done](Engine::SpriteAtlas* atlas) {
                  // Row and sprite names differ here: entry 12 becomes the row "Paint12" with the
                  // sprite "Spray12".
                  for (const VehicleSkinTable& table : DBManager::vehicle()->GetAllVehicleSkinTable(true))
                      if (auto* row = MakeRow<ObjSelectVehicleSkinItem>(rowTemplate, target.get(), scale,
                                                                        "Paint" + std::to_string(table.id)))
                          row->Init(table, SpriteOf(atlas, "Spray" + std::to_string(table.id)), isMainShop);
                  if (done)
                      done();
              });
}

void GarageListBuilder::FillTyres(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                                  bool isMainShop, std::function<void()> done) {
    Engine::Ref<Engine::Transform> target(content);
    WithAtlas(kTyreAtlas, content,
              [target, rowTemplate, scale, isMainShop, done](Engine::SpriteAtlas* atlas) {
                  // Row and sprite share one name here: entry 4 is "Tyre4" in both.
                  for (const TyreSkinTable& table : DBManager::vehicle()->GetAllTyreSkinTables(true))
                      if (auto* row = MakeRow<ObjSelectTyreSkinItem>(rowTemplate, target.get(), scale,
                                                                     "Tyre" + std::to_string(table.id)))
                          row->Init(table, SpriteOf(atlas, "Tyre" + std::to_string(table.id)), isMainShop);
                  if (done)
                      done();
              });
}

}  // namespace TempoDrive
