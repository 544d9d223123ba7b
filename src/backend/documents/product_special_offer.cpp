#include "backend/documents/product_special_offer.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void ProductSpecialOffer::Trigger::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"condition_type", &Trigger::conditionType},
        {"value", &Trigger::value},
    });
}

void ProductSpecialOffer::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"product_code", &ProductSpecialOffer::productCode},
        {"old_product_code", &ProductSpecialOffer::oldProductCode},
        {"category_id", &ProductSpecialOffer::categoryID},
        {"image_url", &ProductSpecialOffer::imageURL},
        {"title", &ProductSpecialOffer::title},
        {"subtitle", &ProductSpecialOffer::subtitle},
        {"body", &ProductSpecialOffer::body},
        {"current_pricing_descriptor", &ProductSpecialOffer::currentPricingDescriptor},
        {"previous_pricing_descriptor", &ProductSpecialOffer::previousPricingDescriptor},
        {"locations", &ProductSpecialOffer::locations},
        {"triggers", &ProductSpecialOffer::triggers},
        {"repeat_count", &ProductSpecialOffer::repeatCount},
        {"cooldown_timer", &ProductSpecialOffer::cooldownTimer},
        {"cooldown_sessions", &ProductSpecialOffer::cooldownSessions},
        {"cooldown_boots", &ProductSpecialOffer::cooldownBoots},
    });
}

} // namespace VXServer
