/*
 * Serves the shop's catalogue and keeps each player's balances. Catalogue answers come straight
 * from the store by type, while the bank, the inventory and the mutation history are player
 * documents made on first use, even by a GET. Uploaded mutations change the balances, and the
 * history's index decides which of them still count.
 */
#include <algorithm>

#include "backend/endpoints/endpoints.h"

namespace devserver {
namespace {

constexpr auto BANK = "bank";
constexpr auto INVENTORY = "base_inventory";
constexpr auto HISTORY = "mutation_history_data";

/// The player's document of that type; made from `fields` on first use.
Json OwnDocument(const Context& context, const std::string& type, Json fields) {
    Json document = context.m_store.PlayerDocument(context.m_playerId, type);
    if (!document.is_null()) return document;
    // The fields are used just when nothing is stored yet; an existing document is returned as it
    // is.
    fields["object_id"] = type + "_" + context.m_playerId;
    fields["object_type"] = type;
    return context.m_store.PutPlayerDocument(context.m_playerId, fields);
}

// Gives 0 for a missing key, a non-object or a value that is not an integer, such as 1.5. Clamping
// to 32 bits turns 5000000000 into 2147483647 and keeps the sum of two results well within 64
// bits.
int64_t NumberAt(const Json& object, const std::string& key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_number_integer() ? std::clamp<int64_t>(value.get<int64_t>(), INT32_MIN, INT32_MAX) : 0;
}

// The gifts are collected on each call but take effect just once, when the bank is first made. A
// gift changed later does not reach existing banks.
Json BankOf(const Context& context) {
    Json gifts = Json::object();
    for (const Json& currency : context.m_store.OfType({"currency"})) {
        gifts[TextAt(currency, "code")] = NumberAt(currency, "gifted_at_registration");
    }
    return OwnDocument(context, BANK, {{"balances", gifts}});
}

Json InventoryOf(const Context& context) {
    return OwnDocument(context, INVENTORY, {{"player_id", context.m_playerId}, {"balances", Json::object()}});
}

Reply AnswerWithOne(const Json& hit, const std::vector<Json>& helpers = {}) {
    return Answer(Resources(std::vector<Json>(1, hit), helpers));
}

} // namespace

Reply GetProducts(Context& context) {
    const Store& store = context.m_store;
    return Answer(Resources(store.OfType({"product"}), store.OfType({"product_category", "product_special_offer"})));
}

Reply GetCurrencies(Context& context) {
    return Answer(Resources(context.m_store.OfType({"currency"})));
}

Reply GetInventoryItems(Context& context) {
    const Store& store = context.m_store;
    return Answer(Resources(store.OfType({"inventory_item"}),
                            store.OfType({"inventory_group", "inventory_item_category", "item_rarity"})));
}

Reply GetBank(Context& context) {
    return AnswerWithOne(BankOf(context));
}

Reply GetInventory(Context& context) {
    return AnswerWithOne(InventoryOf(context));
}

// Uploads overlap, so each index is applied the first time that it is seen and never again.
Reply ApplyMutations(Context& context) {
    const Json queue = context.m_arguments.value("queue", Json());
    if (!queue.is_array()) return Refuse(400, "\"queue\" must be a list");
    // These are local copies, changed in the loop and stored together after it. A malformed queue
    // returns before any of them is made.
    Json bank = BankOf(context);
    Json inventory = InventoryOf(context);
    Json history = OwnDocument(context, HISTORY, {{"current_mutation_index", 0}});

    for (const Json& mutation : queue) {
        const int64_t index = NumberAt(mutation, "mutation_index");
        // The index has to exceed the highest applied so far: with 4 held, a queue of 3, 4, 5
        // applies just 5. A missing index reads as 0 and is passed over, as the history starts at
        // 0.
        if (index <= NumberAt(history, "current_mutation_index")) continue;
        const Json parameters = mutation.value("parameters", Json::object());
        const bool isBank = TextAt(mutation, "object_type") == BANK;
        const std::string code = TextAt(parameters, isBank ? "currency_code" : "item_code");
        // Any object type other than the bank's counts as the inventory.
        Json& balances = (isBank ? bank : inventory)["balances"];
        // A code without a balance starts from 0, and a negative amount may take the balance below
        // 0.
        const int64_t balance = NumberAt(balances, code) + NumberAt(parameters, "amount");
        balances[code] = std::clamp<int64_t>(balance, INT32_MIN, INT32_MAX);
        history["current_mutation_index"] = index;
    }
    const auto put = [&](const Json& document) {
        return context.m_store.PutPlayerDocument(context.m_playerId, document);
    };
    // The history is the hit, which tells the client the last index applied; the balances come
    // along as helpers.
    return AnswerWithOne(put(history), {put(bank), put(inventory)});
}

} // namespace devserver
