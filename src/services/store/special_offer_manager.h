#pragma once

#include <map>

#include "backend/documents/product_special_offer.h"
#include "engine/render/bitmap.h"
#include "services/store/documents.h"
#include "services/store/market_interface.h"

namespace VXMarket {

class ProductManager;

struct SpecialOfferLocations {
    static constexpr auto LOCATION_HOME = "home";
    static constexpr auto LOCATION_LEVEL_COMPLETE = "level_complete";
    static constexpr auto LOCATION_GAME_OVER = "game_over";
};

/// Shows the first of the back end's offers whose rules allow it at a place in the game.
class SpecialOfferManager : public engine::Tracked {
public:
    using Offer = VXServer::ProductSpecialOffer;

    static constexpr auto TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr auto TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr auto TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr auto TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";

    void Initialise(const ProductManager& productManager, const IMarketDelegate* del);
    /// Also starts to download their images; an offer waits for its own.
    void SetSpecialOffers(Documents<Offer> specials);

    std::shared_ptr<Offer> FindValidSpecialOfferAtLocation(const std::string& location) const;
    bool CanShowSpecialOfferAtLocation(const std::string& location) const;
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup) const;

    /// Counts a showing towards the offer's limits and cooldowns.
    static void RecordShowing(const Offer& offer);

private:
    bool IsAlreadyOwned(const Offer& offer) const;
    engine::BitmapPtr ImageOf(const Offer& offer) const;

    Documents<Offer> m_specialOffers;
    std::map<std::string, engine::BitmapPtr> m_specialOfferTextures;
    const ProductManager* m_productManager = nullptr;
    const IMarketDelegate* m_delegate = nullptr;
};

} // namespace VXMarket
