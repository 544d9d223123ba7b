/*
 * Keeps one list of name, class and creator, and searches it both ways: from a name to a new
 * document, and from a class to its name.
 */
#include "backend/objects/server_object_factory.h"

#include <algorithm>

#include "engine/scene/per_run.h"

namespace VXServer {
namespace {

struct Registration {
    std::string m_objectType;
    std::type_index m_type;
    ServerObjectFactory::Creator m_create;
};

engine::PerRun<std::vector<Registration>> s_registrations;

// `member` picks the column to compare, so one search serves names and classes. The result points
// into the vector, so it must not be kept across a `Register`.
template <class Key, class Member>
const Registration* Find(const Key& key, Member member) {
    const auto found = std::ranges::find(*s_registrations, key, member);
    return found == s_registrations->end() ? nullptr : &*found;
}

} // namespace

void ServerObjectFactory::Register(std::string_view objectType, std::type_index type, Creator create) {
    // A repeated name is dropped silently, so a class meant to take another's place must be
    // registered before it.
    if (objectType.empty() || Find(objectType, &Registration::m_objectType)) return;
    s_registrations->push_back({std::string(objectType), type, create});
}

std::shared_ptr<ServerObjectDocument> ServerObjectFactory::CreateInstance(std::string_view objectType) {
    const Registration* registration = Find(objectType, &Registration::m_objectType);
    return registration ? registration->m_create() : nullptr;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type) {
    // Compares exact types: a class derived from a registered one is not found.
    const Registration* registration = Find(type, &Registration::m_type);
    return registration ? std::optional(registration->m_objectType) : std::nullopt;
}

} // namespace VXServer
