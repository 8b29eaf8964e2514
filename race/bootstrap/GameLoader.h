#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/analytics/InitScene.h"

namespace TempoDrive {

// Loads the race scene and reports a smoothed progress, 0 to 1, once per frame to its owner (the splash
// and the loading view). The bar creeps towards 0.9 while the race is being built and fills to exactly 1
// within a third of a second once the race manager reports it set up; the last report is 1.
class GameLoader : public Engine::Component {
public:
    using LoadAction = std::function<void(float)>;

    void StartLoadGameScene(LoadAction loadAction, InitScene initScene);
    // The race manager's completion callback.
    void OnLoadCompleted();

    float _currentPercentage = 0.0f;
    // 0.9 until the race is set up, then 1.
    float _targetPercentage = 0.9f;
    bool _loadComplete = false;
    LoadAction _loadAction;

private:
    Engine::Routine Progress();
};

}  // namespace TempoDrive
