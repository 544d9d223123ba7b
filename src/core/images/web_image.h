#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Bitmap;
}

namespace VXCore {

/// Loads a picture by URL: from memory while someone still holds it, else from a fresh cache file, else from the web.
class WebImage {
public:
    struct ServerImage {
        std::shared_ptr<engine::Bitmap> m_texture;
        /// It came from memory, before `Request` returned.
        bool m_isCached = false;
    };
    struct ProgressResponse {
        /// From 0 to 1.
        float m_progress = 0;
        bool m_isDone = false;
    };
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& reason)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    static constexpr float NO_TIMEOUT = -1;
    /// The least number of seconds for which a cache file stays fresh.
    static constexpr int64_t DEFAULT_CACHE_TIMEOUT = 4320;
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    /// The pictures decoded last stay in memory, once no view holds them, up to this many bytes of pixels.
    static constexpr size_t KEPT_DECODED_BYTES = size_t{32} << 20;

    /// Any callback may be empty; with an empty `cancelKey` nothing happens. The time-out is in scaled seconds.
    /// A URL with no scheme is taken as relative to the configured image address.
    static void Request(const std::string& url, SuccessCallback successCallback, FailedCallback failedCallback,
                        ProgressCallback progressCallback, const std::string& cancelKey,
                        float requestTimeout = NO_TIMEOUT);
    /// The loads under `key` call back no more, but still fill the caches.
    static void CancelRequest(const std::string& key);

    /// Names a URL's cache file; the same in every run.
    static uint64_t GetHashCodeInt64(std::string_view url);
};

} // namespace VXCore
