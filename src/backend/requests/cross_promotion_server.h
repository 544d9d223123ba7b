/*
 * Splits the fetch in two: a free function that takes arbitrary options and callbacks, and a
 * client that fills those in from its delegate and a cache time.
 */
#pragma once

#include "backend/requests/base_server.h"

namespace VXServer {

namespace CrossPromotionRequest {
void RequestCrossPromotion(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                           ResponseCallback cache);
}

/// Fetches the cross-promotion ads and their locations.
class CrossPromotionServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void GetCrossPromotionSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetCrossPromotionCache(ResponseObjectHandler& answer) = 0;
        virtual void GetCrossPromotionFailed() = 0;

    protected:
        // Protected, so a delegate cannot be deleted through this interface.
        ~IDelegate() = default;
    };

    explicit CrossPromotionServer(IDelegate& myDelegate)
        : BaseServer("VXServer.Requests.CrossPromotionServer"), m_delegate(myDelegate) {}

    /// `cacheTimeout` is in ms.
    void GetCrossPromotion(int64_t cacheTimeout);

private:
    // Not owned. The callbacks end with this client, not with the delegate, so the delegate must
    // outlive the client.
    IDelegate& m_delegate;
};

} // namespace VXServer
