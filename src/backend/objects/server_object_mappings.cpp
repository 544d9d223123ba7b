/*
 * Builds one key table for each class on first use, which `AddMappings` fills through `Add`.
 * Lookups are linear searches in the order of registration.
 */
#include "backend/objects/server_object_mappings.h"

#include <algorithm>
#include <typeindex>

namespace VXServer {

const ServerObjectMappings& ServerObjectMappings::Of(const ServerObjectBase& object) {
    // A class's keys never change, so this outlives a run.
    static std::map<std::type_index, ServerObjectMappings> s_classes;
    // The argument-free `try_emplace` makes an empty table just once for a class. Map nodes do not
    // move, so references returned earlier stay valid as other classes are added.
    const auto [entry, isNew] = s_classes.try_emplace(typeid(object));
    if (isNew) object.AddMappings(entry->second);
    return entry->second;
}

void ServerObjectMappings::Add(std::initializer_list<MapObject> mappings) {
    for (const MapObject& mapping : mappings) {
        // Checks the keys added so far, this list's included, so a class that adds its own keys
        // before its base's overrides the base's fields.
        if (!GetValue(mapping.m_key)) m_mappings.push_back(mapping);
    }
}

const MapObject* ServerObjectMappings::GetValue(std::string_view key) const {
    const auto found = std::ranges::find(m_mappings, key, &MapObject::m_key);
    return found == m_mappings.end() ? nullptr : &*found;
}

bool ServerObjectMappings::GetUploadable(std::string_view key) const {
    const MapObject* mapping = GetValue(key);
    // False for an unknown key as well as for a received or local one.
    return mapping && mapping->m_use == KeyUse::Uploadable;
}

std::vector<std::string_view> ServerObjectMappings::GetKeys() const {
    std::vector<std::string_view> keys;
    for (const MapObject& mapping : m_mappings) {
        if (mapping.m_use != KeyUse::Local) keys.push_back(mapping.m_key);
    }
    return keys;
}

} // namespace VXServer
