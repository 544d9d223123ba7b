#include "backend/documents/product.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void Product::Cost::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"value", &Cost::value},
        {"related_object_type", &Cost::relatedObjectType},
        {"related_code", &Cost::relatedCode},
        {"id", &Cost::id},
    });
}

void Product::SideEffect::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"quantity", &SideEffect::quantity},
        {"related_object_type", &SideEffect::relatedObjectType},
        {"related_code", &SideEffect::relatedCode},
        {"related_object_id", &SideEffect::relatedObjectID},
    });
}

void Product::ExtraData::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"cost_url", &ExtraData::costUrl},
        {"cost_social_share", &ExtraData::costSocialShare},
        {"cost_social_invite", &ExtraData::costSocialInvite},
        {"cost_social_like", &ExtraData::costSocialLike},
        {"cost_social_follow", &ExtraData::costSocialFollow},
        {"cost_challenge_count", &ExtraData::costChallengeCount},
        {"cost_point_count", &ExtraData::costPointCount},
        {"cost_star_count", &ExtraData::costStarCount},
        {"rewardVideoRequirement", &ExtraData::rewardVideoRequirement},
        {"levelUnlockRequirement", &ExtraData::levelUnlockRequirement},
    });
}

void Product::Descriptions::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"description_1", &Descriptions::description1},
        {"description_2", &Descriptions::description2},
        {"description_3", &Descriptions::description3},
        {"description_4", &Descriptions::description4},
        {"banner_text_1", &Descriptions::bannerText1},
        {"banner_text_2", &Descriptions::bannerText2},
        {"rosette_text_1", &Descriptions::rosetteText1},
        {"rosette_text_2", &Descriptions::rosetteText2},
    });
}

void Product::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"client_id", &Product::clientID},
        {"requires_store_receipt", &Product::requiresStoreReceipt},
        {"consumable", &Product::consumable},
        {"active", &Product::active},
        {"code", &Product::code},
        {"name", &Product::name},
        {"image_url", &Product::imageUrl},
        {"currencyCode", &Product::currencyCode},
        {"priceCountry", &Product::priceCountry},
        {"description", &Product::description},
        {"description_2", &Product::description2},
        {"description_3", &Product::description3},
        {"localizedPrice", &Product::localizedPrice, KeyUse::Local},
        {"price", &Product::price, KeyUse::Local},
        {"category_id", &Product::category},
        {"sub_category", &Product::subcategory},
        {"product_type", &Product::productType},
        {"order", &Product::order},
        {"costs", &Product::costs},
        {"side_effects", &Product::sideEffects},
        {"extra_data", &Product::extraData},
        {"descriptions", &Product::descriptions},
        {"show_in_shop", &Product::showInShop},
    });
}

void ProductCategory::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"name", &ProductCategory::name},
        {"code", &ProductCategory::code},
    });
}

int32_t ProductExtensions::GetCost(const Product& product) {
    return product.costs.empty() ? -1 : product.costs.front().value;
}

std::string ProductExtensions::GetCostCurrency(const Product& product) {
    return product.costs.empty() ? "" : product.costs.front().relatedCode;
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& product) {
    std::vector<std::string> codes;
    codes.reserve(product.sideEffects.size());
    for (const Product::SideEffect& effect : product.sideEffects) codes.push_back(effect.relatedCode);
    return codes;
}

} // namespace VXServer
