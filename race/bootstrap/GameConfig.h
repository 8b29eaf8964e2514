#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace TempoDrive {

// Tuning constants compiled into their users, one adjustable static and the live steering sensitivity.
struct GameConfig {
    // Reference screen size in pixels (nothing reads them).
    static constexpr float default_screen_width = 1125.0f;
    static constexpr float default_screen_hight = 2436.0f;
    static constexpr int version_number = 101800;

    // Id of the tutorial song.
    static constexpr const char* default_guide_music_name = "Guide";

    static constexpr float vehicle_move_x_offset = 3.25f;
    // Pool sizes of the pickups and obstacles kept ready on the road.
    static constexpr int rhythm_show_amount = 20;
    static constexpr int obstacle_show_amount = 15;
    static constexpr int max_show_coin_amount = 100;
    static constexpr float obstacle_offset_h_value = 3.0f;
    // Beat gaps in milliseconds that steer the pickup placement patterns.
    static constexpr int abreast_rhythm_interval = 350;
    static constexpr int move_around_rhythm_interval = 600;
    // Bound of the avatar numbers drawn for PVP opponents.
    static constexpr int pvp_head_amount = 5;

    // Steering sensitivity before the player's settings are loaded.
    static constexpr float default_sensitivity = 3.5f;
    // The steering sensitivity of the player's settings slider as it stands now (default_sensitivity
    // while no settings are loaded).
    static float Sensitivity();
    // World point that flying coins head for.
    static inline glm::vec3 coin_fly_target_pos{12.5f, 54.0f, 90.0f};

    // "1.0.18.00"
    static const std::string& Version() {
        static const std::string version =
            std::string("1.") + "0." + std::to_string(1) + "8." + std::to_string(0) + std::to_string(0);
        return version;
    }
};

}  // namespace TempoDrive
