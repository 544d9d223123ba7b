/*
 * Announces changes in the store's data without carrying any of it, so a listener must fetch the
 * new state elsewhere. Each Send method raises just its own event.
 */
#pragma once

#include "engine/scene/event.h"

namespace VXMarket {

/// The store's data arriving and changing.
struct MarketEvents {
    static inline engine::Event<> ProductsFetched;
    // Doesn't say which product was bought.
    static inline engine::Event<> ProductPurchased;
    static inline engine::Event<> InventoryItemsFetched;
    static inline engine::Event<> InventoryFetched;
    static inline engine::Event<> BankFetched;
    static inline engine::Event<> CurrencyUpdated;

    static void SendProductsFetchedEvent() { ProductsFetched.Raise(); }
    static void SendProductPurchasedEvent() { ProductPurchased.Raise(); }
    static void SendInventoryItemsFetchedEvent() { InventoryItemsFetched.Raise(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Raise(); }
    static void SendBankFetchedEvent() { BankFetched.Raise(); }
    // Raises CurrencyUpdated, although its name is ordered differently from the others.
    static void SendEventCurrencyUpdate() { CurrencyUpdated.Raise(); }
};

} // namespace VXMarket
