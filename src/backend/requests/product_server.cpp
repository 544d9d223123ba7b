/*
 * Queues the product request, whose answer is kept on disk, and routes failure, fresh answer and
 * cached answer to the delegate while the client lives.
 */
#include "backend/requests/product_server.h"

#include "backend/documents/product.h"

namespace VXServer {

void ProductRequests::GetProducts(const GetProductsOptions& options, const CacheSearchCriteria& hits,
                                  const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error,
                                  ResponseCallback success, ResponseCallback cache) {
    options.Queue(
        {.m_endpoint = "products", .m_hitCacheSearch = hits, .m_helperCacheSearch = helpers, .m_cacheToDisk = true},
        std::move(error), std::move(success), std::move(cache));
}

// Products are searched for as hits and product categories as helpers. The request is queued under
// this client's own group, with cacheTime as its cache timeout.
void ProductServer::GetProducts(int64_t cacheTime) {
    ProductRequests::GetProducts(
        BaseOptions(cacheTime, GetRequestGroup()), CacheSearchCriteria::Of<Product>(),
        {CacheSearchCriteria::Of<ProductCategory>()}, Tell(m_delegate, &IDelegate::GetProductsFail),
        Tell(m_delegate, &IDelegate::GetProductsSuccess), Tell(m_delegate, &IDelegate::GetProductsCacheSuccess));
}

} // namespace VXServer
