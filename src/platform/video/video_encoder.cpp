/*
 * Encodes a clip whose pictures and sound samples come from callbacks that are asked for each
 * moment in turn, and returns the finished file as bytes. `EncodeVideo` configures a codec for
 * each track, and `Track::Open` then adds its stream to the container. Once the header is written,
 * all pictures go through `Track::Write`, then all sound, and the trailer completes the file. The
 * output is gathered in memory, and the result is empty when the set-up, the header or the trailer
 * fails.
 */
#include "platform/video/video_encoder.h"

#include <utility>

#include "platform/video/ffmpeg.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 22050;
/// Lower is sharper.
constexpr int QUANTISER = 3;
/// Room for an index that comes first, which is set aside before the pictures are written: twice what an index
/// takes for each picture and each packet of sound.
constexpr int64_t INDEX_BYTES = 4096;
constexpr int64_t INDEX_BYTES_PER_PACKET = 32;

// A setting for one encoder, matched by FFmpeg's name for it; an encoder without rows opens with
// no extra options.
struct EncoderOption {
    const char* m_encoder;
    const char* m_name;
    const char* m_value;
};

/// Fast settings, since a benchmark encodes clips of up to 4096x2304.
constexpr EncoderOption ENCODER_OPTIONS[] = {{"libx264", "preset", "veryfast"},
                                             {"libx265", "preset", "ultrafast"},
                                             {"libx265", "x265-params", "log-level=none"},
                                             {"libvpx-vp9", "deadline", "realtime"},
                                             {"libvpx-vp9", "cpu-used", "8"},
                                             {"libvpx-vp9", "row-mt", "1"},
                                             {"libvpx-vp9", "crf", "32"},
                                             {"libvpx-vp9", "b", "0"}};

/// One stream of the file and its encoder.
struct Track {
    explicit Track(const AVCodec* encoder) : m_codec(avcodec_alloc_context3(encoder)) {}

    // The codec's size, format and time base must be set before this. The flag puts the codec's
    // set-up data in the stream's header instead of its packets, and counts only if set before the
    // codec opens.
    bool Open(AVFormatContext& file) {
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        m_stream = avformat_new_stream(&file, nullptr);
        m_stream->time_base = m_codec->time_base;
        AVDictionary* options = nullptr;
        for (const EncoderOption& option : ENCODER_OPTIONS) {
            if (m_codec->codec->name == std::string_view(option.m_encoder)) {
                av_dict_set(&options, option.m_name, option.m_value, 0);
            }
        }
        // A null codec means the one that the context was allocated for. The parameters are copied
        // after opening, since opening fills in that set-up data.
        const bool opened = avcodec_open2(m_codec.get(), nullptr, &options) >= 0;
        av_dict_free(&options);
        return opened && avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()) >= 0;
    }

    /// A null frame ends the stream.
    void Write(AVFormatContext& file, const AVFrame* frame) const {
        const ffmpeg::Packet packet(av_packet_alloc());
        avcodec_send_frame(m_codec.get(), frame);
        // An encoder may hold frames back, so one frame can yield no packet or several. The null
        // frame makes it give up the rest.
        while (avcodec_receive_packet(m_codec.get(), packet.get()) >= 0) {
            if (packet->duration == 0) packet->duration = 1;
            // This compares times in the codec's time base, so it must come before the rescaling.
            if (packet->pts == m_held.m_time) packet->duration = m_held.m_duration;
            // Writing the header may change the stream's time base. At 25 pictures a second,
            // picture 3 becomes 120 in a stream that counts milliseconds.
            av_packet_rescale_ts(packet.get(), m_codec->time_base, m_stream->time_base);
            packet->stream_index = m_stream->index;
            // This call takes over the packet's data and leaves the packet blank for the next
            // round.
            av_interleaved_write_frame(&file, packet.get());
        }
    }

    ffmpeg::Codec m_codec;
    AVStream* m_stream = nullptr;
    /// The packet at that time, in the codec's time base, lasts that long.
    struct {
        // The sound track keeps this value, so its timed packets keep their own durations.
        int64_t m_time = AV_NOPTS_VALUE;
        int64_t m_duration = 1;
    } m_held;
};

void WritePictures(AVFormatContext& file, const Track& track, const VideoSource& source) {
    // Both sizes are the same: only the colour format changes.
    const ffmpeg::Scaler scaler(
        sws_getContext(source.m_width, source.m_height, AV_PIX_FMT_RGBA, source.m_width, source.m_height,
                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr),
        sws_freeContext);
    for (int index = 0; index < source.m_seconds * source.m_frameRate; ++index) {
        // Each picture gets a new frame, because the encoder may still hold earlier ones.
        const ffmpeg::Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = source.m_width;
        frame->height = source.m_height;
        frame->pts = index;
        if (!scaler || av_frame_get_buffer(frame.get(), 0) < 0) break;
        std::vector<uint8_t> pixels =
            source.m_picture(static_cast<float>(index) / static_cast<float>(source.m_frameRate));
        // The scaler reads a little past the last row.
        pixels.resize(pixels.size() + AV_INPUT_BUFFER_PADDING_SIZE);
        const uint8_t* planes[4] = {pixels.data()};
        // Rows must be packed: four bytes a pixel, with no padding between rows.
        const int strides[4] = {4 * source.m_width};
        sws_scale(scaler.get(), planes, strides, 0, source.m_height, frame->data, frame->linesize);
        track.Write(file, frame.get());
    }
    track.Write(file, nullptr);
}

void WriteSound(AVFormatContext& file, const Track& track, const VideoSource& source) {
    // The encoder sets its frame size when it opens, so the track must be open by now.
    const int size = track.m_codec->frame_size;
    // Only whole frames are sent, so sound can run past the end: at 1024 samples a frame, one
    // second takes 22 frames, or 22528 samples instead of 22050.
    for (int start = 0; start < source.m_seconds * SAMPLE_RATE; start += size) {
        const ffmpeg::Frame frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = size;
        frame->pts = start;
        av_channel_layout_default(&frame->ch_layout, 1);
        if (av_frame_get_buffer(frame.get(), 0) < 0) break;
        auto* samples = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < size; ++i) samples[i] = source.m_sound(static_cast<float>(start + i) / SAMPLE_RATE);
        track.Write(file, frame.get());
    }
    track.Write(file, nullptr);
}

} // namespace

std::string EncodeVideo(const VideoSource& source) {
    av_log_set_level(AV_LOG_QUIET);
    const bool webm = source.m_container == "webm";
    const AVCodec* encoder = source.m_encoder.empty() ? avcodec_find_encoder(webm ? AV_CODEC_ID_VP8 : AV_CODEC_ID_MPEG4)
                                                      : avcodec_find_encoder_by_name(source.m_encoder.c_str());
    if (!encoder) return "";
    Track pictures(encoder);
    pictures.m_codec->width = source.m_width;
    pictures.m_codec->height = source.m_height;
    pictures.m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    pictures.m_codec->time_base = {1, source.m_frameRate};
    // The last picture also lasts for the held time. Two seconds at 10 pictures a second, held for
    // 3, give picture 19 a duration of 31 ticks, or 3.1 seconds.
    pictures.m_held = {int64_t{source.m_seconds} * source.m_frameRate - 1,
                       1 + int64_t{source.m_heldSeconds} * source.m_frameRate};
    // Equal limits pin the quantiser, so quality does not vary with the bit rate.
    if (!webm && source.m_encoder.empty()) pictures.m_codec->qmin = pictures.m_codec->qmax = QUANTISER;
    // Left alone, VP8 makes one key picture in many seconds; files for the web have one each second, and a WebM starts
    // a cluster at each.
    if (webm) pictures.m_codec->gop_size = source.m_frameRate;

    Track sound(avcodec_find_encoder(webm ? AV_CODEC_ID_VORBIS : AV_CODEC_ID_AAC));
    sound.m_codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound.m_codec->sample_rate = SAMPLE_RATE;
    sound.m_codec->time_base = {1, SAMPLE_RATE};
    av_channel_layout_default(&sound.m_codec->ch_layout, 1);

    AVFormatContext* file = nullptr;
    if (avformat_alloc_output_context2(&file, nullptr, source.m_container.c_str(), nullptr) < 0) return "";
    const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> owner(file, avformat_free_context);
    const bool hasSound = static_cast<bool>(source.m_sound);
    // Both streams must exist before the header is written. The buffer opens last, so a failure
    // here leaves none to close.
    if (!pictures.Open(*file) || (hasSound && !sound.Open(*file)) || avio_open_dyn_buf(&file->pb) < 0) return "";
    AVDictionary* options = nullptr;
    const int soundPackets = hasSound ? SAMPLE_RATE / sound.m_codec->frame_size + 1 : 0;
    const int64_t packets = int64_t{source.m_seconds} * (source.m_frameRate + soundPackets);
    // For 10 seconds at 30 pictures a second and 22 sound packets a second, this is 520 packets
    // and 20736 bytes.
    if (source.m_indexFirst) av_dict_set_int(&options, "moov_size", INDEX_BYTES + INDEX_BYTES_PER_PACKET * packets, 0);
    bool written = avformat_write_header(file, &options) >= 0;
    av_dict_free(&options);
    if (written) {
        WritePictures(*file, pictures, source);
        if (hasSound) WriteSound(*file, sound, source);
        written = av_write_trailer(file) >= 0;
    }
    uint8_t* buffer = nullptr;
    // The owner does not free the output buffer, so it is closed here even after a failure, and
    // its bytes are freed below.
    const int size = avio_close_dyn_buf(std::exchange(file->pb, nullptr), &buffer);
    std::string bytes(buffer, buffer + (written ? size : 0));
    av_free(buffer);
    return bytes;
}

} // namespace platform
