#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

/// Only ever nested, so it reads none of a document's keys.
struct PurchaseRule : ServerObjectDocument {
    std::string productCode;
    int32_t multiplier = 0;
    int32_t quantity = 0;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
