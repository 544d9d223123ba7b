/*
 * Requests the bank and the currencies and routes the answers to the delegate, with separate calls
 * for a fresh and a cached bank.
 */
#include "backend/requests/bank_server.h"

#include "backend/requests/economy.h"

namespace VXServer {

void BankServer::GetBank(int64_t cacheTime) {
    const auto banks = CacheSearchCriteria::Of<Bank>();
    Economy::GetBank(BaseOptions(cacheTime, GetRequestGroup()), banks, {banks},
                     Tell(m_delegate, &IDelegate::GetBankFail), Tell(m_delegate, &IDelegate::GetBankSuccess),
                     Tell(m_delegate, &IDelegate::GetBankCacheSuccess));
}

void BankServer::GetCurrencies() {
    // Takes the typed hits out of the answer first. It is passed twice below, for fresh and cached
    // answers, so the delegate cannot tell which it got.
    const auto answered = engine::WhileAlive(
        *this, [this](ResponseObjectHandler& answer) { m_delegate.GetCurrenciesSuccess(answer.GetHits<Currency>()); });
    Economy::GetCurrencies(BaseOptions(), CacheSearchCriteria::Of<Currency>(),
                           Tell(m_delegate, &IDelegate::GetCurrenciesFail), answered, answered);
}

} // namespace VXServer
