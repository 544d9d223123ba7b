/*
 * Gathers the accessors of the services in one object, so that code can reach a service without
 * holding its manager. Start-up code fills each accessor through its Initialise method, callers
 * then read it through the matching getter, and Reset empties them all again. The accessors are
 * held by value and replaced as a whole, so setting one leaves the others as they were.
 */
#pragma once

#include "core/facade/ads_access.h"
#include "core/facade/analytics_access.h"
#include "core/facade/audio_access.h"
#include "core/facade/core_access.h"
#include "core/facade/cross_promotion_access.h"
#include "core/facade/game_settings_access.h"
#include "core/facade/gdpr_access.h"
#include "core/facade/haptics_access.h"
#include "core/facade/localisation_access.h"
#include "core/facade/market_access.h"
#include "core/facade/rating_access.h"
#include "core/facade/server_access.h"

namespace VXCore {

/// The way to every service: `Keystone::Instance().Core().GetInt(...)`. It owns none of them. Until start-up
/// gives an accessor its managers, it answers with harmless defaults.
class Keystone {
public:
    static Keystone& Instance();

    // The getters return a reference into this object, not a copy, so a reference kept by a caller
    // sees managers that are set or cleared later. A copied accessor would keep its old pointers
    // after Reset.
    const AdsAccess& Ads() const { return m_adsAccess; }
    const AnalyticsAccess& Analytics() const { return m_analyticsAccess; }
    const AudioAccess& Audio() const { return m_audioAccess; }
    const CoreAccess& Core() const { return m_coreAccess; }
    const CrossPromotionAccess& CrossPromotion() const { return m_crossPromotionAccess; }
    const GameSettingsAccess& GameSettings() const { return m_gameSettingsAccess; }
    const GDPRAccess& GDPR() const { return m_gdprAccess; }
    const HapticsAccess& Haptics() const { return m_hapticsAccess; }
    const LocalisationAccess& Localisation() const { return m_localisationAccess; }
    const MarketAccess& Market() const { return m_marketAccess; }
    const RatingAccess& Rating() const { return m_ratingAccess; }
    const ServerAccess& Server() const { return m_serverAccess; }

    // Each takes its accessor's managers in braces: `InitialiseAudioKeystone({&audioManager})`.
    void InitialiseAdsKeystone(const AdsAccess& access) { m_adsAccess = access; }
    void InitialiseAnalyticsKeystone(const AnalyticsAccess& access) { m_analyticsAccess = access; }
    void InitialiseAudioKeystone(const AudioAccess& access) { m_audioAccess = access; }
    void InitialiseCoreKeystone(const CoreAccess& access) { m_coreAccess = access; }
    // The whole accessor is replaced, not merged, and a field left out of the braces becomes null:
    // `{&manager}` sets m_crossPromotionManager and leaves m_crossPromotionDisplay null, even if
    // an earlier call had set it.
    void InitialiseCrossPromotionKeystone(const CrossPromotionAccess& access) { m_crossPromotionAccess = access; }
    void InitialiseGameSettingsKeystone(const GameSettingsAccess& access) { m_gameSettingsAccess = access; }
    void InitialiseGDPRKeystone(const GDPRAccess& access) { m_gdprAccess = access; }
    void InitialiseHapticsKeystone(const HapticsAccess& access) { m_hapticsAccess = access; }
    void InitialiseLocalisationKeystone(const LocalisationAccess& access) { m_localisationAccess = access; }
    void InitialiseMarketKeystone(const MarketAccess& access) { m_marketAccess = access; }
    void InitialiseRatingKeystone(const RatingAccess& access) { m_ratingAccess = access; }
    void InitialiseServerKeystone(const ServerAccess& access) { m_serverAccess = access; }

    /// Forgets every manager. Their owner calls this before it destroys them.
    void Reset() { *this = {}; }

private:
    // Held by value, which is why this header must include the accessor headers and cannot just
    // declare the types.
    AdsAccess m_adsAccess;
    AnalyticsAccess m_analyticsAccess;
    AudioAccess m_audioAccess;
    CoreAccess m_coreAccess;
    CrossPromotionAccess m_crossPromotionAccess;
    GameSettingsAccess m_gameSettingsAccess;
    GDPRAccess m_gdprAccess;
    HapticsAccess m_hapticsAccess;
    LocalisationAccess m_localisationAccess;
    MarketAccess m_marketAccess;
    RatingAccess m_ratingAccess;
    ServerAccess m_serverAccess;
};

} // namespace VXCore
