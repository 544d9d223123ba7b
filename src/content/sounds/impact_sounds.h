#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

/// What a weapon sounds like when it lands.
enum class Impact { WOOD, BLADE, HEAVY };

/// A few variants of that sound.
const std::vector<engine::AudioClipPtr>& ImpactSounds(Impact impact);

} // namespace content
