#pragma once

#include <set>
#include <vector>

#include "engine/scene/event.h"
#include "platform/files.h"

namespace VXCrossPromotion {

/// Keeps the ads' videos on disk, so that each is downloaded once and played from a local file.
class CrossPromotionCache : public engine::Tracked {
public:
    static constexpr auto LIST_PATH = "crossPromoCachedList";
    static constexpr auto VIDEO_PATH = "crossPromoCachedVideo";

    /// Loads the list; a damaged one reads as empty.
    void Init();
    /// Starts the download, unless the video is cached or on its way.
    void CacheVideo(const std::string& url);
    std::optional<platform::Path> GetCachedVideo(const std::string& url) { return Find(url, false); }

private:
    struct CPCacheData {
        platform::Path File() const;

        std::string URL;
        /// When the file was written or last asked for, in seconds since the Unix epoch.
        int64_t timeStamp = 0;
        /// The file's extension.
        std::string format;
    };

    /// Forgets the address when its file has gone.
    std::optional<platform::Path> Find(const std::string& url, bool updateTimeStamp);
    void Store(const std::string& url, std::string_view bytes);
    void WriteList() const;

    std::vector<CPCacheData> m_knowUrls;
    std::set<std::string> m_downloadingVideos;
};

} // namespace VXCrossPromotion
