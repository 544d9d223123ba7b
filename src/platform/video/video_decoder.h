#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

#include "platform/files.h"

namespace platform {

/// Reads the pictures of a local MP4, QuickTime, Matroska or WebM file, in order. The file is not trusted: it can
/// make the decoder open nothing else, and its size and length are bounded.
class VideoDecoder {
public:
    /// A longer video is cut short.
    static constexpr double MAX_SECONDS = 180;

    /// Null, with a warning, for a file whose first picture cannot be read. The decoder stands on that picture.
    /// Once `stop` is requested it reads no further packet, and its pictures end.
    static std::unique_ptr<VideoDecoder> Open(const Path& file, std::stop_token stop = {});
    /// Whether the file's tracks reach the end that it declares, up to `MAX_SECONDS`, with a picture track that
    /// can be decoded. It reads the whole file but decodes nothing, so it is cheap next to playing; pictures that
    /// are damaged show as they play (`IsBroken`). Once `stop` is requested it ends early, answering true.
    static bool ReachesItsEnd(const Path& file, std::stop_token stop);
    /// The start of the first sound track in mono, filled up with silence to `count` samples. Once `stop` is
    /// requested it reads no further packet.
    static std::vector<float> ReadSound(const Path& file, int sampleRate, size_t count, std::stop_token stop = {});
    /// For tests: called on the decoding thread, with the decode's stop token, before each picture or sound frame is
    /// decoded. Set it only while no decoder runs.
    static inline std::function<void(const std::stop_token&)> s_onDecode;

    ~VideoDecoder();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// In frames a second.
    double FrameRate() const { return m_frameRate; }
    int FrameCount() const { return m_frameCount; }

    /// False at the end, and where the file is damaged.
    bool NextPicture();
    /// Once `NextPicture` has answered false: the pictures broke off where the file is damaged, before the end that
    /// it declares.
    bool IsBroken() const;
    /// Writes the current picture as `Width` by `Height` RGBA pixels.
    void CopyPicture(std::span<uint8_t> rgba) { CopyPicture(rgba, m_width, m_height); }
    /// Writes the current picture scaled to `width` by `height` RGBA pixels.
    void CopyPicture(std::span<uint8_t> rgba, int width, int height);

private:
    struct State;

    VideoDecoder();

    std::unique_ptr<State> m_state;
    int m_width = 0;
    int m_height = 0;
    double m_frameRate = 0;
    int m_frameCount = 0;
};

} // namespace platform
