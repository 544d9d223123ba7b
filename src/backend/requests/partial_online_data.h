#pragma once

#include "backend/requests/base_options.h"

/// Uploads the store's ledger of changes to the bank and the inventory.
namespace VXServer::PartialOnlineData {

enum class ObjectType { BANK, INVENTORY };

/// One entry of the ledger.
struct Mutation {
    int mutationIndex = 0;
    int amount = 0;
    std::string type;
    std::string description;
    ObjectType objectType = ObjectType::BANK;
    /// The currency's code or the item's.
    std::string objectKey;
};

struct PartialOnlineDataOptions : BaseOptions {
    PartialOnlineDataOptions(std::vector<Mutation> data, std::optional<std::vector<std::string>> returnedTypes)
        : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}
    void UpdateArgs(json::Table& args) const override;

    std::vector<Mutation> m_data;
    /// The object types that the answer is to hold.
    std::optional<std::vector<std::string>> m_returnedTypes;
};

void SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error, ResponseCallback success);

} // namespace VXServer::PartialOnlineData
