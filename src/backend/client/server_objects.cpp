/*
 * Ties the type names in the back end's data to the document classes that hold them.
 * `Server::Initialise` calls this after the delegate has registered its own types and before the
 * cache is loaded.
 */
#include "backend/client/server_objects.h"

#include "backend/documents/bank.h"
#include "backend/documents/cross_promotion_ad.h"
#include "backend/documents/gdpr_consent_record.h"
#include "backend/documents/inventory.h"
#include "backend/documents/player.h"
#include "backend/documents/product.h"
#include "backend/documents/product_special_offer.h"
#include "backend/documents/purchase.h"
#include "backend/objects/server_object_factory.h"

namespace VXServer {

void RegisterServerObjects() {
    using Factory = ServerObjectFactory;
    Factory::RegisterType<Player>("player");
    // The one type registered through a function, because its class is not included here.
    RegisterGameSettings("game");
    Factory::RegisterType<Product>("product");
    Factory::RegisterType<Purchase>("purchase");
    // `OBJECT_TYPES_TO_KEEP_IN_CACHE` in server.cpp lists this name and "base_inventory" as well.
    // A change to either must be made in both places, or an update's clean-up no longer recognises
    // the balances.
    Factory::RegisterType<Bank>("bank");
    Factory::RegisterType<Currency>("currency");
    Factory::RegisterType<SubscriptionRecord>("player_subscription_record");
    Factory::RegisterType<ProductCategory>("product_category");
    Factory::RegisterType<InventoryItem>("inventory_item");
    // A type name need not match its class: "base_inventory" makes an `Inventory`.
    Factory::RegisterType<Inventory>("base_inventory");
    Factory::RegisterType<InventoryGroup>("inventory_group");
    Factory::RegisterType<InventoryCategory>("inventory_item_category");
    Factory::RegisterType<PurchaseRule>("purchase_rule");
    Factory::RegisterType<ItemRarity>("item_rarity");
    Factory::RegisterType<MutationHistoryData>("mutation_history_data");
    Factory::RegisterType<ProductSpecialOffer>("product_special_offer");
    Factory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    Factory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    Factory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

} // namespace VXServer
