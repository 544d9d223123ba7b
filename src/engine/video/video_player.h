#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/render/bitmap.h"
#include "engine/video/clip_reader.h"
#include "platform/video/video_decoder.h"

namespace engine {

/// Plays one local video file once, in unscaled time, into a bitmap that a `ui::Image` can show. The file is opened
/// and decoded off the frame; a picture that is not ready when it is due is skipped, as a phone's player does.
class VideoPlayer : public Component {
public:
    /// The file is opened from the player's next frame on; after that it is either prepared or has failed.
    void Prepare(platform::Path file) { m_file = std::move(file); }
    bool IsPrepared() const { return m_texture != nullptr; }
    bool HasFailed() const { return m_failed; }

    /// Does nothing until the file is prepared.
    void Play();
    /// Ends at the last frame, or where the file is damaged.
    bool IsPlaying() const { return m_playing; }
    /// It ended where the file is damaged, before the end that the file declares.
    bool HasBroken() const { return m_broken; }

    /// The current frame's picture, no larger than the screen; null until the file is prepared.
    const BitmapPtr& Texture() const { return m_texture; }
    int Frame() const { return m_frame; }
    int FrameCount() const { return m_clip.m_frameCount; }

    /// Gets the first sound track. With none the video is silent.
    Ref<AudioSource> m_audioSource;

private:
    void OnFrame() override;
    void TakeClip();
    void Advance();
    void StartSound();

    platform::Path m_file;
    std::unique_ptr<ClipReader> m_reader;
    ClipReader::Clip m_clip;
    BitmapPtr m_texture;
    double m_seconds = 0;
    int m_frame = 0;
    bool m_failed = false;
    bool m_playing = false;
    bool m_broken = false;
    bool m_soundDue = false;
};

} // namespace engine
