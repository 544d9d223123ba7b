/*
 * Gives documents their shared keys, the stamp of a temporary object, and the rule by which a
 * fresh copy replaces a held one. The partial read walks the same key table as the mappings
 * declare, so an unpopulated document can already be identified and compared by date.
 */
#include "backend/objects/server_object_document.h"

#include "backend/objects/server_object_factory.h"
#include "backend/objects/server_object_mappings.h"

namespace VXServer {

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const {
    const auto* held = dynamic_cast<const ServerObjectDocument*>(other);
    // A held object that is no document counts as absent. With a held `updatedOn` of 100, a fresh
    // 101 replaces it and a fresh 100 does not.
    return !held || (!held->DisableOverwriteCache() && held->updatedOn < updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    isTempObject = true;
    objectID = generatedID;
    // `typeid(*this)` names the most derived class; one without a registration gets an empty type.
    objectType = ServerObjectFactory::GetObjectType(typeid(*this)).value_or("");
}

void ServerObjectDocument::AddMappings(ServerObjectMappings& mappings) const {
    mappings.Add({
        {"object_id", &ServerObjectDocument::objectID},
        {"object_type", &ServerObjectDocument::objectType},
        {"deleted_on", &ServerObjectDocument::deletedOn},
        {"created_on", &ServerObjectDocument::createdOn},
        {"updated_on", &ServerObjectDocument::updatedOn},
        {"isTempObject", &ServerObjectDocument::isTempObject, KeyUse::Local},
    });
}

void ServerObjectDocument::ParseResponePartial(const json::Table& table, bool /*initEmptyArrays*/) {
    // The temporary only selects this base class's table, which is static and outlives it. Keys
    // that a derived class adds wait for `Populate`.
    for (const MapObject& mapping : ServerObjectMappings::Of(ServerObjectDocument())) {
        if (mapping.m_use != KeyUse::Local) mapping.Read(table.At(mapping.m_key), *this, fields::Reading::Answer);
    }
}

} // namespace VXServer
