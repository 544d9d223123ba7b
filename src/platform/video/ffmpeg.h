/*
 * Gives FFmpeg's C objects `std::unique_ptr` owners that free them through FFmpeg's own functions.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Owners of FFmpeg's objects, for this folder's source files only.
namespace platform::ffmpeg {

// FFmpeg's free functions take the pointer's address and null it. Here that is the deleter's own
// parameter. `sws_freeContext` takes a plain pointer, so `Scaler` uses it directly.
template <class T, void (*Free)(T**)>
struct Deleter {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

using Codec = Owned<AVCodecContext, avcodec_free_context>;
using Frame = Owned<AVFrame, av_frame_free>;
using Packet = Owned<AVPacket, av_packet_free>;
using Input = Owned<AVFormatContext, avformat_close_input>;
using Resampler = Owned<SwrContext, swr_free>;
using Scaler = std::unique_ptr<SwsContext, decltype(&sws_freeContext)>;

} // namespace platform::ffmpeg
