/*
 * Holds the documents for a player's currency balances, for the currencies themselves and for the
 * ledger's position. Their fields are filled through the mappings that each class adds to those of
 * `ServerObjectDocument`.
 */
#pragma once

#include <map>

#include "backend/documents/purchase_rule.h"
#include "backend/objects/server_object_document.h"

namespace VXServer {

struct Bank : ServerObjectDocument {
    /// By currency code.
    std::map<std::string, int32_t> balances;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct Currency : ServerObjectDocument {
    std::vector<PurchaseRule> purchaseRules;
    std::string name;
    std::string plural;
    // The code by which `Bank::balances` lists this currency.
    std::string code;
    int32_t giftedAtRegistration = 0;
    std::string imageUrl;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

/// Where the back end's ledger stands.
struct MutationHistoryData : ServerObjectDocument {
    int32_t currentMutationIndex = 0;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
