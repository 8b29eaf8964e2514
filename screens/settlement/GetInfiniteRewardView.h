#pragma once

#include <vector>

#include "engine/core/Ref.h"

#include "framework/view/BaseView.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace TempoDrive {

// Lists the vehicles an infinite run reached; its button grants them all. The opener calls Init right
// after opening. Controls: "Main/Items" (the row root, a layout group) holding the sample row
// "Main/Items/Item", and "Main/BtnGetAllReward". Each listed vehicle gets a row made from kItemTemplate
// (the same row, with its image "ImgVehicle"); the sample is hidden once the rows exist.
class GetInfiniteRewardView : public NimbusFramework::BaseView {
public:
    Engine::GameObject* item = nullptr;
    Engine::Transform* itemRoot = nullptr;
    Engine::Button* btnGetAllReward = nullptr;
    std::vector<int> _rewardVehicles;
    static constexpr const char* kItemTemplate = "UI/Entity/InfiniteRewardItem";

    void OnInit(const NimbusFramework::ViewArgs& args) override;
    void Init(const std::vector<int>& vehicleIDs);
    void OnDispose() override;
    void OnClickGetAllReward();

    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_rows;
};

}  // namespace TempoDrive
