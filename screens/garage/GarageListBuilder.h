#pragma once

#include <functional>
#include <vector>

namespace Engine {
class Prefab;
class Transform;
}  // namespace Engine

namespace TempoDrive {

class ObjSelectVehicleItem;

// Fills the garage's three lists from the vehicle store, owned entries first, once each icon atlas has
// arrived: one row per catalogue entry from the row template under the content parent, scaled by scale
// and initialised with its icon ("VehicleIcon{id}", "Spray{id}", "Tyre{id}"; a sprite missing from the
// atlas leaves the row without an icon). done runs after the rows exist; a missing atlas still builds the
// rows, without icons.
class GarageListBuilder {
public:
    static constexpr const char* kVehicleAtlas = "VehicleIcon/_VehicleIcon.spriteatlas";
    static constexpr const char* kSprayAtlas = "Spray/_Sprays.spriteatlas";
    static constexpr const char* kTyreAtlas = "Tyre/_Tyre.spriteatlas";

    static void FillVehicles(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                             bool isMainShop, std::function<void(std::vector<ObjSelectVehicleItem*>)> done);
    static void FillPaints(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                           bool isMainShop, std::function<void()> done);
    static void FillTyres(Engine::Transform* content, Engine::Prefab* rowTemplate, float scale,
                          bool isMainShop, std::function<void()> done);
};

}  // namespace TempoDrive
