#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct CrossPromotionAd : ServerObjectDocument {
    /// The object id of its `CrossPromotionLocationInfo`.
    std::string locationId;
    std::string name;
    int32_t adIndex = 0;
    std::string videoUrl;
    int32_t loopCount = 0;
    std::string status;
    /// Opened when the ad is tapped.
    std::string actionUrl;
    /// A path on the content host.
    std::string backupImageUrl;
    /// How long an ad without video stays, in ms.
    int64_t timer = 0;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct CrossPromotionLocationInfo : ServerObjectDocument {
    std::string name;
    bool mute = false;
    bool showAds = false;
    /// Starts again from the first ad on a new day.
    bool dailyReset = false;
    json::Table customSettings;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
