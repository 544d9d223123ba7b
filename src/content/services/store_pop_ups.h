#pragma once

#include "services/store/market_interface.h"

namespace content {

/// Gives the store's hook its special-offer and subscription pop-ups.
void BuildMarketHook(VXMarket::MarketInterface& hook);

} // namespace content
