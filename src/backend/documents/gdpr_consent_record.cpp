/*
 * Maps a player's consent record and the list of single consents inside it.
 */
#include "backend/documents/gdpr_consent_record.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {

// An element is no document of its own, so there are no document mappings to add first. Its fields
// are marked for upload.
void GDPRConsentRecord::Element::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"consent_id", &Element::consentID, KeyUse::Uploadable},
        {"status", &Element::status, KeyUse::Uploadable},
        {"device_time", &Element::deviceTime, KeyUse::Uploadable},
    });
}

void GDPRConsentRecord::AddMappings(ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({{"consents", &GDPRConsentRecord::consents}});
}

} // namespace VXServer
