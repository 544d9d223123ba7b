/*
 * Keeps the player's bank document and answers balance queries from it, while acting as the bank
 * server's private delegate. Initialise starts the requests.
 */
#pragma once

#include "backend/requests/bank_server.h"
#include "services/store/player_document.h"

namespace VXMarket {

struct Currencies {
    static constexpr auto CURRENCY_COINS = "coin";
};

/// The player's soft currencies, as the back end last reported them.
class BankManager final : public engine::Tracked, private VXServer::BankServer::IDelegate {
public:
    void Initialise();
    std::shared_ptr<VXServer::Bank> GetBankObjectFromCache() const { return m_bank.Get(); }
    int GetCurrencyBalance(const std::string& currencyCode) const { return m_bank.Balance(currencyCode); }

private:
    void Fetch();
    void GetBankSuccess(VXServer::ResponseObjectHandler& answer) override;
    // A cached answer is kept like a fresh one, but sends no fetched event.
    void GetBankCacheSuccess(VXServer::ResponseObjectHandler& answer) override { m_bank.Keep(answer); }
    // A failure leaves the kept bank untouched, so balances still come from the last answer.
    void GetBankFail() override {}
    void GetCurrenciesSuccess(const std::vector<std::shared_ptr<VXServer::Currency>>& currencies) override;
    void GetCurrenciesFail() override {}

    VXServer::BankServer m_bankServer{*this};
    PlayerDocument<VXServer::Bank> m_bank;
};

} // namespace VXMarket
