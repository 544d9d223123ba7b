#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace VXAudio {

/// How a sound is named everywhere. One with no clip plays nothing.
struct AudioClipReference {
    engine::AudioClipPtr audioClip;
    float volume = 1;
};

using AudioClipList = std::vector<AudioClipReference>;

/// One of the list, from the game's generator; a silent reference for an empty list.
AudioClipReference RandomClip(const AudioClipList& clips);

} // namespace VXAudio
