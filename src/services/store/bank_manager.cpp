/*
 * Requests the bank and the currencies at the start and again for each new player, and announces
 * what arrives.
 */
#include "services/store/bank_manager.h"

#include "backend/player/server_events.h"
#include "core/events/market_events.h"

namespace VXMarket {

void BankManager::Initialise() {
    Fetch();
    VXServer::ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { Fetch(); });
}

void BankManager::Fetch() {
    m_bankServer.GetBank(0);
    m_bankServer.GetCurrencies();
}

void BankManager::GetBankSuccess(VXServer::ResponseObjectHandler& answer) {
    // Kept before the event goes out, so that listeners can read the new bank.
    m_bank.Keep(answer);
    MarketEvents::SendBankFetchedEvent();
}

void BankManager::GetCurrenciesSuccess(const std::vector<std::shared_ptr<VXServer::Currency>>& currencies) {
    for (const auto& currency : currencies) {
        // Three entries with one null send two events.
        if (currency) MarketEvents::SendEventCurrencyUpdate();
    }
}

} // namespace VXMarket
