#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/value.h"

namespace json::binary {
class Reader;
}

namespace VXServer {

struct QueueItem;
class ServerObjectMappings;

/// Anything that the back end sends: typed fields, filled from a JSON table through the keys of `AddMappings`.
///
/// A field is a `std::string`, `int32_t`, `int64_t`, `float`, `double`, `bool` or `json::Table`; a record, held by
/// `std::shared_ptr` when it can be absent; or a `std::vector` or text-keyed `std::map` of any of these.
/// Absent text and absent arrays are empty.
class ServerObjectBase {
public:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase(ServerObjectBase&&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(ServerObjectBase&&) = default;
    virtual ~ServerObjectBase() = default;

    /// Whether this fresh copy should replace `other`, the one held, which may be null.
    virtual bool IsNewer(const ServerObjectBase* /*other*/) const { return true; }
    virtual void Initialise(const std::string& /*objectID*/) {}
    /// Declares the class's keys; called once for each class.
    virtual void AddMappings(ServerObjectMappings& mappings) const = 0;
    /// Fills the few fields that are needed before `Populate`.
    virtual void ParseResponePartial(const json::Table& /*table*/, bool /*initEmptyArrays*/) {}
    virtual std::string GetObjectID() const { return {}; }
    virtual std::vector<std::string> GetCacheDependecies();

    /// Keeps the table, and fills the fields from it now or at `Populate`. A document that holds fields already
    /// takes the table's at once, and lays it over the answer that it keeps.
    void ParseResponse(json::Table table, bool populateNow);
    /// Fills the fields. A missing, null or unconvertible value never clears one, nor does an empty list unless
    /// `initEmptyArrays` is set.
    void ParseResponseInternal(const json::Table& table, bool initEmptyArrays);
    void Populate();
    /// What the back end has sent of the document: the tables of `ParseResponse`, each laid over the ones before,
    /// unmapped keys included; null when there was none, and once the fields are filled unless the class keeps it.
    const json::Table* ResponseData() const { return m_responseData.get(); }
    /// Whether the document keeps `ResponseData` once its fields are filled, and the cache file keeps it beside
    /// them, for a class that reads it.
    virtual bool KeepsResponseData() const { return false; }

    /// The fields as the back end takes them.
    json::Table GenerateHashTable(bool onlyUploadableFields);
    void Clone(ServerObjectBase& other);

    /// Every field, local ones too, in a form that survives being written as JSON text.
    json::Table SaveFields();
    /// Appends the binary form of `SaveFields` without making the table; false when it cannot be written.
    bool AppendSavedFields(std::string& out);
    /// Makes a new object equal to the one whose `SaveFields` this is, and whose `ResponseData` was `answer`.
    void RestoreFields(const json::Table& saved, const json::Table* answer = nullptr);
    /// The same, read straight from the binary form of `AppendSavedFields`; the answer, when there is one, comes
    /// through `RestoreAnswer`. False when the bytes are not of that form.
    bool RestoreFields(json::binary::Reader& saved);
    void RestoreAnswer(json::Table answer);

    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// A queued request that needs this object to stay cached.
    std::shared_ptr<QueueItem> QueueItemDependancy() const { return m_dependantQueueItem.lock(); }
    void SetQueueItemDependancy(std::weak_ptr<QueueItem> item) { m_dependantQueueItem = std::move(item); }

private:
    std::shared_ptr<const json::Table> m_responseData;
    std::weak_ptr<QueueItem> m_dependantQueueItem;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

} // namespace VXServer
