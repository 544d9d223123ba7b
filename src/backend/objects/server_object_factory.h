#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "backend/objects/server_object_document.h"

namespace VXServer {

/// Knows the document class behind each "object_type".
class ServerObjectFactory {
public:
    /// The first registration of a name wins, which lets the game put its own class in a service's place.
    template <class T>
    static void RegisterType(std::string_view objectType) {
        Register(objectType, typeid(T),
                 []() -> std::shared_ptr<ServerObjectDocument> { return std::make_shared<T>(); });
    }

    /// A new, empty document; null for an unknown name.
    static std::shared_ptr<ServerObjectDocument> CreateInstance(std::string_view objectType);
    /// The first name under which exactly this class is registered.
    static std::optional<std::string> GetObjectType(std::type_index type);

    using Creator = std::shared_ptr<ServerObjectDocument> (*)();

private:
    static void Register(std::string_view objectType, std::type_index type, Creator create);
};

} // namespace VXServer
