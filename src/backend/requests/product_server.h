#pragma once

#include "backend/requests/base_server.h"

namespace VXServer {

namespace ProductRequests {
using GetProductsOptions = BaseOptions;
void GetProducts(const GetProductsOptions& options, const CacheSearchCriteria& hits,
                 const std::vector<CacheSearchCriteria>& helpers, ErrorCallback error, ResponseCallback success,
                 ResponseCallback cache);
} // namespace ProductRequests

/// Fetches the products, with their categories and special offers as helper objects.
class ProductServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void GetProductsCacheSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetProductsSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetProductsFail() = 0;

    protected:
        ~IDelegate() = default;
    };

    explicit ProductServer(IDelegate& myDelegate)
        : BaseServer("VXServer.Requests.ProductServer"), m_delegate(myDelegate) {}

    /// `cacheTime` is in ms.
    void GetProducts(int64_t cacheTime);

private:
    IDelegate& m_delegate;
};

} // namespace VXServer
