/*
 * Acts as a store with a purchase sheet, local prices and a saved record of what was charged. A
 * confirmed purchase is first charged, which writes a transaction to disk, and then delivered to
 * the listener. A charge stays saved until a consumable is accepted, so one that was not delivered
 * is offered again after the next Initialize or on a restore. Initialize must come first, since it
 * sets the listener that the other steps call.
 */
#include "stand_ins/shop.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/behaviour/routine_runner.h"
#include "core/json/json_serializer.h"
#include "engine/scene/template.h"
#include "platform/platform.h"
#include "platform/sdks/sdks.h"

namespace stand_ins {
namespace {

using platform::StoreProduct;

// Key prefix of a charge; the product ID follows it, and the value is the transaction ID.
constexpr std::string_view OWNED = "owned/";
constexpr auto TRANSACTION_COUNT = "transactions";

/// In cents, pence or centavos alike.
constexpr std::pair<std::string_view, int> PRICES[] = {
    {"no_ads", 299}, {"no_ads_offer", 149}, {"vip_weekly", 199}, {"vip_monthly", 499}};
constexpr int OTHER_PRICE = 99;

struct Currency {
    // Two-letter codes in one string, parted by spaces and searched as text.
    std::string_view m_regions;
    const char* m_isoCode;
    const char* m_before;
    char m_decimalMark;
    const char* m_after;
};
/// The first is for every other region.
constexpr Currency CURRENCIES[] = {{"US", "USD", "$", '.', ""},
                                   {"GB", "GBP", "£", '.', ""},
                                   {"BR", "BRL", "R$ ", ',', ""},
                                   {"AT BE DE ES FI FR IE IT NL PT", "EUR", "", ',', " €"}};

void SetPrice(StoreProduct& product) {
    const std::string& region = platform::Get().m_device.m_region;
    const Currency* currency = CURRENCIES;
    for (const Currency& known : CURRENCIES) {
        // The length check matters because an empty region would be found in every string. An
        // unknown region keeps the first currency.
        if (region.size() == 2 && known.m_regions.find(region) != std::string_view::npos) currency = &known;
    }
    int cents = OTHER_PRICE;
    for (const auto& [id, price] : PRICES) cents = id == product.m_id ? price : cents;
    product.m_availableToPurchase = true;
    product.m_isoCurrencyCode = currency->m_isoCode;
    product.m_localisedPrice = cents / 100.0;
    // The cents are padded to two digits: 299 in BR gives R$ 2,99, and 149 in ES gives 1,49 €.
    product.m_localisedPriceText = fmt::format("{}{}{}{:02}{}", currency->m_before, cents / 100,
                                               currency->m_decimalMark, cents % 100, currency->m_after);
}

// The receipt is JSON within JSON: Payload is encoded text, and its json entry is encoded text
// again, so a reader decodes three times to reach the order.
std::string Receipt(const StoreProduct& purchase) {
    const auto text = [](const json::Table& table) { return VXCore::JsonSerializer::JsonEncode(table).value_or(""); };
    const std::string order = text({{"orderId", purchase.m_transactionId}, {"productId", purchase.m_id}});
    return text({{"Store", "StandIn"},
                 {"TransactionID", purchase.m_transactionId},
                 {"Payload", text({{"json", order}, {"signature", "stand-in"}})}});
}

// Both parameters are taken by value, so they live in the coroutine and survive the wait.
engine::Routine After(float seconds, engine::Action action) {
    co_await engine::RealSeconds(seconds);
    action();
}

void Record(std::string call, std::vector<std::string> args = {}) {
    platform::Get().m_calls.Record("purchases", std::move(call), std::move(args));
}

} // namespace

Shop::Shop() : m_owned(platform::Get().m_directory.Files() / "stand_in_shop.json") {}

Shop& Shop::Get() {
    return dynamic_cast<Shop&>(*platform::GetSdks().m_purchases);
}

void Shop::Later(float seconds, engine::Action action) {
    // Without a runner the action is dropped.
    if (auto* runner = VXCore::RoutineRunner::Instance()) runner->Run(After(seconds, std::move(action)));
}

void Shop::Initialize(Listener& listener, std::vector<StoreProduct> products) {
    Record("initialise");
    // Only the address is kept, so the listener must outlive the shop's use of it.
    m_listener = &listener;
    Later(0, [this, products = std::move(products)] {
        if (m_fails) return m_listener->OnInitializeFailed();
        m_products = products;
        std::ranges::for_each(m_products, SetPrice);
        m_listener->OnInitialized();
        // Comes after OnInitialized, so the listener has heard that the shop is ready before
        // purchases arrive.
        if (!m_restoresOnRequest) DeliverOwned();
    });
}

// An ID that was not listed is described as a non-consumable. The price is set on each call, so it
// follows the device's current region.
StoreProduct Shop::Describe(const std::string& productId) const {
    const auto found = std::ranges::find(m_products, productId, &StoreProduct::m_id);
    StoreProduct product =
        found != m_products.end() ? *found : StoreProduct{productId, StoreProduct::Type::NON_CONSUMABLE};
    SetPrice(product);
    return product;
}

void Shop::InitiatePurchase(const std::string& productId) {
    Record("purchase", {productId});
    auto& sheet = *engine::InstantiatePath(SHEET_TEMPLATE)->Get<PurchaseSheet>();
    sheet.m_price->m_text = Describe(productId).m_localisedPriceText;
    sheet.m_answered = [this, productId](bool confirmed) {
        // The order of the tests matters: Charge runs only after a confirmation and when no
        // failure is set, so cancelling writes nothing.
        if (!confirmed || m_fails || !Charge(productId)) return Later(0, [this] { m_listener->OnPurchaseFailed(); });
        // The charge is already on disk, so it is not lost if the program ends during the delay.
        Later(m_deliveryDelay, [this, productId] { Deliver(productId); });
    };
}

bool Shop::Charge(const std::string& productId) {
    const std::string key = fmt::format("{}{}", OWNED, productId);
    // A product that is already owned keeps its transaction ID and is not charged again.
    if (m_owned.HasKey(key)) return true;
    const std::optional<int> count = m_owned.Find<int>(TRANSACTION_COUNT);
    // The cap before adding keeps the sum within an int: no count gives 1, 4 gives 5, and
    // INT32_MAX stays INT32_MAX.
    const int number = std::min(count.value_or(0), INT32_MAX - 1) + 1;
    m_owned.SetInt(TRANSACTION_COUNT, number);
    // The counter tells apart two charges made in the same millisecond.
    m_owned.SetString(key, fmt::format("{}.{}", platform::Get().m_clock.EpochMillis(), number));
    if (m_owned.Flush()) return true;
    // A charge that is not on disk is no charge: a restore or a later flush must not find it.
    m_owned.DeleteKey(key);
    // Puts back the earlier state exactly, with a count that did not exist removed rather than set
    // to 0.
    if (count) {
        m_owned.SetInt(TRANSACTION_COUNT, *count);
    } else {
        m_owned.DeleteKey(TRANSACTION_COUNT);
    }
    return false;
}

void Shop::Deliver(const std::string& productId) {
    const std::string key = fmt::format("{}{}", OWNED, productId);
    StoreProduct purchase = Describe(productId);
    purchase.m_transactionId = m_owned.GetString(key);
    purchase.m_receipt = Receipt(purchase);
    // An empty ID means there is no open charge. If the listener declines, the key stays and the
    // purchase can be delivered again.
    if (purchase.m_transactionId.empty() || !m_listener->ProcessPurchase(purchase)) return;
    Record("confirm", {productId});
    // Frees a consumable to be bought anew; other types keep their key so that they can be
    // restored.
    if (purchase.m_type == StoreProduct::Type::CONSUMABLE) m_owned.DeleteKey(key);
    m_owned.Flush();
}

void Shop::DeliverOwned() {
    // Cuts off the prefix, so owned/no_ads becomes no_ads.
    for (const std::string& key : m_owned.KeysStartingWith(OWNED)) Deliver(key.substr(OWNED.size()));
}

void Shop::RestoreTransactions(std::function<void(bool)> done) {
    // With the flag off, Initialize delivers the owned products itself, and this call neither
    // records anything nor calls done.
    if (!m_restoresOnRequest) return;
    Record("restore");
    Later(0, [this, done = std::move(done)] {
        if (!m_fails) DeliverOwned();
        // Called after the deliveries, so the listener has been offered every owned product by
        // then.
        done(!m_fails);
    });
}

void PurchaseSheet::Answer(bool confirmed) {
    engine::CallOnce(m_answered, confirmed);
    Owner().Destroy();
}

} // namespace stand_ins
