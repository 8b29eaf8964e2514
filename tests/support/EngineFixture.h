#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"

namespace TestSupport {

// Gives each test a fresh runtime on a simulated clock of 1/60 s per frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Engine::SimulatedClock& clock() { return *m_clock; }
    void Frames(int n) { Engine::Runtime::Instance().RunFrames(n); }

private:
    Engine::SimulatedClock* m_clock = nullptr;
};

}  // namespace TestSupport
