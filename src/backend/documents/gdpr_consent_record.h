#pragma once

#include "backend/objects/server_object_document.h"

namespace VXServer {

struct GDPRConsentRecord : ServerObjectDocument {
    struct Element : ServerObjectBase {
        std::string consentID;
        /// "consented" or "refused"; the back end may also answer "admin_revoked".
        std::string status;
        /// In ms since the Unix epoch.
        int64_t deviceTime = 0;

        void AddMappings(ServerObjectMappings& mappings) const override;
    };

    std::vector<Element> consents;

    void AddMappings(ServerObjectMappings& mappings) const override;
};

} // namespace VXServer
