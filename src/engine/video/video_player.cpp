#include "engine/video/video_player.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;

} // namespace

void VideoPlayer::OnFrame() {
    if (m_playing) Advance();
    if (!m_decoder && !m_failed && !m_file.empty()) Open();
}

void VideoPlayer::Open() {
    m_decoder = platform::VideoDecoder::Open(m_file);
    m_failed = !m_decoder;
    if (m_failed) return;
    m_texture = std::make_shared<Bitmap>(m_decoder->Width(), m_decoder->Height());
    ShowPicture();
}

void VideoPlayer::Play() {
    if (!m_decoder) return;
    m_playing = true;
    if (!m_audioSource) return;
    const auto seconds = static_cast<float>(FrameCount() / m_decoder->FrameRate());
    m_audioSource->m_clip = std::make_shared<AudioClip>(seconds, SAMPLE_RATE, [file = m_file, seconds] {
        return platform::VideoDecoder::ReadSound(file, SAMPLE_RATE, static_cast<size_t>(seconds * SAMPLE_RATE));
    });
    m_audioSource->Play();
}

void VideoPlayer::Advance() {
    m_seconds += Time().m_unscaledDelta;
    const int due = static_cast<int>(m_seconds * m_decoder->FrameRate());
    if (due == m_frame) return;
    while (m_playing && m_frame < due) {
        m_playing = ++m_frame < FrameCount();
        if (m_playing && !m_decoder->NextPicture()) {
            m_playing = false;
            m_broken = m_decoder->IsBroken();
        }
    }
    if (m_playing) return ShowPicture();
    if (m_audioSource) m_audioSource->Stop();
}

void VideoPlayer::ShowPicture() {
    m_decoder->CopyPicture(m_texture->m_pixels);
    ++m_texture->m_revision;
}

} // namespace engine
