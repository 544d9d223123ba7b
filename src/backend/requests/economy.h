#pragma once

#include "backend/requests/base_options.h"

/// All four answers are kept on disk. The player's own bank and inventory are fetched even while requests are frozen.
namespace VXServer::Economy {

void GetBank(const BaseOptions& options, const CacheSearchCriteria& hits,
             const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
             ResponseCallback cache);
void GetCurrencies(const BaseOptions& options, const CacheSearchCriteria& hits, ErrorCallback error,
                   ResponseCallback success, ResponseCallback cache);
void GetInventory(const BaseOptions& options, const CacheSearchCriteria& hits,
                  const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
                  ResponseCallback cache);
void GetInventoryItems(const BaseOptions& options, const CacheSearchCriteria& hits,
                       const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
                       ResponseCallback cache);

} // namespace VXServer::Economy
