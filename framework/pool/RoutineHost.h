#pragma once

#include "framework/core/MonoSingleton.h"

namespace NimbusFramework {

// A persistent, always active object for framework routines that must outlive whoever started them
// (the pools' pre-creation). The application root can take over with ObjectPool::SetRoutineHost.
class RoutineHost : public MonoSingleton<RoutineHost> {};

}  // namespace NimbusFramework
