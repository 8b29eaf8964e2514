/*
 * Joins three catalogues, read once by the constructor, with the player's persisted ownership
 * lists. A look-up goes from an id through an index map to a position in a row vector; neither
 * changes after construction, so positions stay right. Unlocking appends to an ownership list,
 * saves it and may then equip. Worn paint and tyre belong to the owned entry of the equipped
 * vehicle, so every change of them goes through FindOwned and ends with Save().
 */
#include "data/vehicle/VehicleDB.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/save/SaveKitJson.h"

// The lists' bindable values and the save kit's record functions they call, emitted here for every caller.
template class NimbusFramework::BindClass<std::vector<TempoDrive::SaveVehicleTable>>;
// Paints and tyre skins are both plain id lists, so this one instantiation serves the two.
template class NimbusFramework::BindClass<std::vector<int>>;
template void NimbusFramework::SaveKit::SetObj(const std::string&,
                                               const std::vector<TempoDrive::SaveVehicleTable>&);
template std::vector<TempoDrive::SaveVehicleTable> NimbusFramework::SaveKit::GetObj(
    const std::string&, const std::vector<TempoDrive::SaveVehicleTable>&);
template void NimbusFramework::SaveKit::SetObj(const std::string&, const std::vector<int>&);
template std::vector<int> NimbusFramework::SaveKit::GetObj(const std::string&, const std::vector<int>&);

namespace TempoDrive {

namespace {
// Maps each id to its row's position. The result describes the vector as it stands at the call, so
// rows must not be added, removed or reordered afterwards. Should an id come twice, emplace keeps
// the first.
template <class Row>
std::unordered_map<int, size_t> IndexById(const std::vector<Row>& rows) {
    std::unordered_map<int, size_t> index;
    for (size_t i = 0; i < rows.size(); ++i)
        index.emplace(rows[i].id, i);
    return index;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Owned rows first, then the others, each group keeping catalogue order.
template <class Row, class Owned>
std::vector<Row> OwnedFirst(const std::vector<Row>& rows, Owned isOwned) {
    // Two passes instead of a sort keep the order within each group: catalogue 1, 2, 3, 4 with 1
    // and 3 owned gives 1, 3, 2, 4.
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const Row& row : rows)
        if (isOwned(row.id))
            sorted.push_back(row);
    for (const Row& row : rows)
        if (!isOwned(row.id))
            sorted.push_back(row);
    return sorted;
}

// Puts the id in place of the first "{0}", which is 3 characters long; a pattern without it comes
// back unchanged.
std::string Format(const char* pattern, int id) {
    std::string text = pattern;
    const auto at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(id));
    return text;
}
}  // namespace

// The persisted members are initialised before this body runs, so equipedVehicleID already holds
// its loaded value when it is checked below.
VehicleDB::VehicleDB() {
    // Only valid rows enter the catalogue; the reader already refused repeated ids across all rows.
    for (VehicleTable& row : VehicleTable::Load())
        if (row.isValid)
            _vehicleTables.push_back(std::move(row));
    _vehicleSkinTables = VehicleSkinTable::Load();
    _tyreSkinTables = TyreSkinTable::Load();
    // Indexes come after the vectors are filled. Positions count only the rows kept: with rows 1,
    // 2 (not valid) and 3, vehicle 3 sits at position 1.
    _vehicleTableDic = IndexById(_vehicleTables);
    _vehicleSkinTableDic = IndexById(_vehicleSkinTables);
    _tyreSkinTableDic = IndexById(_tyreSkinTables);
    // An equipped id the catalogue does not know (a removed vehicle, a damaged save) would fail every
    // lookup of every race and pay no coins; the starter vehicle, always owned, takes its place once.
    const int equipped = equipedVehicleID.value();
    // The second test keeps the repair from swapping one unknown id for another.
    if (!_vehicleTableDic.count(equipped) && _vehicleTableDic.count(kStarterVehicleId)) {
        Engine::Log::Error("装备的载具不存在，已改为载具 " + std::to_string(kStarterVehicleId) + "：" +
                           std::to_string(equipped));
        equipedVehicleID.setValue(kStarterVehicleId);
    }
}

// The reference points into the catalogue vector and lives as long as this store. A row left out
// as not valid throws just like an id that was never there.
const VehicleTable& VehicleDB::GetVehicleTable(int vehicleID) const {
    auto it = _vehicleTableDic.find(vehicleID);
    if (it == _vehicleTableDic.end())
        throw std::out_of_range(Format("没有ID为{0}的载具.", vehicleID));
    return _vehicleTables[it->second];
}

const VehicleTable& VehicleDB::GetCurrentVehicleTable() const {
    return GetVehicleTable(equipedVehicleID.value());
}

const VehicleSkinTable& VehicleDB::GetVehicleSkinTable(int id) const {
    auto it = _vehicleSkinTableDic.find(id);
    if (it == _vehicleSkinTableDic.end())
        throw std::out_of_range(Format("不存在id为{0}的载具皮肤", id));
    return _vehicleSkinTables[it->second];
}

const TyreSkinTable& VehicleDB::GetTyreSkinTable(int id) const {
    auto it = _tyreSkinTableDic.find(id);
    if (it == _tyreSkinTableDic.end())
        throw std::out_of_range(Format("不存在id为{0}的轮胎皮肤.", id));
    return _tyreSkinTables[it->second];
}

std::vector<VehicleTable> VehicleDB::GetAllVehicleTable(bool /*isSortByUnlock*/) const {
    return OwnedFirst(_vehicleTables, [this](int id) { return HasVehicle(id); });
}

std::vector<VehicleSkinTable> VehicleDB::GetAllVehicleSkinTable(bool isSortByUnlock) const {
    if (!isSortByUnlock)
        return _vehicleSkinTables;
    return OwnedFirst(_vehicleSkinTables, [this](int id) { return HasVehicleSkin(id); });
}

std::vector<TyreSkinTable> VehicleDB::GetAllTyreSkinTables(bool /*isSortByUnlock*/) const {
    return OwnedFirst(_tyreSkinTables, [this](int id) { return HasTyreSkin(id); });
}

bool VehicleDB::HasVehicle(int id) const {
    return FindOwned(id) != nullptr;
}

bool VehicleDB::HasVehicleSkin(int id) const {
    return Contains(allHasVehicleSkinID.value(), id);
}

bool VehicleDB::HasTyreSkin(int id) const {
    return Contains(allHasTyreSkinID.value(), id);
}

// An id already owned returns early, so autoEquip has no effect for it. This check also keeps ids
// unique in the list, which FindOwned needs because it stops at the first match.
void VehicleDB::UnlockVehicle(int id, bool autoEquip) {
    if (HasVehicle(id)) {
        Engine::Log::Info(Format("已经拥有ID为{0}的载具.", id));
        return;
    }
    // The entry is added before equipping, because the unforced EquipVehicle below asks whether
    // the vehicle is owned. It starts with paint 0 and tyre 0.
    allHasVehicle.value().emplace_back(id, 0, 0);
    allHasVehicle.Save();
    if (autoEquip)
        EquipVehicle(id, false);
    Engine::Log::Info(Format("解锁载具{0}.", id));
}

void VehicleDB::UnlockVehicleSkin(int id, bool autoEquip) {
    if (HasVehicleSkin(id)) {
        Engine::Log::Info(Format("已经解锁载具皮肤:{0}", id));
        return;
    }
    // The paint goes to the shared list first; EquipVehicleSkin ignores ids that are not in it.
    allHasVehicleSkinID.value().push_back(id);
    allHasVehicleSkinID.Save();
    if (autoEquip)
        EquipVehicleSkin(id);
    Engine::Log::Info(Format("解锁载具皮肤:{0}", id));
}

void VehicleDB::UnlockTyreSkin(int id, bool autoEquip) {
    if (HasTyreSkin(id)) {
        Engine::Log::Info(Format("已经解锁轮胎皮肤:{0}", id));
        return;
    }
    allHasTyreSkinID.value().push_back(id);
    allHasTyreSkinID.Save();
    if (autoEquip)
        EquipTyreSkin(id);
    Engine::Log::Info(Format("解锁轮胎皮肤:{0}", id));
}

// Forcing changes only the equipped id: no owned entry is made, so the vehicle stays locked.
void VehicleDB::EquipVehicle(int id, bool isForce) {
    if (HasVehicle(id) || isForce)
        equipedVehicleID.setValue(id);
}

void VehicleDB::EquipVehicleSkin(int id) {
    if (!HasVehicleSkin(id))
        return;
    // A force-equipped vehicle has no entry: its default entry is not stored, so nothing changes.
    if (SaveVehicleTable* entry = FindOwned(equipedVehicleID.value()))
        entry->vehicleSkinID = id;
    allHasVehicle.Save();
}

void VehicleDB::EquipTyreSkin(int id) {
    if (!HasTyreSkin(id))
        return;
    // The tyre is written to the equipped vehicle's own entry, so changing vehicles also changes
    // the tyre worn.
    if (SaveVehicleTable* entry = FindOwned(equipedVehicleID.value()))
        entry->tyreSkinID = id;
    allHasVehicle.Save();
}

// Returns a copy, so changing it does not touch the save. The fallback carries vehicleID 0, not
// the id asked for.
SaveVehicleTable VehicleDB::GetSaveVehicleTable(int id) const {
    if (const SaveVehicleTable* entry = FindOwned(id))
        return *entry;
    return SaveVehicleTable(0, 0, 0);
}

SaveVehicleTable VehicleDB::GetCurrentSaveVehicleTable() const {
    return GetSaveVehicleTable(equipedVehicleID.value());
}

int VehicleDB::GetRandomLockVehicleID() const {
    // Gathers the locked ids first and draws once among them, so the draw never has to be repeated
    // for hitting an owned vehicle.
    std::vector<int> locked;
    for (const VehicleTable& row : _vehicleTables)
        if (!HasVehicle(row.id))
            locked.push_back(row.id);
    if (locked.empty())
        return -1;
    return locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
}

// The pointer leads into the list itself and is good only until the list grows, since
// UnlockVehicle's emplace_back may move the entries. Writing through it needs a Save() afterwards.
SaveVehicleTable* VehicleDB::FindOwned(int vehicleID) {
    for (SaveVehicleTable& entry : allHasVehicle.value())
        if (entry.vehicleID == vehicleID)
            return &entry;
    return nullptr;
}

const SaveVehicleTable* VehicleDB::FindOwned(int vehicleID) const {
    for (const SaveVehicleTable& entry : allHasVehicle.value())
        if (entry.vehicleID == vehicleID)
            return &entry;
    return nullptr;
}

}  // namespace TempoDrive
