/*
 * Maps a video's address to a file on disk and keeps the saved list of records in step with those
 * files. `CacheVideo` asks `Find` first and sends a request when that gives no file; the answer
 * goes to `Store`, which writes the file and then its record. A file from an earlier run is read
 * through by `Check` when it is first found, and `Drop` replaces one that proves broken. `Init`
 * has to load the list before the first lookup, or kept videos would be downloaded again.
 */
#include "services/cross_promotion/cross_promotion_cache.h"

#include <algorithm>

#include "core/behaviour/routine_runner.h"
#include "core/json/json.h"
#include "core/utils/crypto.h"
#include "core/utils/time_utils.h"
#include "core/utils/wait_for_threaded_task.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/video/video_decoder.h"

namespace VXCrossPromotion {
namespace {

using VXCore::TimeUtils::GetEpochTimeSeconds;

constexpr size_t MAX_FORMAT_LENGTH = 8;
constexpr auto DEFAULT_FORMAT = "video";

platform::Path PathOf(const std::string& name) {
    return platform::Get().m_directory.Files() / name;
}

/// The format becomes part of a path, and comes from the back end.
bool IsSafeFormat(std::string_view format) {
    const auto isPlain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return !format.empty() && format.size() <= MAX_FORMAT_LENGTH && std::ranges::all_of(format, isPlain);
}

std::string FormatOf(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    // For "x/clip.webm?v=2" the path is "x/clip.webm" and the format "webm". With no dot, rfind
    // gives npos and npos + 1 wraps to 0, so the whole path is tested; a slash in it fails the
    // test and the default is used.
    const std::string_view format = path.substr(path.rfind('.') + 1);
    return std::string(IsSafeFormat(format) ? format : DEFAULT_FORMAT);
}

} // namespace

platform::Path CrossPromotionCache::CPCacheData::File() const {
    return PathOf(VIDEO_PATH + VXCore::Encryption::CalculateMD5Hash(URL) + "." + format);
}

void CrossPromotionCache::Init() {
    const auto text = platform::ReadFile(PathOf(LIST_PATH));
    if (!text) return;
    m_knowUrls.clear();
    const json::Value list = VXServer::JSON::JsonDecode(*text);
    if (!list.At("videos").Is<json::List>()) platform::LogWarning("the list of cached videos is damaged");
    for (const json::Value& entry : list.At("videos").ListOrEmpty()) {
        CPCacheData record{entry.At("url").TextOrEmpty(), entry.At("time").Integer().value_or(0),
                           entry.At("format").TextOrEmpty()};
        // An entry with an unfit format is left out here, before `File` could build a path from
        // it.
        if (IsSafeFormat(record.format)) m_knowUrls.push_back(std::move(record));
    }
}

void CrossPromotionCache::WriteList() const {
    json::List videos;
    for (const CPCacheData& record : m_knowUrls) {
        videos.emplace_back(json::Table{{"url", record.URL}, {"time", record.timeStamp}, {"format", record.format}});
    }
    const auto text = VXServer::JSON::JsonEncode(json::Table{{"videos", std::move(videos)}});
    if (text) platform::ReplaceFile(PathOf(LIST_PATH), *text);
}

std::optional<platform::Path> CrossPromotionCache::Find(const std::string& url, bool updateTimeStamp) {
    const auto record = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (record == m_knowUrls.end()) return {};
    const platform::Path file = record->File();
    if (!platform::FileExists(file)) {
        Forget(url);
        return {};
    }
    VXCore::RoutineRunner* runner = VXCore::RoutineRunner::Instance();
    // The runner is tested first, so without one the address is not marked and a later lookup can
    // still start the check.
    if (runner && m_trusted.insert(url).second) runner->Run(Check(url, file));
    if (updateTimeStamp) {
        record->timeStamp = GetEpochTimeSeconds();
        WriteList();
    }
    return file;
}

engine::Routine CrossPromotionCache::Check(std::string url, platform::Path file) {
    // The runner drives this routine, so the cache may be gone when the wait ends; `self` is
    // tested before `Drop`. The parameters are copies because references could dangle across the
    // wait.
    const engine::Ref<CrossPromotionCache> self(*this);
    bool whole = true;
    const VXCore::WaitForThreadedTask task(
        [&](std::stop_token stop) { whole = platform::VideoDecoder::ReachesItsEnd(file, std::move(stop)); });
    co_await task.Wait();
    if (!whole && self) Drop(url);
}

void CrossPromotionCache::DropBroken(const platform::Path& file) {
    const auto record = std::ranges::find(m_knowUrls, file, &CPCacheData::File);
    if (record != m_knowUrls.end()) Drop(record->URL);
}

// Takes a copy of the address: `DropBroken` passes the string inside the record that `Forget`
// erases, and it is still needed for the download afterwards.
void CrossPromotionCache::Drop(std::string url) {
    // A download in this run has replaced the file that was found broken, or is about to; one that breaks itself is
    // downloaded again at the next start.
    const auto record = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (record == m_knowUrls.end() || m_downloads.contains(url)) return;
    platform::LogWarning("the cached video of {} does not play; it is dropped and downloaded again", url);
    // Whatever stands at the video's name, a directory too, would keep the next download out.
    std::error_code ignored;
    std::filesystem::remove_all(record->File(), ignored);
    // Has to come before `CacheVideo`. If the removal failed, a record left in the list would let
    // `Find` answer with the broken file, and no download would start.
    Forget(url);
    CacheVideo(url);
}

void CrossPromotionCache::Forget(const std::string& url) {
    std::erase_if(m_knowUrls, [&](const CPCacheData& record) { return record.URL == url; });
    WriteList();
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    // The insertion comes last, so an address is marked only when a request really goes out. The
    // mark stays after success, an empty answer or one that is too long, which limits these to one
    // download a run.
    if (url.empty() || Find(url, true) || !m_downloads.insert(url).second) return;
    const auto done = [this, url](const platform::HttpResponse& response) {
        if (response.m_tooLong) {
            platform::LogWarning("the video {} is too long to download; it is not asked for again in this run", url);
        } else if (!response.m_error.empty()) {
            // A failed download may be tried again in this run.
            m_downloads.erase(url);
        } else if (response.m_body.empty()) {
            platform::LogWarning("the video {} came back empty; it is not kept", url);
        } else {
            Store(url, response.m_body);
        }
    };
    platform::Get().m_http.Send({.m_url = url, .m_errorBody = false}, engine::WhileAlive(*this, done));
}

void CrossPromotionCache::Store(const std::string& url, std::string_view bytes) {
    CPCacheData record{url, GetEpochTimeSeconds(), FormatOf(url)};
    // The record follows the file, so a failed write leaves nothing in the list that points to a
    // missing video.
    if (!platform::ReplaceFile(record.File(), bytes)) return;
    // A later run reads it through, and drops it should it break as it plays.
    m_trusted.insert(url);
    m_knowUrls.push_back(std::move(record));
    WriteList();
}

} // namespace VXCrossPromotion
