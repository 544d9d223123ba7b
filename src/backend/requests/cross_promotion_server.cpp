/*
 * Queues the cross-promotion request, whose answer is kept on disk, and routes failure, fresh
 * answer and cached answer to three separate delegate methods through callbacks that end with the
 * client.
 */
#include "backend/requests/cross_promotion_server.h"

namespace VXServer {

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback error,
                                                  ResponseCallback success, ResponseCallback cache) {
    options.Queue({.m_endpoint = "cross-promotion", .m_cacheToDisk = true}, std::move(error), std::move(success),
                  std::move(cache));
}

void CrossPromotionServer::GetCrossPromotion(int64_t cacheTimeout) {
    // No group is passed, so the request is queued with an empty group id.
    CrossPromotionRequest::RequestCrossPromotion(
        BaseOptions(cacheTimeout), Tell(m_delegate, &IDelegate::GetCrossPromotionFailed),
        Tell(m_delegate, &IDelegate::GetCrossPromotionSuccess), Tell(m_delegate, &IDelegate::GetCrossPromotionCache));
}

} // namespace VXServer
