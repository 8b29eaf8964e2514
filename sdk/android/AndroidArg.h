#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace TempoDrive {

// One argument of a call into the Android host activity, and an argument list.
using AndroidArg = std::variant<std::string, bool, int32_t, float>;
using AndroidArgs = std::vector<AndroidArg>;

}  // namespace TempoDrive
