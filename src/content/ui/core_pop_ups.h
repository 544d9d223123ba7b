#pragma once

#include "engine/scene/world.h"

namespace VXCore {
class CoreUIInterface;
}

namespace content {

/// Makes the pop-ups' canvas below the hook's object, and gives the hook its templates.
void BuildCoreUI(VXCore::CoreUIInterface& hook);
void RegisterSettingsPopUp(engine::World& world);

} // namespace content
