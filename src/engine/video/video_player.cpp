#include "engine/video/video_player.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;

} // namespace

void VideoPlayer::OnFrame() {
    if (m_playing) Advance();
    if (m_soundDue) StartSound();
    if (!m_reader && !m_file.empty()) {
        // The game never shows a clip larger than the screen, so its pictures need be no larger.
        const glm::ivec2 screen = World::Get().m_screen.m_size;
        m_reader = std::make_unique<ClipReader>(m_file, screen.x, screen.y);
    }
    if (m_reader && !IsPrepared() && !m_failed) TakeClip();
}

void VideoPlayer::TakeClip() {
    const auto clip = m_reader->Opened();
    m_failed = !clip && m_reader->HasFailed();
    if (!clip) return;
    m_clip = *clip;
    m_texture = std::make_shared<Bitmap>(m_clip.m_width, m_clip.m_height);
    m_reader->TakePicture(0, m_texture->m_pixels);
}

void VideoPlayer::Play() {
    if (!IsPrepared()) return;
    m_playing = true;
    if (!m_audioSource) return;
    m_reader->ReadSound(SAMPLE_RATE, static_cast<size_t>(FrameCount() / m_clip.m_frameRate * SAMPLE_RATE));
    m_soundDue = true;
}

void VideoPlayer::Advance() {
    m_seconds += Time().m_unscaledDelta;
    const int due = static_cast<int>(m_seconds * m_clip.m_frameRate);
    // Until the decoding finds where the pictures end, they end where the file says.
    const auto end = m_reader->Ended().value_or(ClipReader::End{FrameCount(), false});
    if (due < end.m_frame) {
        m_frame = due;
        if (m_reader->TakePicture(due, m_texture->m_pixels)) ++m_texture->m_revision;
        return;
    }
    m_frame = end.m_frame;
    m_playing = false;
    m_broken = end.m_broken;
    if (m_audioSource) m_audioSource->Stop();
}

void VideoPlayer::StartSound() {
    auto samples = m_reader->TakeSound();
    if (!samples) return;
    m_soundDue = false;
    if (!m_playing || !m_audioSource) return;
    const auto seconds = static_cast<float>(FrameCount() / m_clip.m_frameRate);
    m_audioSource->m_clip = std::make_shared<AudioClip>(
        seconds, SAMPLE_RATE,
        [ready = std::make_shared<const AudioClip::Samples>(std::move(*samples))] { return *ready; });
    // It joins the pictures where their clock stands.
    m_audioSource->Play(-static_cast<float>(m_seconds));
}

} // namespace engine
