#pragma once

#include "content/ui/elements.h"

namespace content {

inline constexpr float UPGRADE_CARD_HEIGHT = 330;

/// The row of the three upgrade buttons, centred `height` above the bottom of `parent`.
void UpgradeCards(engine::Object& parent, float height);

} // namespace content
