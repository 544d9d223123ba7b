/*
 * Fetches the catalogue from the back end, has the app store price it, and carries purchases
 * through to the grant of their items. Products that need a store receipt go to the app store and
 * come back through OnAppStorePurchasedComplete; the others are paid in soft currency and finish
 * at once. One purchase runs at a time, marked by `m_purchaseInProgress`, and its end hands the
 * result to the one stored callback. Completed store purchases are kept in a saved list, from
 * which ownership is rebuilt whenever a catalogue arrives.
 */
#include "services/store/product_manager.h"

#include <algorithm>

#include "backend/player/server_events.h"
#include "core/events/market_events.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "services/analytics/analytics_handler.h"
#include "services/store/inventory_item_manager.h"
#include "services/store/special_offer_manager.h"
#include "services/store/stored_json.h"

namespace VXMarket {
namespace {

using VXCore::Keystone;
using VXServer::Product;

// While this is set, each arrival of store products starts a restore; the first completed purchase
// clears it.
constexpr auto RESTORE_REQUIRED = VXCore::BucketProducts::UPGRADE_RESTORE_REQUIRED;
/// What a store reports for a product that has no real price yet.
constexpr double PLACEHOLDER_PRICE = 0.01;

// "productDefID" and "transactionID" are read back from the saved list to grant the items and to
// spot repeats, so their spelling must match the readers.
json::Table ProductData(const StoreProduct& purchase, bool restore) {
    return {{"productDefID", purchase.m_id},
            {"receipt", purchase.m_receipt},
            {"restore", restore},
            {"localisedPrice", fmt::to_string(purchase.m_localisedPrice)},
            {"currencyCode", purchase.m_isoCurrencyCode},
            {"subscription", purchase.m_type == StoreProduct::Type::SUBSCRIPTION},
            {"transactionID", purchase.m_transactionId}};
}

} // namespace

void ProductManager::Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager) {
    m_inventoryItemManager = &inventoryItemManager;
    m_specialOfferManager = &specialOfferManager;
    // Loaded before the catalogue is requested, because the answer grants from this list and may
    // arrive inside the request.
    m_productsToRestore = LoadStoredJson(RESTORE_PREFS_KEY, "products").At("products").ListOrEmpty();
    m_appStore.Initialise(*this);
    GetServerProducts(0);
    VXServer::ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { GetServerProducts(0); });
}

ProductPtr ProductManager::GetProductWithClientID(const std::string& clientID) const {
    return FindBy(m_peltaProducts, &Product::clientID, clientID);
}

ProductPtr ProductManager::GetProductWithCode(const std::string& code) const {
    return FindBy(m_peltaProducts, &Product::code, code);
}

ProductPtr ProductManager::GetStoreVerifiedProduct(const std::string& productCode) const {
    return FindBy(m_storeVerifiedProducts, &Product::code, productCode);
}

ProductManager::Products ProductManager::GetAllShopProducts(bool includeInactive) const {
    return Where(m_peltaProducts, [&](const Product& p) { return p.showInShop && (p.active || includeInactive); });
}

ProductManager::Products ProductManager::GetAllShopProducts(const std::string& category, bool includeInactive) const {
    return Where(GetAllShopProducts(includeInactive), [&](const Product& product) {
        // A product holds its category's object id while the caller passes a code, so the category
        // list translates. A product whose category is not listed is left out.
        const auto own = FindBy(m_productCategories, &VXServer::ProductCategory::objectID, product.category);
        return own && own->code == category;
    });
}

void ProductManager::GetProductsSuccess(VXServer::ResponseObjectHandler& answer) {
    m_productCategories = answer.GetHelperObjects<VXServer::ProductCategory>();
    m_specialOfferManager->SetSpecialOffers(answer.GetHelperObjects<VXServer::ProductSpecialOffer>());
    m_peltaProducts = answer.GetHits<Product>();
    // The loop below dereferences every entry.
    std::erase(m_peltaProducts, nullptr);

    AppStore::IDs lasting, consumable, subscriptions;
    for (const ProductPtr& product : m_peltaProducts) {
        // Soft-currency products are unknown to the app store and keep the back end's price.
        if (!product->requiresStoreReceipt) continue;
        // The subscription type wins over the consumable flag.
        auto& ids = product->productType == "subscription" ? subscriptions : product->consumable ? consumable : lasting;
        ids.push_back(product->code);
        // Compared as floats, so that a 0.01 that has been through a float on its way still
        // matches.
        const bool unpriced = static_cast<float>(product->price) == static_cast<float>(PLACEHOLDER_PRICE);
        if (product->localizedPrice.empty() || unpriced) product->localizedPrice = "-";
    }
    // Before the store's products, whose arrival tells the rest of the game to look at what is owned.
    for (const json::Value& saved : m_productsToRestore) {
        m_inventoryItemManager->AddProductSideEffectsToPlayerInventory(
            GetProductWithCode(saved.At("productDefID").TextOrEmpty()));
    }
    m_appStore.FetchProducts(lasting, consumable, subscriptions);
}

void ProductManager::OnFetchedAppStoreProducts(const std::vector<StoreProduct>& storeProducts) {
    if (Vexlin::GetBool(RESTORE_REQUIRED, false)) RestorePurchases({});
    // Rebuilt from each answer, so a product that the store no longer offers cannot be ordered
    // through BuyProduct.
    m_storeVerifiedProducts.clear();
    for (const StoreProduct& offered : storeProducts) {
        const ProductPtr product = GetProductWithCode(offered.m_id);
        if (!product || !offered.m_availableToPurchase) continue;
        product->localizedPrice = offered.m_localisedPriceText;
        product->currencyCode = offered.m_isoCurrencyCode;
        product->price = offered.m_localisedPrice;
        m_storeVerifiedProducts.push_back(product);
        // Moves the product to the end, so the offered ones finish in the store's order: A, B, C
        // with only B offered becomes A, C, B. `product` is a pointer of its own and keeps the
        // object alive meanwhile.
        std::erase(m_peltaProducts, product);
        m_peltaProducts.push_back(product);
    }
    MarketEvents::SendProductsFetchedEvent();
}

void ProductManager::BuyProduct(const ProductPtr& product, PurchaseCallback finishedCallback) {
    if (!product) return;
    m_finishedCallback = std::move(finishedCallback);
    if (m_purchaseInProgress) return;
    if (!product->requiresStoreReceipt) return BuyWithSoftCurrency(product);
    // The app store is not asked for a product that it has not confirmed; the callback is dropped
    // uncalled.
    if (!GetStoreVerifiedProduct(product->code)) {
        m_finishedCallback = nullptr;
        return;
    }
    // Marked before the order goes out, because the completion compares its id with this product.
    m_purchaseInProgress = product;
    m_appStore.BuyProductID(product->code);
}

void ProductManager::BuyWithSoftCurrency(const ProductPtr& product) {
    const VXCore::MarketAccess& market = Keystone::Instance().Market();
    // The refusal comes before the purchase is marked, so the callback gets a null product with
    // it.
    if (!market.CanAffordProduct(product)) return FinishedPurchaseRoutine(PurchaseResult::CANNOT_AFFORD);
    m_purchaseInProgress = product;
    // Grants go into the ledger before the charge. A charge is a spend and closes the batch, so
    // grants still waiting there go up with it.
    m_inventoryItemManager->PurchaseInventoryItemsFromProduct(*product);
    const Product::Cost& cost = product->costs.front();
    // A cost of 50 is booked as -50. The inner limit is there because the lowest int has no
    // positive counterpart, and negating it would overflow.
    market.DoCurrencyTransaction(cost.relatedCode, -std::max(cost.value, -INT32_MAX), product->name);
    FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
}

void ProductManager::RestorePurchases(PurchaseCallback finishedCallback) {
    if (m_purchaseInProgress) return;
    m_finishedCallback = std::move(finishedCallback);
    m_appStore.RestorePurchases();
}

bool ProductManager::IsSaved(const StoreProduct& purchase) const {
    return std::ranges::any_of(m_productsToRestore, [&](const json::Value& saved) {
        // Both ids must match, so a transaction that covers two products keeps a record for each.
        return saved.At("transactionID").TextOrEmpty() == purchase.m_transactionId &&
               saved.At("productDefID").TextOrEmpty() == purchase.m_id;
    });
}

// Can run more than once for the same purchase: a repeat adds no record and sends no analytics,
// but the list is saved again and the result tells whether that worked.
bool ProductManager::OnAppStorePurchasedComplete(const StoreProduct& storeProduct) {
    if (Vexlin::GetBool(RESTORE_REQUIRED, false)) Vexlin::SetBool(RESTORE_REQUIRED, false);
    // Worked out before FinishedPurchaseRoutine clears the mark. A purchase that was not asked for
    // is saved as a restore.
    const bool wasAskedFor = m_purchaseInProgress && m_purchaseInProgress->code == storeProduct.m_id;

    // Saved even when the catalogue lacks it: it has been paid for, and a later catalogue will grant it.
    const bool isNew = !IsSaved(storeProduct);
    if (isNew) m_productsToRestore.emplace_back(ProductData(storeProduct, !wasAskedFor));
    const bool onDisk = SaveStoredJson(RESTORE_PREFS_KEY, {{"products", m_productsToRestore}});
    m_inventoryItemManager->AddProductSideEffectsToPlayerInventory(GetProductWithCode(storeProduct.m_id));

    // A different product that arrives while a purchase is waiting, such as a restored one, leaves
    // that purchase open. With none waiting, this reports the end of a restore, with a null
    // product.
    if (wasAskedFor || !m_purchaseInProgress) FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
    if (isNew && m_analyticsHandler && Keystone::Instance().Server().GetIsLiveEnvironment()) {
        m_analyticsHandler->SendProductPurchased({storeProduct.m_localisedPrice, storeProduct.m_isoCurrencyCode,
                                                  storeProduct.m_id, storeProduct.m_transactionId,
                                                  storeProduct.m_receipt});
    }
    MarketEvents::SendProductPurchasedEvent();
    return onDisk;
}

void ProductManager::FinishedPurchaseRoutine(PurchaseResult result) {
    // The mark is cleared before the callback runs, so the callback can start another purchase.
    // NONE clears it without calling back.
    const ProductPtr product = std::exchange(m_purchaseInProgress, nullptr);
    if (result != PurchaseResult::NONE) engine::CallOnce(m_finishedCallback, product, result);
}

} // namespace VXMarket
