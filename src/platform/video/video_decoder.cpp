#include "platform/video/video_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/video/ffmpeg.h"

namespace platform {
namespace {

constexpr int64_t MAX_PIXELS = int64_t{4096} * 2304;
constexpr double MAX_FRAME_RATE = 120;
/// How far short of the end that a file declares its tracks may stop, besides two pictures: tracks end a little
/// apart, and a file's edits can leave out a picture or two.
constexpr double SLACK_SECONDS = 0.2;
/// Matroska lays its blocks end to end, a few bytes of header apart, and its clusters a few dozen. A longer gap between
/// two packets is bytes that the demuxer passed over, as it does over damage to the next cluster that it finds.
constexpr int64_t MAX_GAP_BYTES = 1024;
/// After its last block a whole Matroska file holds its index and its tags: a few dozen bytes for each key picture,
/// and a few hundred for each track.
constexpr int64_t TAIL_BYTES_PER_TRACK = 1024;
constexpr int64_t TAIL_BYTES_PER_KEY_PICTURE = 64;

/// Where a Matroska file's segment ends by the size that it declares at its start, or nothing for another file or
/// an unknown size.
std::optional<int64_t> SegmentEnd(const Path& file) {
    std::array<uint8_t, 1024> bytes{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const auto count = static_cast<size_t>(in.gcount());
    size_t at = 0;
    // An element's number takes as many bytes as its first byte has leading zeros, plus one. A size keeps that
    // marker bit out, and a size of all ones is unknown.
    const auto number = [&](bool isId) -> std::optional<uint64_t> {
        if (at >= count || bytes[at] == 0) return {};
        const int length = std::countl_zero(bytes[at]) + 1;
        if (at + length > count) return {};
        const uint8_t marker = 0x80 >> (length - 1);
        uint64_t value = isId ? bytes[at] : bytes[at] & (marker - 1);
        bool unknown = value == marker - 1U;
        for (int i = 1; i < length; ++i) {
            value = value << 8 | bytes[at + i];
            unknown = unknown && bytes[at + i] == 0xFF;
        }
        at += length;
        if (!isId && unknown) return {};
        return value;
    };
    constexpr uint64_t EBML_HEADER = 0x1A45DFA3;
    constexpr uint64_t SEGMENT = 0x18538067;
    if (number(true) != EBML_HEADER) return {};
    const auto header = number(false);
    if (!header || *header > count) return {};
    at += *header;
    if (number(true) != SEGMENT) return {};
    const auto size = number(false);
    if (!size || *size > uint64_t{INT64_MAX} - at) return {};
    return static_cast<int64_t>(at + *size);
}

/// Decodes the first stream of one kind.
struct Track {
    bool Open(const Path& file, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        // Playlists and the like would open other files and addresses.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        AVFormatContext* input = nullptr;
        avformat_open_input(&input, ("file:" + file.string()).c_str(), nullptr, &options);
        av_dict_free(&options);
        m_input.reset(input);
        if (!input) return false;
        m_matroska = std::string_view(input->iformat->name).starts_with("matroska");
        if (m_matroska) m_segmentEnd = SegmentEnd(file);

        const std::span streams(input->streams, input->nb_streams);
        const auto found = std::ranges::find(streams, type, [](AVStream* s) { return s->codecpar->codec_type; });
        if (found == streams.end()) return false;
        m_stream = *found;
        const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
        m_codec.reset(avcodec_alloc_context3(codec));
        m_codec->max_pixels = MAX_PIXELS;
        return codec && avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) >= 0 &&
               avcodec_open2(m_codec.get(), codec, nullptr) >= 0;
    }

    /// False at the end, where the file is damaged, and once `m_stop` is requested.
    bool NextFrame() {
        if (VideoDecoder::s_onDecode) VideoDecoder::s_onDecode(m_stop);
        int result = 0;
        while ((result = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) {
            if (m_stop.stop_requested()) return false;
            const bool ended = av_read_frame(m_input.get(), m_packet.get()) < 0;
            if (!ended) Reached(*m_packet);
            const bool ours = ended || m_packet->stream_index == m_stream->index;
            const int sent = ours ? avcodec_send_packet(m_codec.get(), ended ? nullptr : m_packet.get()) : 0;
            av_packet_unref(m_packet.get());
            if (sent < 0) {
                result = sent;
                break;
            }
        }
        m_damaged = m_damaged || (result < 0 && result != AVERROR_EOF);
        if (result >= 0 && m_frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            m_shownFrom = std::max(m_shownFrom, Seconds(m_frame->best_effort_timestamp, *m_stream));
        }
        return result >= 0;
    }

    /// Reads the rest of the file without decoding it.
    void Skim(const std::stop_token& stop) {
        while (!stop.stop_requested() && m_readTo < VideoDecoder::MAX_SECONDS &&
               av_read_frame(m_input.get(), m_packet.get()) >= 0) {
            Reached(*m_packet);
            av_packet_unref(m_packet.get());
        }
    }

    /// Once the file has been read to its end: whether it stops short of the end that it declares, bytes were passed
    /// over, or its pictures stop short of its picture packets because one failed to decode or the decoder made
    /// nothing of them.
    bool StopsShort() const {
        const double declared = std::max<double>(m_input->duration, 0) / AV_TIME_BASE;
        const double slack = SLACK_SECONDS + 2 / FrameRate();
        const bool reachesEnd = m_readTo >= std::min(declared, VideoDecoder::MAX_SECONDS) - slack || IsWhole();
        return m_damaged || m_skipped || !reachesEnd ||
               m_shownFrom < std::min(m_trackFrom, VideoDecoder::MAX_SECONDS) - slack;
    }

    /// Whether the blocks of a Matroska file were read up to near the end of the segment that it declares, which the
    /// file holds. Matroska keeps no length for its last block, so when that picture is held, as an end card is, the
    /// tracks seem to end that long before the declared length; a file cut or damaged before its end is still short.
    bool IsWhole() const {
        const int64_t tail = TAIL_BYTES_PER_TRACK * m_input->nb_streams + TAIL_BYTES_PER_KEY_PICTURE * m_keyPictures;
        return m_segmentEnd && *m_segmentEnd <= avio_size(m_input->pb) && *m_segmentEnd - m_bytesTo <= tail;
    }

    /// In frames a second.
    double FrameRate() const {
        const double rate = av_q2d(m_stream->avg_frame_rate);
        constexpr double USUAL_FRAME_RATE = 30;
        return rate >= 1 ? std::min(rate, MAX_FRAME_RATE) : USUAL_FRAME_RATE;
    }

    /// In seconds from the file's start.
    double Seconds(int64_t time, const AVStream& stream) const {
        const int64_t start = m_input->start_time == AV_NOPTS_VALUE ? 0 : m_input->start_time;
        return static_cast<double>(time) * av_q2d(stream.time_base) - static_cast<double>(start) / AV_TIME_BASE;
    }

    void Reached(const AVPacket& packet) {
        if (m_matroska) Passed(packet);
        const int64_t time = packet.pts == AV_NOPTS_VALUE ? packet.dts : packet.pts;
        if (time == AV_NOPTS_VALUE) return;
        const AVStream& stream = *m_input->streams[packet.stream_index];
        m_readTo = std::max(m_readTo, Seconds(time + packet.duration, stream));
        if (&stream == m_stream) m_trackFrom = std::max(m_trackFrom, Seconds(time, stream));
    }

    /// Where the packet lies in a Matroska file. Packets of one block share its position, and carry some of its
    /// bytes beside their own data.
    void Passed(const AVPacket& packet) {
        if (packet.pos > m_blockAt) {
            m_skipped = m_skipped || (m_blockAt >= 0 && packet.pos - m_bytesTo > MAX_GAP_BYTES);
            m_blockAt = m_bytesTo = packet.pos;
        }
        m_bytesTo += packet.size;
        for (const AVPacketSideData& data : std::span(packet.side_data, packet.side_data_elems)) {
            m_bytesTo += static_cast<int64_t>(data.size);
        }
        if (packet.stream_index == m_stream->index && (packet.flags & AV_PKT_FLAG_KEY)) ++m_keyPictures;
    }

    std::stop_token m_stop;
    ffmpeg::Input m_input;
    AVStream* m_stream = nullptr;
    ffmpeg::Codec m_codec;
    ffmpeg::Packet m_packet{av_packet_alloc()};
    ffmpeg::Frame m_frame{av_frame_alloc()};
    /// A packet failed to decode.
    bool m_damaged = false;
    /// In seconds: where the packets read so far end, and where the last of this track's and the last picture start.
    double m_readTo = 0;
    double m_trackFrom = 0;
    double m_shownFrom = 0;
    /// For a Matroska file: where its segment ends, when it declares that; where the last block read starts and
    /// where its bytes end; how many key pictures were read; and whether bytes between two blocks were passed over.
    bool m_matroska = false;
    std::optional<int64_t> m_segmentEnd;
    int64_t m_blockAt = -1;
    int64_t m_bytesTo = 0;
    int m_keyPictures = 0;
    bool m_skipped = false;
};

} // namespace

struct VideoDecoder::State {
    Track m_track;
    ffmpeg::Scaler m_scaler{nullptr, sws_freeContext};
    /// The scaler writes past the ends of rows, so it gets a padded picture of its own.
    ffmpeg::Frame m_rgba{av_frame_alloc()};
};

VideoDecoder::VideoDecoder() : m_state(std::make_unique<State>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const Path& file, std::stop_token stop) {
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    Track& track = decoder->m_state->m_track;
    track.m_stop = std::move(stop);
    const bool readable = track.Open(file, AVMEDIA_TYPE_VIDEO) && track.NextFrame();
    decoder->m_width = track.m_frame->width;
    decoder->m_height = track.m_frame->height;
    if (!readable) {
        if (!track.m_stop.stop_requested()) LogWarning("{} is no video that can be played", file.string());
        return nullptr;
    }

    const AVStream& stream = *track.m_stream;
    const double seconds = stream.duration > 0 ? static_cast<double>(stream.duration) * av_q2d(stream.time_base)
                                               : static_cast<double>(track.m_input->duration) / AV_TIME_BASE;
    decoder->m_frameRate = track.FrameRate();
    const double length = seconds > 0 ? std::min(seconds, MAX_SECONDS) : MAX_SECONDS;
    decoder->m_frameCount = static_cast<int>(std::lround(length * decoder->m_frameRate));
    return decoder;
}

bool VideoDecoder::NextPicture() {
    return m_state->m_track.NextFrame();
}

void VideoDecoder::CopyPicture(std::span<uint8_t> rgba, int width, int height) {
    const AVFrame& from = *m_state->m_track.m_frame;
    AVFrame& to = *m_state->m_rgba;
    auto& scaler = m_state->m_scaler;
    if (!from.data[0]) return;
    if (to.width != width || to.height != height) {
        av_frame_unref(&to);
        to.format = AV_PIX_FMT_RGBA;
        to.width = width;
        to.height = height;
        if (av_frame_get_buffer(&to, 0) < 0) return;
    }
    scaler.reset(sws_getCachedContext(scaler.release(), from.width, from.height,
                                      static_cast<AVPixelFormat>(from.format), width, height, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler || sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize) < 0) return;
    av_image_copy_to_buffer(rgba.data(), static_cast<int>(rgba.size()), to.data, to.linesize, AV_PIX_FMT_RGBA, width,
                            height, 1);
}

bool VideoDecoder::IsBroken() const {
    return m_state->m_track.StopsShort();
}

bool VideoDecoder::ReachesItsEnd(const Path& file, std::stop_token stop) {
    Track track;
    if (!track.Open(file, AVMEDIA_TYPE_VIDEO)) return false;
    track.Skim(stop);
    // Nothing was decoded, so no picture stops short of its packet.
    track.m_shownFrom = track.m_trackFrom;
    return stop.stop_requested() || !track.StopsShort();
}

std::vector<float> VideoDecoder::ReadSound(const Path& file, int sampleRate, size_t count, std::stop_token stop) {
    std::vector<float> samples;
    Track track;
    track.m_stop = std::move(stop);
    const ffmpeg::Resampler resampler(swr_alloc());
    const bool hasSound = track.Open(file, AVMEDIA_TYPE_AUDIO);
    while (hasSound && samples.size() < count && track.NextFrame()) {
        const ffmpeg::Frame mono(av_frame_alloc());
        mono->format = AV_SAMPLE_FMT_FLT;
        mono->sample_rate = sampleRate;
        av_channel_layout_default(&mono->ch_layout, 1);
        if (swr_convert_frame(resampler.get(), mono.get(), track.m_frame.get()) < 0) break;
        for (const float sample : std::span(reinterpret_cast<const float*>(mono->data[0]), mono->nb_samples)) {
            samples.push_back(std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0);
        }
    }
    samples.resize(count);
    return samples;
}

} // namespace platform
