#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct Product : ServerObjectDocument {
    /// A price in soft currency.
    struct Cost : ServerObjectBase {
        int32_t value = 0;
        std::string relatedObjectType;
        /// The currency.
        std::string relatedCode;
        std::string id;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    /// Something that the product grants.
    struct SideEffect : ServerObjectBase {
        int32_t quantity = 0;
        std::string relatedObjectType;
        /// The item or currency.
        std::string relatedCode;
        std::string relatedObjectID;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    struct ExtraData : ServerObjectBase {
        std::string costUrl;
        bool costSocialShare = false;
        bool costSocialInvite = false;
        bool costSocialLike = false;
        bool costSocialFollow = false;
        int32_t costChallengeCount = 0;
        int32_t costPointCount = 0;
        int32_t costStarCount = 0;
        int32_t rewardVideoRequirement = 0;
        int32_t levelUnlockRequirement = 0;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    struct Descriptions : ServerObjectBase {
        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    std::string clientID;
    /// Bought through the platform's purchase service rather than for soft currency.
    bool requiresStoreReceipt = false;
    bool consumable = false;
    bool active = false;
    /// Also the platform's id of the product.
    std::string code;
    std::string name;
    std::string imageUrl;
    std::string currencyCode;
    std::string priceCountry;
    std::string description;
    std::string description2;
    std::string description3;
    /// The platform's price as text and as a number; the store sets both.
    std::string localizedPrice;
    double price = 0;
    /// The object id of a `ProductCategory`.
    std::string category;
    std::string subcategory;
    /// "subscription" marks one.
    std::string productType;
    int32_t order = 0;
    std::vector<Cost> costs;
    std::vector<SideEffect> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    bool showInShop = false;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct ProductCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct ProductExtensions {
    /// The first cost's amount, or -1.
    static int32_t GetCost(const Product& product);
    /// The first cost's currency, or "".
    static std::string GetCostCurrency(const Product& product);
    /// The code of everything that the product grants.
    static std::vector<std::string> GetInventoryItemCodes(const Product& product);
};

} // namespace VXServer
