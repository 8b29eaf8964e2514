#pragma once

#include <string>

namespace TempoDrive {

// What the garage's rows share: coin payments, the purchase reports and the coin shortage.
class GarageShop {
public:
    // Takes price coins from the bindable balance when there are enough (coins >= price).
    static bool TryPay(int price);
    // The lock sound and the coin offer opened with the shortage's analytics scene.
    static void ShowShortage(const std::string& coinViewScene);
    // `consume` {"name": "coin", "num", "scene"[, "typename": "{id}_1"]}.
    static void ReportConsume(int num, const std::string& scene, int typeId = -1);
    // `obtain` {"name", "num": 1, "scene": "mainshop" | "sideshop"}.
    static void ReportObtain(const std::string& name, bool isMainShop);
    static void ReportClick(const std::string& scene);
};

}  // namespace TempoDrive
