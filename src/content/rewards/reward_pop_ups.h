#pragma once

#include "engine/scene/template.h"

namespace content {

/// The pop-ups that come between fights.
void RegisterRewardPopUps(engine::Catalogue& templates);

} // namespace content
