/*
 * Decodes a clip on one thread for pictures and another for sound, and hands the results over
 * through fields guarded by a single mutex. The picture thread opens the file, publishes the clip
 * together with picture 0, then keeps a short queue filled and sleeps while it is full.
 * `TakePicture` drains that queue up to the due frame, gives buffers back for reuse and wakes the
 * thread. The decoder is local to the picture thread, so decoding runs without the lock.
 */
#include "engine/video/clip_reader.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/platform.h"
#include "platform/video/video_decoder.h"

namespace engine {
namespace {

/// Decoded ahead of the picture that the frame asks for: enough to ride out a slow picture, few enough to keep
/// little memory.
constexpr size_t QUEUED_PICTURES = 3;

/// The largest size within the bound with the picture's shape, and never larger than the picture.
std::pair<int, int> Fit(int width, int height, int maxWidth, int maxHeight) {
    // 1920 by 1080 within 1280 by 1280 gives min(1, 0.667, 1.185), so 1280 by 720. The 1.0 keeps a
    // small picture at its own size.
    const double scale =
        std::min({1.0, static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height});
    // A very thin picture could round to nothing: a side of 1 at scale 0.25 gives 0, which is
    // raised to 1.
    const auto side = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {side(width), side(height)};
}

} // namespace

ClipReader::Busy::Busy() : m_busyWorkers(&platform::Get().m_busyWorkers) {
    ++*m_busyWorkers;
}

ClipReader::Busy::~Busy() {
    // A moved-from object holds null, so each count that was added is taken off once.
    if (m_busyWorkers) --*m_busyWorkers;
}

ClipReader::ClipReader(platform::Path file, int maxWidth, int maxHeight)
    : m_file(std::move(file)),
      m_pictureThread(
          [this, maxWidth, maxHeight](const std::stop_token& stop, Busy&& opening) {
              ReadPictures(stop, std::move(opening), maxWidth, maxHeight);
          },
          Busy()) {}

ClipReader::~ClipReader() = default;

std::optional<ClipReader::Clip> ClipReader::Opened() const {
    const std::scoped_lock lock(m_mutex);
    return m_clip;
}

bool ClipReader::HasFailed() const {
    const std::scoped_lock lock(m_mutex);
    return m_failed;
}

std::optional<ClipReader::End> ClipReader::Ended() const {
    const std::scoped_lock lock(m_mutex);
    return m_end;
}

bool ClipReader::TakePicture(int due, std::vector<uint8_t>& pixels) {
    bool taken = false;
    {
        const std::scoped_lock lock(m_mutex);
        // With frames 3, 4 and 5 queued and `due` at 4, `pixels` ends up with 4, and 5 stays. The
        // caller's old buffer and that of 3 become spares.
        for (; !m_ready.empty() && m_ready.front().m_frame <= due; m_ready.pop_front()) {
            std::swap(pixels, m_ready.front().m_pixels);
            m_spare.push_back(std::move(m_ready.front().m_pixels));
            taken = true;
        }
    }
    if (taken) m_taken.notify_one();
    return taken;
}

void ClipReader::ReadSound(int sampleRate, size_t count) {
    // Assigning over a sound thread that still runs stops and joins it, so a second call waits
    // here for the first.
    m_soundThread = std::jthread([this, sampleRate, count, busy = Busy()](std::stop_token stop) {
        auto samples = platform::VideoDecoder::ReadSound(m_file, sampleRate, count, std::move(stop));
        const std::scoped_lock lock(m_mutex);
        m_sound = std::move(samples);
    });
}

std::optional<std::vector<float>> ClipReader::TakeSound() {
    const std::scoped_lock lock(m_mutex);
    // A plain move would leave an engaged optional with an emptied vector, and the next call would
    // return that.
    return std::exchange(m_sound, std::nullopt);
}

void ClipReader::ReadPictures(const std::stop_token& stop, Busy opening, int maxWidth, int maxHeight) {
    std::unique_ptr<platform::VideoDecoder> decoder;
    Clip clip;
    {
        // The drive keeps real time while the clip opens, as the game's clock would run on.
        const Busy busy = std::move(opening);
        decoder = platform::VideoDecoder::Open(m_file, stop);
        std::vector<uint8_t> first;
        if (decoder) {
            std::tie(clip.m_width, clip.m_height) = Fit(decoder->Width(), decoder->Height(), maxWidth, maxHeight);
            clip.m_frameRate = decoder->FrameRate();
            clip.m_frameCount = decoder->FrameCount();
            first.resize(size_t{4} * clip.m_width * clip.m_height);
            decoder->CopyPicture(first, clip.m_width, clip.m_height);
        }
        // Locals go in reverse order, so the lock is released before `busy` lowers the count. By
        // then the outcome is published.
        const std::scoped_lock lock(m_mutex);
        m_failed = !decoder;
        if (!decoder) return;
        m_clip = clip;
        m_ready.push_back({0, std::move(first)});
    }
    for (int frame = 1; frame < clip.m_frameCount; ++frame) {
        std::vector<uint8_t> pixels;
        {
            std::unique_lock lock(m_mutex);
            // False means that a stop was requested while the queue was still full.
            if (!m_taken.wait(lock, stop, [&] { return m_ready.size() < QUEUED_PICTURES; })) return;
            if (!m_spare.empty()) {
                pixels = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        if (!decoder->NextPicture()) {
            // A stop is not the end of the pictures, so it leaves `m_end` unset.
            if (stop.stop_requested()) return;
            const std::scoped_lock lock(m_mutex);
            m_end = End{frame, decoder->IsBroken()};
            return;
        }
        // A spare may have come from the caller with another size, or empty.
        pixels.resize(size_t{4} * clip.m_width * clip.m_height);
        decoder->CopyPicture(pixels, clip.m_width, clip.m_height);
        const std::scoped_lock lock(m_mutex);
        m_ready.push_back({frame, std::move(pixels)});
    }
    const std::scoped_lock lock(m_mutex);
    m_end = End{clip.m_frameCount, false};
}

} // namespace engine
