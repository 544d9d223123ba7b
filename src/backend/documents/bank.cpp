/*
 * Maps the fields of the currency documents to their keys in the back end's data. Each class adds
 * the base document's mappings first and then its own; without that call the shared fields would
 * stay unmapped.
 */
#include "backend/documents/bank.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void Bank::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({{"balances", &Bank::balances}});
}

void Currency::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // The quoted keys belong to the data format, so renaming a field must leave them alone.
    mappings.Add({
        {"purchase_rules", &Currency::purchaseRules},
        {"name", &Currency::name},
        {"plural", &Currency::plural},
        {"code", &Currency::code},
        {"gifted_at_registration", &Currency::giftedAtRegistration},
        {"image_url", &Currency::imageUrl},
    });
}

void MutationHistoryData::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({{"current_mutation_index", &MutationHistoryData::currentMutationIndex}});
}

} // namespace VXServer
