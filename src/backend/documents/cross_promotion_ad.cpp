/*
 * Maps the fields of the ads and of the locations that show them to their keys in the back end's
 * data. Both classes extend the base document's mappings, so they must call the base method as
 * well.
 */
#include "backend/documents/cross_promotion_ad.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void CrossPromotionAd::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // Two keys differ from their fields: "actioned_url" fills `actionUrl`, and "timer_ms" fills
    // `timer`, whose unit only the key tells.
    mappings.Add({
        {"location_id", &CrossPromotionAd::locationId},
        {"name", &CrossPromotionAd::name},
        {"ad_index", &CrossPromotionAd::adIndex},
        {"video_url", &CrossPromotionAd::videoUrl},
        {"loop_count", &CrossPromotionAd::loopCount},
        {"status", &CrossPromotionAd::status},
        {"actioned_url", &CrossPromotionAd::actionUrl},
        {"backup_image_url", &CrossPromotionAd::backupImageUrl},
        {"timer_ms", &CrossPromotionAd::timer},
    });
}

void CrossPromotionLocationInfo::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // The custom settings stay a raw table, so new keys inside it need no mapping here.
    mappings.Add({
        {"name", &CrossPromotionLocationInfo::name},
        {"mute", &CrossPromotionLocationInfo::mute},
        {"show_ads", &CrossPromotionLocationInfo::showAds},
        {"daily_reset", &CrossPromotionLocationInfo::dailyReset},
        {"custom_settings", &CrossPromotionLocationInfo::customSettings},
    });
}

} // namespace VXServer
