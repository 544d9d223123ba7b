#include "content/content.h"

namespace content {

void RegisterContent([[maybe_unused]] engine::World& world) {}

} // namespace content
