#pragma once

#include <set>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "platform/files.h"

namespace VXCrossPromotion {

/// Keeps the ads' videos on disk, so that each is downloaded once and played from a local file.
class CrossPromotionCache : public engine::Tracked {
public:
    static constexpr auto LIST_PATH = "crossPromoCachedList";
    static constexpr auto VIDEO_PATH = "crossPromoCachedVideo";

    /// Loads the list; a damaged one reads as empty.
    void Init();
    /// Starts the download, unless the video is cached, on its way, or already downloaded in this run.
    void CacheVideo(const std::string& url);
    std::optional<platform::Path> GetCachedVideo(const std::string& url) { return Find(url, false); }
    /// For a video kept from an earlier run that did not open, or stopped short where it is damaged, as it played.
    void DropBroken(const platform::Path& file);

private:
    struct CPCacheData {
        platform::Path File() const;

        std::string URL;
        /// When the file was written or last asked for, in seconds since the Unix epoch.
        int64_t timeStamp = 0;
        /// The file's extension.
        std::string format;
    };

    /// Forgets the address when its file has gone. The first time in a run that a file kept from an earlier run is
    /// looked for, it is read through on a thread of its own, and answered meanwhile: the player ends cleanly where
    /// a file is damaged.
    std::optional<platform::Path> Find(const std::string& url, bool updateTimeStamp);
    /// Drops the kept file when its tracks stop short of the end that it declares.
    engine::Routine Check(std::string url, platform::Path file);
    /// Removes a file kept from an earlier run, with its record, and downloads it again.
    void Drop(std::string url);
    void Forget(const std::string& url);
    void Store(const std::string& url, std::string_view bytes);
    void WriteList() const;

    std::vector<CPCacheData> m_knowUrls;
    /// Being downloaded, or answered in this run: a server that keeps sending what cannot be played costs one
    /// download a run.
    std::set<std::string> m_downloads;
    /// Whose kept file has been tried, or written, in this run.
    std::set<std::string> m_trusted;
};

} // namespace VXCrossPromotion
