#pragma once

namespace TempoDrive {

// Kind of an operation parameter, stored in "Config/OperatingParameter" as its number.
enum class OperatingParameterType { String = 0, Int = 1, Float = 2, Bool = 3 };

inline const char* EnumMemberName(OperatingParameterType value) {
    switch (value) {
        case OperatingParameterType::String:
            return "String";
        case OperatingParameterType::Int:
            return "Int";
        case OperatingParameterType::Float:
            return "Float";
        case OperatingParameterType::Bool:
            return "Bool";
    }
    return nullptr;
}

}  // namespace TempoDrive
