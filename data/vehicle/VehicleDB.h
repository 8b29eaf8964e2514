#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/vehicle/SaveVehicleTable.h"
#include "data/vehicle/TyreSkinTable.h"
#include "data/vehicle/VehicleSkinTable.h"
#include "data/vehicle/VehicleTable.h"
#include "framework/bind/BindClass.h"
#include "framework/bind/BindValue.h"

namespace TempoDrive {

// The garage store: which vehicles, paints and tyre skins exist (read from the three built-in tables when
// the store is made) and which of them the player owns and wears. Ownership only grows.
//
// Catalogue look-ups of an id that does not exist throw std::out_of_range with the player-log text
// ("没有ID为7的载具."); callers only ask for ids from the catalogue or from the ownership lists.
class VehicleDB {
public:
    // Reads the tables; throws DataLoadError (file and row named) for a malformed table or a repeated id.
    // An equipped id missing from the catalogue is repaired to kStarterVehicleId (logged).
    VehicleDB();
    VehicleDB(const VehicleDB&) = delete;
    VehicleDB& operator=(const VehicleDB&) = delete;

    // --- persisted, in load order ---
    // The vehicle every player owns from the start.
    static constexpr int kStarterVehicleId = 1;
    NimbusFramework::BindValue<int> equipedVehicleID{"equipedVehicleID", kStarterVehicleId};
    // Owned vehicles in unlock order, each with its worn paint and tyre.
    NimbusFramework::BindClass<std::vector<SaveVehicleTable>> allHasVehicle{
        "allHasVehicle", std::vector<SaveVehicleTable>{SaveVehicleTable(1, 0, 0)}};
    // Owned paints and tyre skins, shared by all vehicles.
    NimbusFramework::BindClass<std::vector<int>> allHasVehicleSkinID{"allHasVehicleSkinID",
                                                                     std::vector<int>{0}};
    NimbusFramework::BindClass<std::vector<int>> allHasTyreSkinID{"allHasTyreSkinID", std::vector<int>{0}};

    // --- catalogue ---
    const VehicleTable& GetVehicleTable(int vehicleID) const;
    const VehicleTable& GetCurrentVehicleTable() const;
    const VehicleSkinTable& GetVehicleSkinTable(int id) const;
    const TyreSkinTable& GetTyreSkinTable(int id) const;

    // Owned first, then the others, each group in catalogue order (the flag is not consulted).
    std::vector<VehicleTable> GetAllVehicleTable(bool isSortByUnlock) const;
    // Owned first when isSortByUnlock, else every paint in catalogue order.
    std::vector<VehicleSkinTable> GetAllVehicleSkinTable(bool isSortByUnlock) const;
    // Owned first, then the others (the flag is not consulted).
    std::vector<TyreSkinTable> GetAllTyreSkinTables(bool isSortByUnlock) const;

    // --- ownership ---
    bool HasVehicle(int id) const;
    bool HasVehicleSkin(int id) const;
    bool HasTyreSkin(int id) const;

    void UnlockVehicle(int id, bool autoEquip);
    void UnlockVehicleSkin(int id, bool autoEquip);
    void UnlockTyreSkin(int id, bool autoEquip);

    // Equips when owned or isForce; otherwise nothing.
    void EquipVehicle(int id, bool isForce);
    // Puts an owned paint (tyre) on the equipped vehicle's entry and saves; otherwise nothing.
    void EquipVehicleSkin(int id);
    void EquipTyreSkin(int id);

    // The owned entry of the vehicle; for one not owned a fresh, unsaved entry (0, 0, 0).
    SaveVehicleTable GetSaveVehicleTable(int id) const;
    SaveVehicleTable GetCurrentSaveVehicleTable() const;

    // A uniformly drawn catalogue vehicle that is not owned, or -1 when every one is owned.
    int GetRandomLockVehicleID() const;

private:
    SaveVehicleTable* FindOwned(int vehicleID);
    const SaveVehicleTable* FindOwned(int vehicleID) const;

    // Catalogue rows in file order with an index by id (iteration follows file order).
    std::vector<VehicleTable> _vehicleTables;
    std::vector<VehicleSkinTable> _vehicleSkinTables;
    std::vector<TyreSkinTable> _tyreSkinTables;
    std::unordered_map<int, size_t> _vehicleTableDic;
    std::unordered_map<int, size_t> _vehicleSkinTableDic;
    std::unordered_map<int, size_t> _tyreSkinTableDic;
};

}  // namespace TempoDrive

// Instantiated once in VehicleDB.cpp, where the records' JSON forms are visible, so callers may Save()
// these lists without including the save kit's JSON header.
extern template class NimbusFramework::BindClass<std::vector<TempoDrive::SaveVehicleTable>>;
extern template class NimbusFramework::BindClass<std::vector<int>>;
