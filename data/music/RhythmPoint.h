#pragma once

#include "data/music/PressKeyType.h"

namespace TempoDrive {

// One beat: its moment in milliseconds from the start of the audio at normal speed, and its kind.
class RhythmPoint {
public:
    RhythmPoint() = default;
    RhythmPoint(int time, TempoDrive::PressKeyType pressKeyType) : Time(time), m_PressKeyType(pressKeyType) {}

    TempoDrive::PressKeyType PressKeyType() const { return m_PressKeyType; }

    int Time = 0;

private:
    TempoDrive::PressKeyType m_PressKeyType = TempoDrive::PressKeyType::Light;
};

}  // namespace TempoDrive
