/*
 * Resets the engine's global state before each test and the runtime again after it, with a fixed
 * random seed so that runs repeat.
 */
#include "tests/support/EngineFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/core/Random.h"

namespace TestSupport {

void EngineFixture::SetUp() {
    auto clock = std::make_unique<Engine::SimulatedClock>(1.0 / 60.0);
    // Taken before the move gives the clock away; the fixture only borrows it.
    m_clock = clock.get();
    Engine::Runtime::Reset(std::move(clock));
    Engine::AssetStore::Instance().Reset();
    Engine::RenderSettings::Reset();
    Engine::Random::Seed(12345);
}

void EngineFixture::TearDown() {
    Engine::Runtime::Reset();
}

}  // namespace TestSupport
