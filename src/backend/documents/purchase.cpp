#include "backend/documents/purchase.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void Purchase::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"product_code", &Purchase::productCode},
        {"is_restore", &Purchase::isRestore},
    });
}

void SubscriptionRecord::Subscription::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"product_code", &Subscription::productCode},
        {"original_transaction_id", &Subscription::originalTransactionID},
        {"sandBox", &Subscription::sandBox},
        {"dateRanges", &Subscription::dateRanges},
    });
}

void SubscriptionRecord::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"player_id", &SubscriptionRecord::playerID},
        {"subscriptions", &SubscriptionRecord::subscriptions},
    });
}

} // namespace VXServer
