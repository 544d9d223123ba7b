#include "backend/documents/purchase_rule.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

void PurchaseRule::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"product_code", &PurchaseRule::productCode},
        {"multiplier", &PurchaseRule::multiplier},
        {"quantity", &PurchaseRule::quantity},
    });
}

} // namespace VXServer
