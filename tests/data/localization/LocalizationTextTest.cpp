/*
 * Checks the component that keeps a label's Text in step with the current language. It listens to
 * the manager's language event from the moment it is added, fills the Text in its first frame,
 * rewrites it on each language change and stops listening once destroyed. Layout files can place
 * it too, naming the key as text.
 */
#include "data/localization/LocalizationText.h"

#include <gtest/gtest.h>

#include "data/localization/LocalizationManager.h"
#include "data/store/DBManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayoutLoader.h"
#include "tests/data/store/StoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace TempoDrive;

class LocalizationTextTest : public DataTests::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DBManager::Init();
    }
};

TEST_F(LocalizationTextTest, KeepsItsTextInTheCurrentLanguageUntilDestroyed) {
    Engine::GameObject* label = Engine::GameObject::CreateUI("TxtStart");
    auto* text = label->AddComponent<Engine::Text>();
    label->AddComponent<LocalizationText>()->key = LocalizationKey::Start;
    auto& changes = LocalizationManager::Instance()->onLanguageChange();
    EXPECT_EQ(changes.listenerCount(), 1);
    EXPECT_EQ(text->text(), "");  // first refresh in its first frame

    Frames(1);
    EXPECT_EQ(text->text(), "Start");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::ZH);
    // No frame runs between the change and this check: the event itself rewrites the text.
    EXPECT_EQ(text->text(), "开始");

    Engine::Destroy(label);
    // The listener count is read after a frame, which gives the destruction time to take effect.
    Frames(1);
    EXPECT_EQ(changes.listenerCount(), 0);
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::TC);  // nothing left to write into
}

TEST_F(LocalizationTextTest, LayoutsPlaceItByKeyName) {
    // Has to come before Build, which finds the component by its type name in the layout.
    LocalizationText::RegisterLayoutComponent();
    Engine::GameObject* root = Engine::UILayoutLoader::Build(
        R"({"name": "Root", "children": [
              {"name": "TxtRetry", "components": [{"type": "Text"}, {"type": "LocalizationText", "key": "Retry"}]}]})",
        nullptr, "Test");
    ASSERT_NE(root, nullptr);
    Frames(1);
    Engine::GameObject* node = root->transform()->Find("TxtRetry")->gameObject();
    EXPECT_EQ(node->GetComponent<Engine::Text>()->text(), "Retry");

    // "Retri" matches no key name. The message quotes it, so the faulty layout entry can be found.
    TestSupport::LogCapture log;
    Engine::UILayoutLoader::Build(
        R"({"name": "Bad", "components": [{"type": "Text"}, {"type": "LocalizationText", "key": "Retri"}]})",
        nullptr, "Bad");
    EXPECT_TRUE(log.Contains("LocalizationText: 未知的 key \"Retri\""));
}

}  // namespace
