/*
 * Holds the routing table that the service walks for each call, pairing a method and path with an
 * access rule and the function that answers. The first entry that matches both wins, so one path
 * may appear under several methods.
 */
#include "backend/endpoints/endpoints.h"

namespace devserver {

std::span<const Endpoint> Endpoints() {
    // Static, because the returned span points into it after the call ends. Creating a player is
    // open since a new player has no key to sign with yet. A path without "*" has to match whole,
    // so "inventory" does not catch "inventory-items".
    static constexpr Endpoint ENDPOINTS[] = {
        {"POST", "users", Endpoint::OPEN, CreatePlayer},
        {"GET", "users/*", Endpoint::SIGNED, GetPlayer},
        {"PUT", "users/*", Endpoint::SIGNED, UpdatePlayer},
        {"PUT", "gdpr/consent", Endpoint::SIGNED, UpdateConsent},
        {"GET", "cross-promotion", Endpoint::SIGNED, GetCrossPromotion},
        {"GET", "images/*", Endpoint::OPEN, GetCreative},
        {"POST", "analytics_events", Endpoint::SIGNED, RecordAnalytics},
        {"GET", "products", Endpoint::SIGNED, GetProducts},
        {"GET", "currencies", Endpoint::SIGNED, GetCurrencies},
        {"GET", "inventory-items", Endpoint::SIGNED, GetInventoryItems},
        {"GET", "bank", Endpoint::SIGNED, GetBank},
        {"GET", "inventory", Endpoint::SIGNED, GetInventory},
        {"POST", "partial-online-data", Endpoint::SIGNED, ApplyMutations},
        {"GET", "games-settings", Endpoint::SIGNED, GetSettings},
        {"GET", "fraywork/levels", Endpoint::SIGNED, GetLevels},
    };
    return ENDPOINTS;
}

} // namespace devserver
