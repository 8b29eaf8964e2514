#pragma once

namespace NimbusFramework {

// Unit of a time task's delay.
enum class TimeUnit {
    Millisecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
};

constexpr const char* EnumMemberName(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Millisecond:
            return "Millisecond";
        case TimeUnit::Second:
            return "Second";
        case TimeUnit::Minute:
            return "Minute";
        case TimeUnit::Hour:
            return "Hour";
        case TimeUnit::Day:
            return "Day";
    }
    return nullptr;
}

}  // namespace NimbusFramework
