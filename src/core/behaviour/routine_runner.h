#pragma once

#include "core/behaviour/scene_singleton.h"

namespace VXCore {

/// Runs routines for plain objects: `RoutineRunner::Instance()->Run(...)`. They go on until they end or are
/// stopped, so an object that can die before the runner must stop its own.
class RoutineRunner : public SceneSingleton<RoutineRunner> {
public:
    void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }
};

} // namespace VXCore
