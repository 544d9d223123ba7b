#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct VideoSource {
    /// Both even.
    int m_width = 0;
    int m_height = 0;
    int m_frameRate = 30;
    int m_seconds = 0;
    /// The last picture shows that many seconds longer, as an end card from a source of varying frame rate does.
    int m_heldSeconds = 0;
    /// The RGBA pixels at that many seconds.
    std::function<std::vector<uint8_t>(float)> m_picture;
    /// The sound's sample, from -1 to 1, at that many seconds; none makes a video with no sound.
    std::function<float(float)> m_sound;
    /// "mp4", or "webm" for VP8 pictures and Vorbis sound.
    std::string m_container = "mp4";
    /// The MP4's index comes before its pictures and sound, as web tools write one, rather than after them.
    bool m_indexFirst = false;
    /// The pictures' encoder by FFmpeg's name: "libx264" (H.264), "libx265" (HEVC) or "libvpx-vp9" (VP9), each set
    /// for speed. Empty for the container's own: MPEG-4 in "mp4", VP8 in "webm".
    std::string m_encoder;
};

/// The bytes of the video file; empty when it cannot be made.
std::string EncodeVideo(const VideoSource& source);

} // namespace platform
