/*
 * Loads the home scene and, once it is there, joins the UI camera to it and opens the home view.
 */
#include "race/bootstrap/LoadHomeSceneCommand.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "framework/service/AssetService.h"
#include "framework/view/UISystem.h"
#include "race/bootstrap/AssetName.h"
#include "race/bootstrap/RaceViews.h"

namespace TempoDrive {

void LoadHomeSceneCommand::Excute(const NimbusFramework::ViewArgs&) {
    Engine::AsyncOperationPtr load = NimbusFramework::AssetService::Instance()->LoadSceneAsync(
        AssetName::scene_home, Engine::LoadSceneMode::Single, true);
    load->OnCompleted([] {
        auto* ui = NimbusFramework::UISystem::Instance();
        // Looked up inside the callback, since a Single load replaces the old scene along with its
        // cameras. The view still opens when either camera is missing.
        Engine::Camera* main = Engine::Camera::main();
        if (ui && main && ui->UICamera.get())
            main->AddToStack(ui->UICamera.get());
        RaceViews::Get().OpenHome();
    });
}

}  // namespace TempoDrive
