/*
 * Encodes one-second clips in several formats, writes them to a temporary directory and opens them
 * again. The codec is read back through libavformat, independently of the project's decoder, which
 * then reports the size and the number of frames.
 */
#include <gmock/gmock.h>

#include "platform/video/video_decoder.h"
#include "platform/video/video_encoder.h"
#include "support/sandbox.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

using namespace platform;

// Gives AV_CODEC_ID_NONE both for a file that does not open and for one without a video stream. A
// failed open frees the context itself, and the codec is read out before closing because closing
// frees the streams.
AVCodecID PictureCodec(const Path& file) {
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, file.c_str(), nullptr, nullptr) < 0) return AV_CODEC_ID_NONE;
    const int stream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodecID codec = stream < 0 ? AV_CODEC_ID_NONE : input->streams[stream]->codecpar->codec_id;
    avformat_close_input(&input);
    return codec;
}

TEST(VideoEncoder, EachEncoderWritesAClipThatOpensAtItsSizeAndLengthAndAnUnknownOneWritesNothing) {
    constexpr int WIDTH = 64, HEIGHT = 48, SECONDS = 1;
    const TempDirectory directory;
    const struct {
        const char* m_encoder;
        const char* m_container;
        AVCodecID m_codec;
    } encoders[] = {{"", "mp4", AV_CODEC_ID_MPEG4},
                    {"", "webm", AV_CODEC_ID_VP8},
                    {"libx264", "mp4", AV_CODEC_ID_H264},
                    {"libvpx-vp9", "webm", AV_CODEC_ID_VP9}};
    // Not libx265, which leaks a little of its own at every close, and the tests run under the leak checker.
    for (const auto& [encoder, container, codec] : encoders) {
        SCOPED_TRACE(std::string(encoder) + " in " + container);
        // Each picture is 64 * 48 pixels of 4 bytes, 12,288 in all, with every byte at the same
        // value. It brightens with time, 100 at half a second, and stays below 256 for the whole
        // clip.
        const std::string clip = EncodeVideo(
            {.m_width = WIDTH,
             .m_height = HEIGHT,
             .m_seconds = SECONDS,
             .m_picture =
                 [](float at) { return std::vector<uint8_t>(4 * WIDTH * HEIGHT, static_cast<uint8_t>(at * 200)); },
             .m_sound = [](float at) { return std::sin(at * 3000) / 4; },
             .m_container = container,
             .m_encoder = encoder});
        const Path file = directory.Path() / (std::string("clip.") + container);
        ASSERT_TRUE(ReplaceFile(file, clip));
        EXPECT_EQ(PictureCodec(file), codec);
        const auto decoder = VideoDecoder::Open(file);
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->Width(), WIDTH);
        EXPECT_EQ(decoder->Height(), HEIGHT);
        // No frame rate is passed, so this also fixes the default at 30 a second.
        EXPECT_EQ(decoder->FrameCount(), SECONDS * 30);
    }
    // An unknown name must give an empty result and not fall back to the container's own choice.
    EXPECT_EQ(EncodeVideo({.m_width = WIDTH, .m_height = HEIGHT, .m_seconds = SECONDS, .m_encoder = "libnothing"}), "");
}

} // namespace
