#include "support/decoder_watch.h"

#include "platform/video/video_decoder.h"

DecoderWatch::DecoderWatch() {
    platform::VideoDecoder::s_onDecode = [this](const std::stop_token& stop) { Decoding(stop); };
}

DecoderWatch::~DecoderWatch() {
    platform::VideoDecoder::s_onDecode = nullptr;
}

void DecoderWatch::Hold(bool held) {
    {
        const std::scoped_lock lock(m_mutex);
        m_held = held;
    }
    m_changed.notify_all();
}

void DecoderWatch::Decoding(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    ++m_decodes;
    const bool onMainThread = std::this_thread::get_id() == m_mainThread;
    m_onMainThread |= onMainThread;
    if (!onMainThread) m_changed.wait(lock, stop, [&] { return !m_held; });
    m_stopped |= stop.stop_requested();
}
