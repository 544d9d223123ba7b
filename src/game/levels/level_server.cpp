/*
 * Asks the back end for the levels and their templates, and picks the playable levels out of an
 * answer. LevelServer::GetLevels names the documents it wants and hands its delegate's callback to
 * LevelRequest::GetLevels, which queues the request. LevelsInOrder decides there whether an answer
 * is usable at all, and gives readers of the answer the same list.
 */
#include "game/levels/level_server.h"

#include "core/json/text.h"
#include "platform/log.h"

namespace GameRequests {
namespace {

using namespace VXServer;

constexpr int64_t CACHE_TIME_OUT_MS = 5000;

void LogFailure(const json::Table& error) {
    platform::LogWarning("The levels could not be fetched: {}", json::Write(error).value_or(""));
}

} // namespace

std::vector<std::shared_ptr<Level>> LevelsInOrder(const ResponseObjectHandler& answer) {
    std::vector<std::shared_ptr<Level>> levels;
    const auto order = answer.GetHelperObject<LevelOrder>();
    if (!order) return levels;
    for (const std::string& id : order->ordered_level_ids) {
        // The bound counts the levels kept, not the ids read. With 3 hits, the order a, x, b, c
        // with x unknown still yields a, b, c, while a, a, b, c stops at a, a, b.
        if (std::ssize(levels) == answer.GetNumHits()) break;
        const auto level = answer.GetHit<Level>(id);
        if (level && !level->chunks.empty()) levels.push_back(level);
    }
    return levels;
}

void LevelRequest::GetLevels(const BaseOptions& options, CacheSearchCriteria hitCacheSearch,
                             std::vector<CacheSearchCriteria> helperCacheSearch, ErrorCallback error,
                             ResponseCallback success, ResponseCallback cache) {
    options.Queue({.m_endpoint = "fraywork/levels",
                   .m_hitCacheSearch = std::move(hitCacheSearch),
                   .m_helperCacheSearch = std::move(helperCacheSearch),
                   // Once cached, an answer without levels would leave the next start with nothing to play.
                   .m_isUsable = [](const ResponseObjectHandler& answer) { return !LevelsInOrder(answer).empty(); },
                   .m_cacheToDisk = true},
                  std::move(error), std::move(success), std::move(cache));
}

void LevelServer::GetLevels() {
    // One callback serves both the cached and the fetched answer, so a single fetch can reach the
    // delegate twice. The delegate must replace what it holds, not append to it.
    const ResponseCallback deliver = Tell(m_delegate, &IDelegate::GetLevelsSuccess);
    LevelRequest::GetLevels(BaseOptions(CACHE_TIME_OUT_MS, GetRequestGroup()), CacheSearchCriteria::Of<Level>(),
                            {CacheSearchCriteria::Of<LevelOrder>(), CacheSearchCriteria::Of<UnitTemplate>(),
                             CacheSearchCriteria::Of<WeaponTemplate>()},
                            LogFailure, deliver, deliver);
}

} // namespace GameRequests
