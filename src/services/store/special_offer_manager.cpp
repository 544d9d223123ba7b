/*
 * Picks the first offer in the back end's list that suits a place and the player's history, and
 * opens its pop-up. Initialise has to come before any lookup, since ownership is judged through
 * the product manager. SetSpecialOffers then replaces the list and requests the images. The
 * history lives in saved values, not in the manager: the pop-up calls RecordShowing as it opens,
 * and the next lookup reads those values back through MayRepeat and the triggers.
 */
#include "services/store/special_offer_manager.h"

#include <algorithm>

#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/stats/use_stats_manager.h"
#include "core/utils/time_utils.h"
#include "platform/platform.h"
#include "services/store/product_manager.h"
#include "services/store/store_pop_ups.h"

namespace VXMarket {
namespace {

using Keys = VXCore::BucketSpecialOffer;
using Offer = SpecialOfferManager::Offer;
using VXCore::TimeUtils::GetEpochTimeMills;

const VXCore::UseStatsManager& Stats() {
    return *VXCore::Keystone::Instance().Core().GetUseStats();
}

// A time that was never saved reads as 0, so the result is the whole time since the epoch and
// passes any ordinary minimum. A negative saved value counts as 0 too.
int64_t MillisSince(const char* key, std::string_view subKey = {}) {
    return GetEpochTimeMills() - std::max<int64_t>(Vexlin::GetLong(key, 0, subKey), 0);
}

/// How the player's history stands on a trigger's condition; nothing for an unknown one.
std::optional<int64_t> History(const std::string& condition) {
    using Manager = SpecialOfferManager;
    // The units differ: boots, sessions and interstitials are counts, while the time since the
    // last offer is in ms. A trigger's value has to be in the unit of its condition.
    if (condition == Manager::TRIGGER_TYPE_BOOT_COUNT) return Stats().GetNumberOfBoots();
    if (condition == Manager::TRIGGER_TYPE_SESSION_COUNT) return Stats().GetNumberOfSessions();
    if (condition == Manager::TRIGGER_TYPE_TIME_SINCE_INSTALL) return Stats().GetTimeSinceInstallTime();
    if (condition == Manager::TRIGGER_TYPE_TIME_SINCE_LAST_OFFER) return MillisSince(Keys::LAST_OFFER_TIME);
    if (condition == Manager::TRIGGER_TYPE_TIME_SINCE_SESSION_START) return Stats().GetTimeSinceSessionStartTime();
    if (condition == Manager::TRIGGER_INTERSTITIALS_WATCHED) return Stats().GetInterstitialsWatched();
    return std::nullopt;
}

/// An unknown condition rules the offer out only when it comes first.
bool TriggersHold(const Offer& offer) {
    // An offer without triggers never shows. Each trigger is a minimum and all must hold: with
    // boot_count 3 and session_count 10, a player at 5 boots and 8 sessions fails on the second.
    return !offer.triggers.empty() && History(offer.triggers.front().conditionType) &&
           std::ranges::all_of(offer.triggers, [](const Offer::Trigger& trigger) {
               // An unknown condition falls back to the trigger's own value, compares equal to it
               // and so passes.
               return History(trigger.conditionType).value_or(trigger.value) >= trigger.value;
           });
}

bool MayRepeat(const Offer& offer) {
    const auto saved = [&](const char* key) { return int64_t{Vexlin::GetInt(key, 0, offer.objectID)}; };
    const int64_t shown = saved(Keys::REPEAT_SHOWN_COUNT);
    // The limit counts the showings after the first: with a repeatCount of 2, saved counts of 0, 1
    // and 2 pass and 3 does not, which makes three showings in all. -1 means no limit.
    if (offer.repeatCount != -1 && shown > offer.repeatCount) return false;
    // The first showing skips the cooldowns; after it, all three must have run out. Shown at boot
    // 10 with cooldownBoots 3, an offer waits for boot 13 even when enough time and sessions have
    // passed.
    return shown == 0 ||
           (MillisSince(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, offer.objectID) >= offer.cooldownTimer &&
            Stats().GetNumberOfBoots() - saved(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN) >= offer.cooldownBoots &&
            Stats().GetNumberOfSessions() - saved(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN) >=
                offer.cooldownSessions);
}

} // namespace

// Keeps plain pointers and owns neither object, so both must outlive their use here. With a null
// delegate TryShowSpecialOfferAtLocation shows nothing.
void SpecialOfferManager::Initialise(const ProductManager& productManager, const IMarketDelegate* del) {
    m_productManager = &productManager;
    m_delegate = del;
}

void SpecialOfferManager::SetSpecialOffers(Documents<Offer> specials) {
    m_specialOffers = std::move(specials);
    std::string host = platform::Get().m_config.m_imageBaseUrl;
    // Joins with one slash whether or not the base has its own: "img" and "img/" both turn "a.png"
    // into "img/a.png".
    if (!host.ends_with('/')) host += '/';
    for (const auto& offer : m_specialOffers) {
        if (offer->imageURL.empty()) continue;
        // The ID is copied into the callback, so a late image still finds its place after the list
        // has been replaced.
        const auto keep = [this, id = offer->objectID](const VXCore::WebImage::ServerImage& image) {
            m_specialOfferTextures[id] = image.m_texture;
        };
        VXCore::WebImage::Request(host + offer->imageURL, engine::WhileAlive(*this, keep), {}, {},
                                  "SpecialOfferManager", VXCore::WebImage::NO_TIMEOUT);
    }
}

bool SpecialOfferManager::IsAlreadyOwned(const Offer& offer) const {
    // An owned old product decides alone, even when it is consumable.
    for (const std::string& code : {offer.oldProductCode, offer.productCode}) {
        const ProductPtr product = code.empty() ? nullptr : m_productManager->GetProductWithCode(code);
        // The product is dereferenced only after a yes, which relies on HasPurchasedProduct saying
        // no to null. A consumable can be bought again, so owning one does not rule the offer out.
        if (VXCore::Keystone::Instance().Market().HasPurchasedProduct(product)) return !product->consumable;
    }
    return false;
}

// Null has two meanings: the offer names no image, or its image has not arrived. Callers that care
// must look at imageURL as well.
engine::BitmapPtr SpecialOfferManager::ImageOf(const Offer& offer) const {
    const auto found = m_specialOfferTextures.find(offer.objectID);
    return offer.imageURL.empty() || found == m_specialOfferTextures.end() ? nullptr : found->second;
}

std::shared_ptr<Offer> SpecialOfferManager::FindValidSpecialOfferAtLocation(const std::string& location) const {
    if (!platform::Get().m_http.IsOnline()) return nullptr;
    for (const auto& offer : m_specialOffers) {
        const bool belongsHere = offer->locations.empty() || std::ranges::count(offer->locations, location) > 0;
        const bool hasImage = offer->imageURL.empty() || ImageOf(*offer);
        // The list's order is the priority, as the first match wins. An offer without locations
        // fits everywhere, and one whose image is still missing is passed over in favour of a
        // later one.
        if (!IsAlreadyOwned(*offer) && belongsHere && hasImage && MayRepeat(*offer) && TriggersHold(*offer))
            return offer;
    }
    return nullptr;
}

bool SpecialOfferManager::CanShowSpecialOfferAtLocation(const std::string& location) const {
    return !VXCore::PopUpBase::IsTherePopupActive() && FindValidSpecialOfferAtLocation(location);
}

// Finds the offer anew instead of relying on an earlier CanShowSpecialOfferAtLocation, since the
// answer changes with time and with purchases.
bool SpecialOfferManager::TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup) const {
    if (!m_delegate || (!allowOverOtherPopup && VXCore::PopUpBase::IsTherePopupActive())) return false;
    const auto offer = FindValidSpecialOfferAtLocation(location);
    if (!offer) return false;
    auto* popUp = VXCore::PopUpBase::ShowPopup<SpecialOfferPopup>(m_delegate->GetSpecialOfferTemplate());
    // Initialise records the showing, so an offer whose pop-up did not open uses up none of its
    // repeats.
    if (popUp) popUp->Initialise(offer, ImageOf(*offer));
    return popUp != nullptr;
}

void SpecialOfferManager::RecordShowing(const Offer& offer) {
    // This one time is shared by all offers and feeds the time_since_last_offer trigger; the
    // values below are kept per offer under its objectID.
    Vexlin::SetLong(Keys::LAST_OFFER_TIME, GetEpochTimeMills());
    Vexlin::IncrementAndSetInt(Keys::REPEAT_SHOWN_COUNT, offer.objectID);
    Vexlin::SetLong(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, GetEpochTimeMills(), offer.objectID);
    Vexlin::SetInt(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, Stats().GetNumberOfBoots(), offer.objectID);
    Vexlin::SetInt(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, Stats().GetNumberOfSessions(), offer.objectID);
}

} // namespace VXMarket
