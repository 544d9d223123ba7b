/*
 * Chooses a clip reference at random, testing for an empty list before the generator picks.
 */
#include "core/audio/audio_clip_reference.h"

#include "platform/platform.h"

namespace VXAudio {

AudioClipReference RandomClip(const AudioClipList& clips) {
    return clips.empty() ? AudioClipReference{} : platform::Rng().Pick(clips);
}

} // namespace VXAudio
