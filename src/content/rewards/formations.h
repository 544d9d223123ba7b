#pragma once

#include <vector>

#include "game/cosmetics/cosmetic_data.h"

namespace content {

/// The formations as cosmetics, in the order of the built-in settings. Every player starts with the first.
const std::vector<CosmeticData>& FormationCosmetics();

} // namespace content
