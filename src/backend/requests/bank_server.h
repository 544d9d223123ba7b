#pragma once

#include "backend/documents/bank.h"
#include "backend/requests/base_server.h"

namespace VXServer {

/// Fetches the player's bank and the currencies.
class BankServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void GetBankSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetBankCacheSuccess(ResponseObjectHandler& answer) = 0;
        virtual void GetBankFail() = 0;
        /// Gets cached and fresh answers alike. A hit that is no currency is null.
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;

    protected:
        ~IDelegate() = default;
    };

    explicit BankServer(IDelegate& myDelegate) : BaseServer("VXServer.Requests.BankServer"), m_delegate(myDelegate) {}

    /// `cacheTime` is in ms.
    void GetBank(int64_t cacheTime);
    void GetCurrencies();

private:
    IDelegate& m_delegate;
};

} // namespace VXServer
