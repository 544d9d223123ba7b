#include "content/content.h"

#include "content/ui/core_pop_ups.h"

namespace content {

void RegisterContent(engine::World& world) {
    RegisterSettingsPopUp(world);
}

} // namespace content
