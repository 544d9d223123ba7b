#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct ProductSpecialOffer : ServerObjectDocument {
    /// A condition of showing, and its threshold.
    struct Trigger : ServerObjectBase {
        std::string conditionType;
        int64_t value = 0;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    std::string productCode;
    std::string oldProductCode;
    std::string categoryID;
    std::string imageURL;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;
    std::string previousPricingDescriptor;
    std::vector<std::string> locations;
    std::vector<Trigger> triggers;
    /// Showings allowed after the first; -1 for no limit.
    int32_t repeatCount = 0;
    /// In ms.
    int64_t cooldownTimer = 0;
    int32_t cooldownSessions = 0;
    int32_t cooldownBoots = 0;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
