/*
 * Builds the straight roads and beat lists that the track tests feed to the code they check. Times
 * are whole milliseconds and lengths world units, so a test picks the road length that gives the
 * speed it wants.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "data/music/RhythmPoint.h"
#include "engine/core/GameObject.h"
#include "engine/spline/SplineComputer.h"

namespace TrackTests {

// A straight spline along +Z from the origin, `length` world units long.
inline Engine::SplineComputer* StraightRoad(float length, const char* name = "Road") {
    auto* spline = Engine::GameObject::Create(name)->AddComponent<Engine::SplineComputer>();
    spline->setType(Engine::SplineComputer::Type::Linear);
    spline->SetPoint(0, Engine::SplinePoint{{0, 0, 0}});
    spline->SetPoint(1, Engine::SplinePoint{{0, 0, length}});
    // Built here, so callers receive a spline that already has both points.
    spline->Rebuild();
    return spline;
}

// n beats, `gapMs` apart from `firstMs`, all Light except the StartHigh indices given.
inline std::vector<TempoDrive::RhythmPoint> EvenBeats(int n, int gapMs, int firstMs = 0,
                                                      std::vector<int> climax = {}) {
    std::vector<TempoDrive::RhythmPoint> beats;
    beats.reserve(n);
    for (int i = 0; i < n; ++i) {
        bool high = false;
        // An index outside 0 to n - 1 matches no beat and is ignored, and a repeated one changes
        // nothing.
        for (int c : climax)
            high = high || c == i;
        // With a gap of 700 and a start of 0, beat 150 falls at 105000 ms.
        beats.emplace_back(firstMs + i * gapMs,
                           high ? TempoDrive::PressKeyType::StartHigh : TempoDrive::PressKeyType::Light);
    }
    return beats;
}

// The times are kept in the order given, neither sorted nor stripped of duplicates.
inline std::vector<TempoDrive::RhythmPoint> BeatsAt(const std::vector<int>& times) {
    std::vector<TempoDrive::RhythmPoint> beats;
    for (int t : times)
        beats.emplace_back(t, TempoDrive::PressKeyType::Light);
    return beats;
}

}  // namespace TrackTests
