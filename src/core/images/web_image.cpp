#include "core/images/web_image.h"

#include <map>
#include <set>

#include "core/behaviour/routine_runner.h"
#include "core/facade/keystone.h"
#include "core/utils/time_utils.h"
#include "engine/render/bitmap.h"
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
};

engine::PerRun<std::map<uint64_t, std::weak_ptr<engine::Bitmap>>> s_cachedImages;
engine::PerRun<std::map<std::string, std::weak_ptr<RequestGroup>>> s_onGoingRequests;
engine::PerRun<int> s_ioOperationsCounter;
/// The URL codes whose answers were no picture that we show or too long to take, with the reason that was given. They
/// would be no better at the next showing, so they are not fetched again in this run; a failed or timed-out download
/// is tried again.
engine::PerRun<std::map<uint64_t, std::string>> s_refusedImages;

constexpr auto NOT_AN_IMAGE = "not an image";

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

void FinaliseTexture(const Load& load, const engine::BitmapPtr& texture) {
    auto& cached = (*s_cachedImages)[load.m_code];
    if (cached.expired()) cached = texture;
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

engine::Routine SaveImage(uint64_t code, std::string bytes) {
    co_await TakeFileTurn();
    // Its age will be measured by the game's clock, which need not be the machine's.
    if (platform::ReplaceFile(CacheFile(code), bytes)) {
        platform::SetLastWriteMillis(CacheFile(code), TimeUtils::GetEpochTimeMills());
    }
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
    const engine::BitmapPtr texture = engine::DecodeImage(response.m_body);
    if (!texture) co_return Refuse(load, NOT_AN_IMAGE);
    FinaliseTexture(load, texture);
    RoutineRunner::Instance()->Run(SaveImage(load.m_code, std::move(response.m_body)));
}

engine::Routine LoadImageFromDiskInternal(Load load) {
    co_await TakeFileTurn();
    const engine::BitmapPtr texture = engine::DecodeImage(platform::ReadFile(CacheFile(load.m_code)).value_or(""));
    if (texture) co_return FinaliseTexture(load, texture);
    platform::LogWarning("the cached copy of {} is damaged; downloading it again", load.m_url);
    RoutineRunner::Instance()->Run(GetImage(std::move(load)));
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
              requestTimeout};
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
