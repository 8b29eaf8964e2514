#pragma once

#include "engine/core/EnumTable.h"

namespace TempoDrive {

// Interstitial outcomes a channel implementation reports to the facade.
#define TEMPODRIVE_CALL_BACK_CODE_MEMBERS(X) X(IntersOnClose, 0)
enum class CallBackCode { TEMPODRIVE_CALL_BACK_CODE_MEMBERS(ENGINE_ENUM_MEMBER) };

ENGINE_ENUM_NAMES(CallBackCode, TEMPODRIVE_CALL_BACK_CODE_MEMBERS)

}  // namespace TempoDrive
