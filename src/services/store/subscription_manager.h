#pragma once

#include <string>

#include "services/store/market_interface.h"

namespace VXMarket {

/// Decides when the subscription pop-up shows. Each way of asking says whether it did.
class SubscriptionManager {
public:
    void Initialise(const IMarketDelegate* del) { m_delegate = del; }

    /// Both the hook and the settings have to allow them.
    bool GetSubscriptionsEnabled() const;
    bool CanShowPopupCommon() const;
    bool TryShowBootPopUp() const;
    bool TryShowGamesPlayedPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    /// The item that marks a subscriber; empty when the settings name none.
    static std::string GetSubscriptionInventoryItemClientID();

private:
    void Show() const;

    const IMarketDelegate* m_delegate = nullptr;
    /// The plays of this run when it last showed after games or on request.
    int m_gamesPopupLastShowGamePlayed = 0;
};

} // namespace VXMarket
