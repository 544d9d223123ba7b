#include "core/images/web_image.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/behaviour/routine_runner.h"
#include "core/facade/keystone.h"
#include "core/utils/time_utils.h"
#include "core/utils/wait_for_threaded_task.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXCore {
namespace {

/// The loads under one cancel key, which keep it alive. A key that is used again after a cancel gets a new group.
struct RequestGroup {
    bool m_cancelled = false;
    /// The URL codes that are still owed a picture. Of two loads of one URL only the first to finish delivers.
    std::set<uint64_t> m_owed;
};

struct Load {
    std::string m_url;
    uint64_t m_code;
    std::shared_ptr<RequestGroup> m_group;
    WebImage::SuccessCallback m_success;
    WebImage::FailedCallback m_failed;
    WebImage::ProgressCallback m_progress;
    float m_timeout;
    /// The largest side that the picture can show at, in pixels: no view is larger than the screen.
    int m_fit;
};

/// A picture decoded in this run, which stands for its cache file while the file keeps the write time it had.
struct Kept {
    uint64_t m_code;
    std::optional<int64_t> m_written;
    /// The side it was made to fit.
    int m_fit;
    engine::BitmapPtr m_bitmap;
};

/// A cache file being read and decoded on a worker, and the loads that wait for it.
struct FileDecode {
    std::vector<Load> m_loads;
    /// No load wants it any more, and the worker has been asked to stop.
    bool m_abandoned = false;
};

engine::PerRun<std::map<uint64_t, std::weak_ptr<engine::Bitmap>>> s_cachedImages;
engine::PerRun<std::map<std::string, std::weak_ptr<RequestGroup>>> s_onGoingRequests;
engine::PerRun<int> s_ioOperationsCounter;
/// The pictures decoded last, the latest last, so that a picture shown again once no view holds it is neither read
/// nor decoded again.
engine::PerRun<std::vector<Kept>> s_kept;
/// At most one worker at a time reads and decodes each cache file; loads that come meanwhile wait for it.
engine::PerRun<std::map<uint64_t, std::shared_ptr<FileDecode>>> s_fileDecodes;
/// The URL codes whose answers were no picture that we show or too long to take, with the reason that was given. They
/// would be no better at the next showing, so they are not fetched again in this run; a failed or timed-out download
/// is tried again.
engine::PerRun<std::map<uint64_t, std::string>> s_refusedImages;

constexpr auto NOT_AN_IMAGE = "not an image";
constexpr auto NOT_DECODED = "the picture could not be decoded";

std::shared_ptr<RequestGroup> AddRequest(const std::string& key, uint64_t code) {
    std::erase_if(*s_onGoingRequests, [](const auto& entry) { return entry.second.expired(); });
    auto& entry = (*s_onGoingRequests)[key];
    auto group = entry.lock();
    if (!group) entry = group = std::make_shared<RequestGroup>();
    group->m_owed.insert(code);
    return group;
}

platform::Path CacheFile(uint64_t code) {
    return platform::Get().m_directory.Cache() / fmt::format("CACHE{}", code);
}

void Keep(Kept kept) {
    auto& all = *s_kept;
    std::erase_if(all, [&](const Kept& old) { return old.m_code == kept.m_code; });
    all.push_back(std::move(kept));
    size_t bytes = 0;
    for (auto newest = all.rbegin(); newest != all.rend(); ++newest) {
        bytes += newest->m_bitmap->m_pixels.size();
        if (bytes > WebImage::KEPT_DECODED_BYTES) {
            all.erase(all.begin(), newest.base());
            break;
        }
    }
}

/// The picture decoded from the cache file as it is now, unless it was shrunk to fit a side smaller than `fit`.
engine::BitmapPtr FindKept(uint64_t code, std::optional<int64_t> written, int fit) {
    auto& all = *s_kept;
    const auto found = std::ranges::find(all, code, &Kept::m_code);
    if (found == all.end() || found->m_written != written) return nullptr;
    const engine::Bitmap& bitmap = *found->m_bitmap;
    if (found->m_fit < fit && std::max(bitmap.m_width, bitmap.m_height) >= found->m_fit) return nullptr;
    std::rotate(found, found + 1, all.end());
    return all.back().m_bitmap;
}

bool HasFreshFile(uint64_t code) {
    const auto written = platform::LastWriteMillis(CacheFile(code));
    if (!written) return false;
    const int64_t configured = Keystone::Instance().GameSettings().GetImageCacheTimeout() / TimeUtils::SECOND;
    const int64_t ageSeconds = (TimeUtils::GetEpochTimeMills() - *written) / TimeUtils::SECOND;
    return ageSeconds < std::max(WebImage::DEFAULT_CACHE_TIMEOUT, configured);
}

void Fail(const Load& load, const std::string& reason) {
    if (!load.m_group->m_cancelled && load.m_failed) load.m_failed(reason);
}

void Refuse(const Load& load, const std::string& reason) {
    // Once a run, as the address is not downloaded again.
    platform::LogWarning("the image {} is refused ({}); it is not downloaded again in this run", load.m_url, reason);
    s_refusedImages->emplace(load.m_code, reason);
    Fail(load, reason);
}

bool IsWanted(const Load& load) {
    return !load.m_group->m_cancelled && load.m_group->m_owed.contains(load.m_code);
}

/// What views get of a decoded picture: a handle of their own, so that the memory cache sees when no view holds it any
/// more, though the picture itself may still be kept.
engine::BitmapPtr HandleFor(uint64_t code, const engine::BitmapPtr& decoded) {
    auto& cached = (*s_cachedImages)[code];
    engine::BitmapPtr handle = cached.lock();
    if (handle.get() == decoded.get()) return handle;
    const auto holder = std::make_shared<engine::BitmapPtr>(decoded);
    handle = engine::BitmapPtr(holder, decoded.get());
    if (cached.expired()) cached = handle;
    return handle;
}

void FinaliseTexture(const Load& load, const engine::BitmapPtr& decoded) {
    const engine::BitmapPtr texture = HandleFor(load.m_code, decoded);
    if (load.m_group->m_cancelled || !load.m_group->m_owed.erase(load.m_code) || !load.m_success) return;
    try {
        load.m_success({texture, false});
    } catch (const std::exception& error) {
        platform::LogWarning("the receiver of the image {} failed: {}", load.m_url, error.what());
    }
}

// Only a few file operations run in one frame, so that a burst of loads cannot stall it.

engine::Routine ReleaseFileTurn() {
    co_await engine::EndOfFrame();
    --*s_ioOperationsCounter;
}

engine::Routine TakeFileTurn() {
    while (*s_ioOperationsCounter >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) co_await engine::NextFrame();
    ++*s_ioOperationsCounter;
    RoutineRunner::Instance()->Run(ReleaseFileTurn());
}

/// Writes a download's bytes, and keeps its picture, when one is given, as the file's.
engine::Routine SaveImage(uint64_t code, std::shared_ptr<const std::string> bytes, Kept decoded) {
    co_await TakeFileTurn();
    const platform::Path file = CacheFile(code);
    if (!platform::ReplaceFile(file, *bytes)) co_return;
    // Its age will be measured by the game's clock, which need not be the machine's.
    platform::SetLastWriteMillis(file, TimeUtils::GetEpochTimeMills());
    decoded.m_written = platform::LastWriteMillis(file);
    if (decoded.m_bitmap) Keep(std::move(decoded));
}

using Decoder = std::function<engine::BitmapPtr(std::stop_token)>;

/// Decodes on a worker, so that the frame only takes the finished bitmap. Once `wanted` turns false the worker is asked
/// to stop, and there is no verdict; nor is there when it fails. A verdict of nothing is bytes that are no picture we
/// show.
engine::Routine DecodeOffTheFrame(Decoder decode, std::function<bool()> wanted,
                                  std::optional<engine::BitmapPtr>& verdict) {
    engine::BitmapPtr decoded;
    bool abandoned = false;
    WaitForThreadedTask task(
        [&decoded, decode = std::move(decode)](std::stop_token stop) { decoded = decode(std::move(stop)); });
    do {
        if (!abandoned && !wanted()) {
            abandoned = true;
            task.RequestStop();
        }
        co_await engine::NextFrame();
    } while (task.KeepWaiting());
    if (!abandoned && !task.Failed()) verdict = std::move(decoded);
}

using Answer = std::optional<platform::HttpResponse>;

platform::HttpClient::Id StartDownload(const std::string& url, const std::shared_ptr<Answer>& answer) {
    return platform::Get().m_http.Send({.m_url = url, .m_errorBody = false},
                                       [answer](platform::HttpResponse response) { *answer = std::move(response); });
}

engine::Routine GetImage(Load load) {
    platform::HttpClient& http = platform::Get().m_http;
    const auto answer = std::make_shared<Answer>();
    const auto exchange = StartDownload(load.m_url, answer);
    for (float timer = 0; !*answer;) {
        co_await engine::NextFrame();
        timer += engine::Time().m_delta;
        if (load.m_progress && !load.m_group->m_cancelled) {
            load.m_progress({http.Progress(exchange).value_or(1), answer->has_value()});
        }
        if (!*answer && load.m_timeout != WebImage::NO_TIMEOUT && timer > load.m_timeout) {
            http.Cancel(exchange);
            co_return Fail(load, "timeout");
        }
    }
    platform::HttpResponse& response = **answer;
    if (response.m_tooLong) co_return Refuse(load, response.m_error);
    if (!response.m_error.empty()) co_return Fail(load, response.m_error);
    const auto body = std::make_shared<const std::string>(std::move(response.m_body));
    // It is decoded to the end even once no load wants it, since only then are its bytes known to be worth keeping.
    // Named, not temporaries: GCC 12 mistimes the ends of temporaries in a co_await's arguments.
    Decoder decode = [body, fit = load.m_fit](std::stop_token stop) {
        return engine::DecodeImage(*body, fit, std::move(stop));
    };
    std::optional<engine::BitmapPtr> verdict;
    co_await DecodeOffTheFrame(
        std::move(decode), [] { return true; }, verdict);
    if (!verdict) co_return Fail(load, NOT_DECODED);
    if (!*verdict) co_return Refuse(load, NOT_AN_IMAGE);
    const bool wanted = IsWanted(load);
    FinaliseTexture(load, *verdict);
    RoutineRunner::Instance()->Run(
        SaveImage(load.m_code, body, {load.m_code, {}, load.m_fit, wanted ? *verdict : nullptr}));
}

engine::Routine DecodeFile(std::shared_ptr<FileDecode> decode, std::optional<int64_t> written) {
    // Loads that come later join it, so these come from the first.
    const uint64_t code = decode->m_loads.front().m_code;
    const std::string url = decode->m_loads.front().m_url;
    const int fit = decode->m_loads.front().m_fit;
    Decoder read = [file = CacheFile(code), fit](std::stop_token stop) {
        return engine::DecodeImage(platform::ReadFile(file).value_or(""), fit, std::move(stop));
    };
    std::function<bool()> wanted = [&decode] {
        if (std::ranges::none_of(decode->m_loads, IsWanted)) decode->m_abandoned = true;
        return !decode->m_abandoned;
    };
    std::optional<engine::BitmapPtr> verdict;
    co_await DecodeOffTheFrame(std::move(read), std::move(wanted), verdict);
    if (const auto running = s_fileDecodes->find(code); running != s_fileDecodes->end() && running->second == decode) {
        s_fileDecodes->erase(running);
    }
    if (decode->m_abandoned) co_return;
    if (!verdict) {
        for (const Load& load : decode->m_loads) Fail(load, NOT_DECODED);
    } else if (*verdict) {
        Keep({code, written, fit, *verdict});
        for (const Load& load : decode->m_loads) FinaliseTexture(load, *verdict);
    } else {
        platform::LogWarning("the cached copy of {} is damaged; downloading it again", url);
        for (Load& load : decode->m_loads) RoutineRunner::Instance()->Run(GetImage(std::move(load)));
    }
}

engine::Routine LoadImageFromDiskInternal(Load load) {
    co_await TakeFileTurn();
    const auto written = platform::LastWriteMillis(CacheFile(load.m_code));
    if (const engine::BitmapPtr kept = FindKept(load.m_code, written, load.m_fit)) {
        co_return FinaliseTexture(load, kept);
    }
    std::shared_ptr<FileDecode>& running = (*s_fileDecodes)[load.m_code];
    if (running && !running->m_abandoned) co_return running->m_loads.push_back(std::move(load));
    running = std::make_shared<FileDecode>();
    running->m_loads.push_back(std::move(load));
    RoutineRunner::Instance()->Run(DecodeFile(running, written));
}

int FitSide() {
    const glm::ivec2 screen = engine::World::Get().m_screen.m_size;
    return std::max({screen.x, screen.y, 1});
}

/// FNV-1a.
uint64_t TextHash32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

} // namespace

void WebImage::Request(const std::string& url, SuccessCallback successCallback, FailedCallback failedCallback,
                       ProgressCallback progressCallback, const std::string& cancelKey, float requestTimeout) {
    if (cancelKey.empty()) return;
    const bool relative = url.find("://") == url.npos;
    const std::string address = relative ? platform::Get().m_config.m_imageBaseUrl + url : url;
    const uint64_t code = GetHashCodeInt64(address);

    if (const engine::BitmapPtr texture = (*s_cachedImages)[code].lock()) {
        if (progressCallback) progressCallback({1, true});
        if (successCallback) successCallback({texture, true});
        return;
    }
    if (const auto refused = s_refusedImages->find(code); refused != s_refusedImages->end()) {
        if (failedCallback) failedCallback(refused->second);
        return;
    }
    RoutineRunner* runner = RoutineRunner::Instance();
    if (!runner) return;
    Load load{address,
              code,
              AddRequest(cancelKey, code),
              std::move(successCallback),
              std::move(failedCallback),
              std::move(progressCallback),
              requestTimeout,
              FitSide()};
    runner->Run(HasFreshFile(code) ? LoadImageFromDiskInternal(std::move(load)) : GetImage(std::move(load)));
}

void WebImage::CancelRequest(const std::string& key) {
    const auto entry = s_onGoingRequests->extract(key);
    if (const auto group = entry ? entry.mapped().lock() : nullptr) group->m_cancelled = true;
}

uint64_t WebImage::GetHashCodeInt64(std::string_view url) {
    const size_t half = url.size() / 2;
    return TextHash32(url.substr(0, half)) << 32 | TextHash32(url.substr(half));
}

} // namespace VXCore
