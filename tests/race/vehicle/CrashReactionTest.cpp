/*
 * Follows one crash from the hit to the cleanup. CrashReaction::Play gets the obstacle and sets
 * off everything at once: the shown model disappears, the obstacle's DebrisBurst throws shards in
 * that model's materials, sparks fly and the car's skin is knocked back. The test moves the car
 * itself, frame by frame, so distances can be worked out exactly. It then checks that nothing is
 * left over and that the same obstacle can be used again.
 */
#include "race/vehicle/CrashReaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/objects/DebrisBurst.h"
#include "race/objects/Obstacle.h"
#include "race/objects/TrackObjectTemplates.h"
#include "tests/support/EngineFixture.h"

using namespace TempoDrive;

namespace {

class CrashReactionTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The obstacle is instantiated by address further down, so its template has to be
        // registered first.
        TrackObjectTemplates::RegisterAll();
        // AddTo is handed just the car's transform, yet the knockback shows on Skin, so the
        // reaction reaches it through this Car, Main, Skin hierarchy.
        Engine::GameObject* car = Engine::GameObject::Create("Car");
        Engine::GameObject* main = Engine::GameObject::Create("Main", car->transform());
        skin = Engine::GameObject::Create("Skin", main->transform())->transform();
        reaction = CrashReaction::AddTo(car->transform(), 1.2f);
        obstacle = Engine::AssetStore::Instance()
                       .Instantiate(TrackObjectTemplates::kObstacle)
                       ->GetComponent<Obstacle>();
        debris = obstacle->transform()->Find("Debris")->gameObject()->GetComponent<DebrisBurst>();
    }

    // Adds up all particle systems under sparks, since the effect may be spread over several.
    size_t SparksAlive() const {
        size_t n = 0;
        for (auto* ps : reaction->sparks->GetComponentsInChildren<Engine::ParticleSystem>())
            n += ps->particleCount();
        return n;
    }

    Engine::Transform* skin = nullptr;
    CrashReaction* reaction = nullptr;
    Obstacle* obstacle = nullptr;
    DebrisBurst* debris = nullptr;
};

TEST_F(CrashReactionTest, TheHitBurstsIntoPiecesOfItsOwnColoursAndTheCarIsThrownBack) {
    ASSERT_NE(debris, nullptr);
    obstacle->RandomShowObstacle();
    // RandomShowObstacle picks the variant, so the test looks for the one that is active instead
    // of assuming an index.
    Engine::GameObject* shown = *std::find_if(obstacle->obstacles.begin(), obstacle->obstacles.end(),
                                              [](Engine::GameObject* v) { return v->activeSelf(); });
    // Transparent materials are left out, so a shard wearing one of those would fail the check
    // after the hit.
    std::vector<Engine::Material*> own;
    for (auto* r : shown->GetComponentsInChildren<Engine::MeshRenderer>())
        if (!r->sharedMaterial()->isTransparent())
            own.push_back(r->sharedMaterial());
    for (const auto& s : debris->shards())
        EXPECT_FALSE(s.transform->gameObject()->activeSelf()) << "no pieces before the hit";

    // The car drives at 30 units a second along +Z, the obstacle's forward.
    Engine::Transform* car = reaction->transform();
    auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Half a unit per frame at 60 frames a second is the 30 units a second named above.
            // The car moves before the frame runs, so the frame sees the new position.
            car->setPosition(car->position() + glm::vec3(0.0f, 0.0f, 0.5f));
            Frames(1);
        }
    };
    // Play takes no speed, so the car is already under way when it hits, as it would be in a race.
    drive(3);
    reaction->Play(obstacle->gameObject());
    EXPECT_FALSE(shown->activeSelf()) << "what was hit is gone";
    EXPECT_GT(SparksAlive(), 60u);
    for (const auto& s : debris->shards()) {
        EXPECT_TRUE(s.transform->gameObject()->activeSelf());
        Engine::Material* m =
            s.transform->gameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial();
        EXPECT_NE(std::find(own.begin(), own.end(), m), own.end()) << "a piece of " << shown->name();
    }

    drive(12);  // 0.2 s: the car went 6 units on; the pieces carried on with it, flying apart
    // Shard positions are local to the debris, which stays with the obstacle. The car covers 12
    // times 0.5, or 6 units, so a z above 6 means a piece has overtaken it, while above 3 means it
    // was at least carried along.
    float spread = 0.0f, ahead = 0.0f;
    for (const auto& s : debris->shards()) {
        EXPECT_GT(s.transform->localPosition().z, 3.0f) << "not left behind at the obstacle";
        EXPECT_GE(s.transform->localPosition().y, debris->floorY) << "never through the road";
        spread = std::max(spread, std::abs(s.transform->localPosition().x));
        ahead = std::max(ahead, s.transform->localPosition().z);
    }
    EXPECT_GT(spread, 1.0f);
    EXPECT_GT(ahead, 6.0f) << "some fly on ahead of the car";
    // Negative z in the car's own space: the skin lags behind while the car itself keeps driving
    // forward.
    EXPECT_LT(skin->localPosition().z, -0.5f);

    // With the 12 frames before, this makes 82 frames after the hit, about 1.4 seconds.
    Frames(70);  // past both ends
    EXPECT_EQ(SparksAlive(), 0u);
    EXPECT_FALSE(reaction->playing());
    // The skin must return to its exact place, or each crash would leave the model a little
    // further off its car.
    EXPECT_NEAR(glm::length(skin->localPosition()), 0.0f, 1e-5f);
    for (const auto& s : debris->shards())
        EXPECT_FALSE(s.transform->gameObject()->activeSelf()) << "the pieces are cleared away";

    // Recycled, the obstacle shows whole again; hiding it mid-burst clears the pieces at once.
    obstacle->RandomShowObstacle();
    reaction->Play(obstacle->gameObject());
    // No frame runs between hiding and showing, so the burst has to end when the object is
    // deactivated, not at its next update. Otherwise a recycled obstacle would come back with old
    // pieces around it.
    obstacle->gameObject()->SetActive(false);
    obstacle->gameObject()->SetActive(true);
    for (const auto& s : debris->shards())
        EXPECT_FALSE(s.transform->gameObject()->activeSelf());
    EXPECT_FALSE(debris->playing());
}

}  // namespace
