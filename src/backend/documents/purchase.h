#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct Purchase : ServerObjectDocument {
    std::string productCode;
    bool isRestore = false;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

struct SubscriptionRecord : ServerObjectDocument {
    struct Subscription : ServerObjectBase {
        std::string productCode;
        std::string originalTransactionID;
        bool sandBox = false;
        std::vector<std::vector<int64_t>> dateRanges;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    std::string playerID;
    std::vector<Subscription> subscriptions;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
