#pragma once

namespace TempoDrive {

// Keys and values of the `consume` event (goods paid for). Each constant's text is its own name;
// `typename_` carries the key "typename" (a reserved word in C++).
class Tally_Consume {
public:
    static constexpr const char* name = "name";
    static constexpr const char* num = "num";
    static constexpr const char* scene = "scene";
    static constexpr const char* typename_ = "typename";
    static constexpr const char* coin = "coin";
    static constexpr const char* buy_skin_car = "buy_skin_car";
    static constexpr const char* buy_skin_car_paint = "buy_skin_car_paint";
    static constexpr const char* buy_skin_car_wheel = "buy_skin_car_wheel";
};

}  // namespace TempoDrive
