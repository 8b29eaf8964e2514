#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/CallBack.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TempoDrive {

// The coin balance where coins are earned or spent, with its button to the coin offer. Layout entry
// {"type": "CoinComponent"} on a node with the children "TxtCoinCount" (the number) and "BtnBuyCoin".
// The number follows the player's `coin`: after any change it counts from what it shows to the new value
// in kRollSeconds, on unscaled time (a paused race still shows its coins arrive), in the game's one number
// format (RollCounter::Format).
class CoinComponent : public Engine::Component {
public:
    static constexpr float kRollSeconds = 1.0f;

    Engine::Button* btnBuyCoin = nullptr;
    Engine::Text* txtCoinCount = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Where flying coins go: the coin icon of the counter shown most recently (its "Icon" child, else the
    // counter itself), or, with no counter on screen, the top right of the Tip layer.
    static glm::vec3 FlyTarget();

    // Opens the coin offer with the scene "coin_initiative_show".
    void OnClickBuyCoin();

    static void RegisterLayoutComponent();

private:
    void OnCoinChange(int coins);

    NimbusFramework::CallBack<int> m_listener;
    int m_shown = 0;  // the value on the label (its text carries separators)
    Engine::TweenPtr m_roll;
};

}  // namespace TempoDrive
