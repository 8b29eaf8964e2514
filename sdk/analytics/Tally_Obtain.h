#pragma once

namespace TempoDrive {

// Keys and values of the `obtain` event (goods gained). Each constant's text is its own name.
class Tally_Obtain {
public:
    static constexpr const char* name = "name";
    static constexpr const char* num = "num";
    static constexpr const char* scene = "scene";
    static constexpr const char* coin = "coin";
    static constexpr const char* skin_car = "skin_car";
    static constexpr const char* skin_car_paint = "skin_car_paint";
    static constexpr const char* skin_car_wheel = "skin_car_wheel";
    static constexpr const char* mainshop = "mainshop";
    static constexpr const char* sideshop = "sideshop";
    static constexpr const char* level = "level";
    static constexpr const char* coinshop = "coinshop";
};

}  // namespace TempoDrive
