/*
 * Builds the four economy requests and queues them through the caller's options, which supply the
 * arguments, the group and the cache time. The requests share one builder and differ in endpoint,
 * in whether they take helper searches, and in whether they ignore a freeze. The callbacks are
 * passed on unchanged.
 */
#include "backend/requests/economy.h"

namespace VXServer::Economy {
namespace {

// Names the choice at the call site, where a bare true or false would say nothing.
enum WhileFrozen { HELD_BACK, SENT };

// SENT sets m_ignoreFrozenRequestsFlag and HELD_BACK leaves it false. A caller without helper
// searches, such as GetCurrencies, gets an empty list.
Request Fetch(std::string endpoint, WhileFrozen whileFrozen, const CacheSearchCriteria& hits,
              const std::vector<CacheSearchCriteria>& helpers = {}) {
    return {.m_endpoint = std::move(endpoint),
            .m_hitCacheSearch = hits,
            .m_helperCacheSearch = helpers,
            .m_cacheToDisk = true,
            .m_ignoreFrozenRequestsFlag = whileFrozen == SENT};
}

} // namespace

void GetBank(const BaseOptions& options, const CacheSearchCriteria& hits,
             const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
             ResponseCallback cache) {
    options.Queue(Fetch("bank", SENT, hits, helpers), std::move(error), std::move(success), std::move(cache));
}

void GetCurrencies(const BaseOptions& options, const CacheSearchCriteria& hits, ErrorCallback error,
                   ResponseCallback success, ResponseCallback cache) {
    options.Queue(Fetch("currencies", HELD_BACK, hits), std::move(error), std::move(success), std::move(cache));
}

void GetInventory(const BaseOptions& options, const CacheSearchCriteria& hits,
                  const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
                  ResponseCallback cache) {
    options.Queue(Fetch("inventory", SENT, hits, helpers), std::move(error), std::move(success), std::move(cache));
}

void GetInventoryItems(const BaseOptions& options, const CacheSearchCriteria& hits,
                       const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
                       ResponseCallback cache) {
    options.Queue(Fetch("inventory-items", HELD_BACK, hits, helpers), std::move(error), std::move(success),
                  std::move(cache));
}

} // namespace VXServer::Economy
