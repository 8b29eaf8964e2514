/*
 * Connects the screens to the layout factory and to the hooks through which other subsystems reach
 * them. RegisterAll notes component names in one shared list, registers a creator for each, and
 * installs the race views, the network-error opener and the fly-item maker. UnregisterAll walks
 * that list to remove the creators and then empties the hooks. The list is the sole record of what
 * to remove, so a class registered without its name being remembered would stay in the factory.
 * The list has no lock, so the two calls must not overlap.
 */
#include "screens/common/ScreenRegistry.h"

#include <string>
#include <vector>

#include "data/localization/LocalizationText.h"
#include "data/music/MusicManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "framework/core/TypeName.h"
#include "framework/list/VirtualListComponent.h"
#include "framework/view/UISystem.h"
#include "screens/common/CoinComponent.h"
#include "screens/common/FlyItemComponent.h"
#include "screens/common/ScreenRaceViews.h"
#include "screens/common/UIAnimation.h"
#include "screens/garage/DragHandler.h"
#include "screens/garage/ObjSelectTyreSkinItem.h"
#include "screens/garage/ObjSelectVehicleItem.h"
#include "screens/garage/ObjSelectVehicleSkinItem.h"
#include "screens/garage/VehicleEditView.h"
#include "screens/home/AdjustBeatsView.h"
#include "screens/home/HomeView.h"
#include "screens/home/MusicListView.h"
#include "screens/home/ObjMusicItem.h"
#include "screens/home/SearchComponent.h"
#include "screens/hud/AwardComponent.h"
#include "screens/hud/ChargeComponent.h"
#include "screens/hud/GamePauseView.h"
#include "screens/hud/GameView.h"
#include "screens/hud/PlayMusicComponent.h"
#include "screens/hud/RollTextComponent.h"
#include "screens/hud/UIOperation.h"
#include "screens/hud/UITypeControllerEX.h"
#include "screens/pvp/LeaderBoardView.h"
#include "screens/pvp/PVPMatchView.h"
#include "screens/pvp/TryInfiniteView.h"
#include "screens/pvp/TryPVPView.h"
#include "screens/recommend/NewCarRecommendView.h"
#include "screens/recommend/RecommendMusicView.h"
#include "screens/recommend/RecommendVehicleView.h"
#include "screens/reward/GetCoinView.h"
#include "screens/reward/GetTreasureView.h"
#include "screens/reward/SignView.h"
#include "screens/reward/TaskView.h"
#include "screens/reward/TreasureOpenEffect.h"
#include "screens/setting/AudioOffsetView.h"
#include "screens/setting/LanguageSettingView.h"
#include "screens/setting/MusicSettingView.h"
#include "screens/setting/RateView.h"
#include "screens/setting/SensitivitySettingView.h"
#include "screens/setting/SettingPage.h"
#include "screens/setting/SettingView.h"
#include "screens/settlement/GetInfiniteRewardView.h"
#include "screens/settlement/GetNewVehicleView.h"
#include "screens/settlement/InfiniteSettlementView.h"
#include "screens/settlement/ObjInfinite.h"
#include "screens/settlement/PVPSettlementView.h"
#include "screens/settlement/ReviveView.h"
#include "screens/settlement/SettlementView.h"
#include "screens/system/LoadingProgressBar.h"
#include "screens/system/LoadingView.h"
#include "screens/system/NetErrorView.h"
#include "screens/system/SplashView.h"
#include "screens/system/TipsView.h"

namespace TempoDrive {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}

void Remember(const std::string& name) {
    Registered().push_back(name);
}

// {"type": "View", "class": "<T>", "layer": ...}, replacing any creator of that name.
template <class T>
void RegisterView() {
    // The same TypeName result is remembered and registered, so removal later matches exactly, and
    // a renamed class changes both together.
    Remember(NimbusFramework::TypeName<T>());
    Engine::UIComponentFactory::Register(
        NimbusFramework::TypeName<T>(),
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            // The layer is read when the template is built, not at registration, so one creator
            // serves templates that name different layers.
            object->AddComponent<T>()->layer = NimbusFramework::BaseView::ReadLayer(json, context);
        });
}

}  // namespace

void ScreenRegistry::RegisterAll() {
    // Starts from an empty list so that a repeated RegisterAll does not store the names twice and
    // UnregisterAll removes each name once.
    Registered().clear();
    // Ownership passes to RaceViews through the unique_ptr; UnregisterAll later installs null in
    // its place.
    RaceViews::Install(std::make_unique<ScreenRaceViews>());
    // The classes in this list and the next register themselves, so their names are written by
    // hand. A string must equal the name its class registers under, as "UIAnimation" does; with a
    // mismatch UnregisterAll would leave that creator behind. A new self-registering class needs
    // both an entry here and a call below.
    for (const char* component :
         {"UIAnimation", "LocalizationText", "ChargeComponent", "AwardComponent", "RollTextComponent",
          "PlayMusicComponent", "UITypeControllerEX", "UIOperation", "ObjInfinite", "LoadingProgressBar",
          "SplashView", "ReviveView", "CoinComponent", "GetCoinView", "TreasureOpenEffect",
          "RecommendVehicleView", "SettingPage"})
        Remember(component);
    // Components of the screens' templates.
    // Song lists and the garage.
    for (const char* component :
         {"VirtualListComponent", "ObjMusicItem", "ObjSelectVehicleItem", "ObjSelectVehicleSkinItem",
          "ObjSelectTyreSkinItem", "SearchComponent", "DragHandler"})
        Remember(component);
    // These use their own creators because RegisterView sets nothing but a layer, while a
    // component such as UIAnimation has to read its clips and triggers from the template.
    NimbusFramework::VirtualListComponent::RegisterLayoutComponent();
    ObjMusicItem::RegisterLayoutComponent();
    ObjSelectVehicleItem::RegisterLayoutComponent();
    ObjSelectVehicleSkinItem::RegisterLayoutComponent();
    ObjSelectTyreSkinItem::RegisterLayoutComponent();
    SearchComponent::RegisterLayoutComponent();
    DragHandler::RegisterLayoutComponent();
    UIAnimation::RegisterLayoutComponent();
    LocalizationText::RegisterLayoutComponent();
    ChargeComponent::RegisterLayoutComponent();
    AwardComponent::RegisterLayoutComponent();
    RollTextComponent::RegisterLayoutComponent();
    PlayMusicComponent::RegisterLayoutComponent();
    UITypeControllerEX::RegisterLayoutComponent();
    UIOperation::RegisterLayoutComponent();
    ObjInfinite::RegisterLayoutComponent();
    LoadingProgressBar::RegisterLayoutComponent();
    SplashView::RegisterLayoutComponent();
    CoinComponent::RegisterLayoutComponent();
    TreasureOpenEffect::RegisterLayoutComponent();
    SettingPage::RegisterLayoutComponent();

    // Views.
    RegisterView<GameView>();
    RegisterView<GamePauseView>();
    // This view registers itself instead of going through RegisterView, so its name comes from the
    // handwritten list above. RecommendVehicleView and GetCoinView follow the same pattern; moving
    // one of them to RegisterView means removing its string there, or the name would be remembered
    // twice.
    ReviveView::RegisterLayoutComponent();
    RegisterView<SettlementView>();
    RegisterView<InfiniteSettlementView>();
    RegisterView<PVPSettlementView>();
    RegisterView<GetNewVehicleView>();
    RegisterView<GetInfiniteRewardView>();
    RegisterView<TipsView>();
    RegisterView<NetErrorView>();
    RegisterView<LoadingView>();
    RegisterView<HomeView>();
    RegisterView<MusicListView>();
    RecommendVehicleView::RegisterLayoutComponent();
    RegisterView<RecommendMusicView>();
    RegisterView<NewCarRecommendView>();
    RegisterView<TaskView>();
    RegisterView<VehicleEditView>();
    GetCoinView::RegisterLayoutComponent();
    RegisterView<SignView>();
    RegisterView<AdjustBeatsView>();
    RegisterView<GetTreasureView>();
    RegisterView<PVPMatchView>();
    RegisterView<TryPVPView>();
    RegisterView<TryInfiniteView>();
    RegisterView<LeaderBoardView>();
    RegisterView<SettingView>();
    RegisterView<RateView>();
    RegisterView<MusicSettingView>();
    RegisterView<SensitivitySettingView>();
    RegisterView<LanguageSettingView>();
    RegisterView<AudioOffsetView>();

    // A song that cannot be loaded opens the network-error view.
    MusicManager::netErrorViewOpener = [](int argument) { NetErrorView::OpenWith(argument); };
    // The framework supplies the object and this hook adds the player, so UISystem can obtain one
    // without naming FlyItemComponent, which belongs to the screens.
    NimbusFramework::UISystem::flyItemPlayerMaker = [](Engine::GameObject* object) {
        object->AddComponent<FlyItemComponent>();
    };
}

// With an empty list the loop removes nothing, so a second call, or one before RegisterAll, just
// resets the hooks and the race views.
void ScreenRegistry::UnregisterAll() {
    RaceViews::Install(nullptr);
    for (const std::string& name : Registered())
        Engine::UIComponentFactory::Unregister(name);
    // Cleared after the loop, which still reads the names; a later call then cannot remove
    // creators that another set of classes has registered under them.
    Registered().clear();
    // Emptying the hooks keeps both subsystems from holding callables that lead back to these
    // screens.
    MusicManager::netErrorViewOpener = {};
    NimbusFramework::UISystem::flyItemPlayerMaker = {};
}

}  // namespace TempoDrive
