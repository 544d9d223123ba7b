#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/bitmap.h"
#include "platform/video/video_decoder.h"

namespace engine {

/// Plays one local video file once, in unscaled time, into a bitmap that a `ui::Image` can show.
class VideoPlayer : public Component {
public:
    /// The file is opened in the player's next frame; after that it is either prepared or has failed.
    void Prepare(platform::Path file) { m_file = std::move(file); }
    bool IsPrepared() const { return m_decoder != nullptr; }
    bool HasFailed() const { return m_failed; }

    /// Does nothing until the file is prepared.
    void Play();
    /// Ends at the last frame, or where the file is damaged.
    bool IsPlaying() const { return m_playing; }
    /// It ended where the file is damaged, before the end that the file declares.
    bool HasBroken() const { return m_broken; }

    /// The current frame's picture; null until the file is prepared.
    const BitmapPtr& Texture() const { return m_texture; }
    int Frame() const { return m_frame; }
    int FrameCount() const { return m_decoder ? m_decoder->FrameCount() : 0; }

    /// Gets the first sound track. With none the video is silent.
    Ref<AudioSource> m_audioSource;

private:
    void OnFrame() override;
    void Open();
    void Advance();
    void ShowPicture();

    platform::Path m_file;
    std::unique_ptr<platform::VideoDecoder> m_decoder;
    BitmapPtr m_texture;
    double m_seconds = 0;
    int m_frame = 0;
    bool m_failed = false;
    bool m_playing = false;
    bool m_broken = false;
};

} // namespace engine
