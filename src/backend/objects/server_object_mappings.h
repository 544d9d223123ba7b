#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "backend/objects/fields.h"

namespace VXServer {

enum class KeyUse {
    Received,
    Uploadable, ///< Also sent back to the back end.
    Local,      ///< Unknown to the back end; only the cache file holds it.
};

/// One JSON key and the field behind it.
class MapObject {
public:
    template <class Class, class T>
    MapObject(std::string_view key, T Class::*field, KeyUse use = KeyUse::Received)
        : m_key(key),
          m_use(use),
          m_field(reinterpret_cast<AnyField>(static_cast<T ServerObjectBase::*>(field))),
          m_read(&ReadAs<T>),
          m_write(&WriteAs<T>),
          m_append(&AppendAs<T>),
          m_readSaved(&ReadSavedAs<T>) {}

    void Read(const json::Value& value, ServerObjectBase& object, fields::Reading reading) const {
        m_read(value, object, m_field, reading);
    }
    json::Value Write(ServerObjectBase& object, fields::Writing writing) const {
        return m_write(object, m_field, writing);
    }
    bool AppendSaved(std::string& out, ServerObjectBase& object) const { return m_append(out, object, m_field); }
    std::optional<bool> ReadSaved(json::binary::Reader& reader, ServerObjectBase& object) const {
        return m_readSaved(reader, object, m_field);
    }

    std::string_view m_key;
    KeyUse m_use;

private:
    /// A member pointer with its type set aside; `ReadAs` and `WriteAs` cast it back.
    using AnyField = char ServerObjectBase::*;

    template <class T>
    static void ReadAs(const json::Value& value, ServerObjectBase& object, AnyField field, fields::Reading reading) {
        fields::Field<T>::Read(value, object.*reinterpret_cast<T ServerObjectBase::*>(field), reading);
    }
    template <class T>
    static json::Value WriteAs(ServerObjectBase& object, AnyField field, fields::Writing writing) {
        return fields::Field<T>::Write(object.*reinterpret_cast<T ServerObjectBase::*>(field), writing);
    }

    template <class T>
    static bool AppendAs(std::string& out, ServerObjectBase& object, AnyField field) {
        return fields::Field<T>::Append(out, object.*reinterpret_cast<T ServerObjectBase::*>(field));
    }

    template <class T>
    static std::optional<bool> ReadSavedAs(json::binary::Reader& reader, ServerObjectBase& object, AnyField field) {
        return fields::Field<T>::ReadSaved(reader, object.*reinterpret_cast<T ServerObjectBase::*>(field));
    }

    AnyField m_field;
    decltype(&ReadAs<bool>) m_read;
    decltype(&WriteAs<bool>) m_write;
    decltype(&AppendAs<bool>) m_append;
    decltype(&ReadSavedAs<bool>) m_readSaved;
};

/// The keys of one class, in the order of their registration.
class ServerObjectMappings {
public:
    /// The map of the object's class, built on first use.
    static const ServerObjectMappings& Of(const ServerObjectBase& object);

    /// A key that is already registered keeps its first field. Keys must be literals.
    void Add(std::initializer_list<MapObject> mappings);

    /// Null for a key that the class does not map.
    const MapObject* GetValue(std::string_view key) const;
    bool GetUploadable(std::string_view key) const;
    /// The keys that the back end knows.
    std::vector<std::string_view> GetKeys() const;

    auto begin() const { return m_mappings.begin(); }
    auto end() const { return m_mappings.end(); }

private:
    std::vector<MapObject> m_mappings;
};

} // namespace VXServer
