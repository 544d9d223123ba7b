#pragma once

#include <cstdint>
#include <string>

#include "backend/objects/server_object_base.h"

namespace VXServer {

/// A top-level object of the back end. The cache, its answers and their readers share one by `std::shared_ptr`.
class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    /// In ms since the Unix epoch; `deletedOn` is 0 while the document exists.
    int64_t deletedOn = 0;
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    /// Made on this device, under a generated id.
    bool isTempObject = false;

    /// An equal `updatedOn` is not newer.
    bool IsNewer(const ServerObjectBase* other) const override;
    void Initialise(const std::string& generatedID) override;
    void AddMappings(ServerObjectMappings& mappings) const override;
    void ParseResponePartial(const json::Table& table, bool initEmptyArrays) override;
    std::string GetObjectID() const override { return objectID; }
    virtual bool DisableOverwriteCache() const { return false; }
};

} // namespace VXServer
