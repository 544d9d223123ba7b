#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace engine {

/// Opens a video file and decodes its pictures and sound on threads of its own, as a phone's player does, so that
/// the frame only takes what is ready. Pictures are decoded a few ahead of the one the frame asks for, scaled to fit a
/// bound. Destroying it stops its threads at the next packet and waits for them.
class ClipReader {
public:
    struct Clip {
        /// The pictures' size, within the bound.
        int m_width = 0;
        int m_height = 0;
        /// In frames a second.
        double m_frameRate = 0;
        int m_frameCount = 0;
    };
    struct End {
        /// The first picture that could not be read, or the frame count.
        int m_frame = 0;
        /// It broke off where the file is damaged.
        bool m_broken = false;
    };

    /// Starts opening `file`. Pictures larger than `maxWidth` by `maxHeight` are shrunk, keeping their shape.
    ClipReader(platform::Path file, int maxWidth, int maxHeight);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    /// Once the file is open; with nothing, once it has failed to open too.
    std::optional<Clip> Opened() const;
    bool HasFailed() const;
    /// Once the pictures have ended.
    std::optional<End> Ended() const;

    /// Swaps the latest ready picture up to frame `due` into `pixels`, skipping those before it, and asks for the
    /// ones after it. False when none is ready.
    bool TakePicture(int due, std::vector<uint8_t>& pixels);

    /// Starts decoding the first sound track in mono, as `count` samples.
    void ReadSound(int sampleRate, size_t count);
    /// Once they are decoded; only once.
    std::optional<std::vector<float>> TakeSound();

private:
    /// Counts as a busy worker of the platform while it lives, so that a drive, which otherwise runs its clock as
    /// fast as it can, keeps real time for the worker. Made where the work is asked for, since a thread may start late.
    class Busy {
    public:
        Busy();
        Busy(Busy&& other) noexcept : m_busyWorkers(std::exchange(other.m_busyWorkers, nullptr)) {}
        Busy& operator=(Busy&&) = delete;
        ~Busy();

    private:
        std::atomic<int>* m_busyWorkers;
    };
    struct Picture {
        int m_frame = 0;
        std::vector<uint8_t> m_pixels;
    };

    void ReadPictures(const std::stop_token& stop, Busy opening, int maxWidth, int maxHeight);

    const platform::Path m_file;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_taken;
    std::optional<Clip> m_clip;
    bool m_failed = false;
    std::optional<End> m_end;
    std::deque<Picture> m_ready;
    /// Buffers of pictures that were shown or skipped, for the next ones.
    std::vector<std::vector<uint8_t>> m_spare;
    std::optional<std::vector<float>> m_sound;
    // Last, so that they stop and join before what they use goes.
    std::jthread m_soundThread;
    std::jthread m_pictureThread;
};

} // namespace engine
