#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

/// Sees each picture and sound frame that the video decoder decodes, and holds the decoding threads while asked. It
/// must outlive every decoder that runs while it is there.
class DecoderWatch {
public:
    DecoderWatch();
    ~DecoderWatch();
    DecoderWatch(const DecoderWatch&) = delete;
    DecoderWatch& operator=(const DecoderWatch&) = delete;

    /// A held decode waits until it is let go or asked to stop. The main thread is never held, so that a decode in
    /// the frame fails a test rather than hanging it.
    void Hold(bool held);
    bool DecodedOnTheMainThread() const { return Read(m_onMainThread); }
    int Decodes() const { return Read(m_decodes); }
    /// A held decode was asked to stop.
    bool WasStopped() const { return Read(m_stopped); }

private:
    void Decoding(const std::stop_token& stop);
    template <class T>
    T Read(const T& field) const {
        const std::scoped_lock lock(m_mutex);
        return field;
    }

    const std::thread::id m_mainThread = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_held = false;
    bool m_onMainThread = false;
    bool m_stopped = false;
    int m_decodes = 0;
};
