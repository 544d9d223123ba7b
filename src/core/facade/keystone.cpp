/*
 * Holds the Keystone that every Instance call in a run shares.
 */
#include "core/facade/keystone.h"

#include "engine/scene/per_run.h"

namespace VXCore {

Keystone& Keystone::Instance() {
    static engine::PerRun<Keystone> s_instance;
    return *s_instance;
}

} // namespace VXCore
