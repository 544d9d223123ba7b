/*
 * Writes the ledger entries as a queue argument, in the order of m_data, and posts them.
 */
#include "backend/requests/partial_online_data.h"

namespace VXServer::PartialOnlineData {

void PartialOnlineDataOptions::UpdateArgs(json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    json::List queue;
    for (const Mutation& mutation : m_data) {
        // The object type picks both the key's name and the object_type text. A BANK entry with
        // key "gold" gives currency_code "gold" under "bank"; otherwise the key goes out as
        // item_code under "base_inventory".
        const bool isBank = mutation.objectType == ObjectType::BANK;
        const json::Table parameters{{"type", mutation.type},
                                     {"amount", mutation.amount},
                                     {"description", mutation.description},
                                     {isBank ? "currency_code" : "item_code", mutation.objectKey}};
        queue.push_back(json::Table{{"mutation_index", mutation.mutationIndex},
                                    {"object_type", isBank ? "bank" : "base_inventory"},
                                    {"parameters", parameters}});
    }
    args.Set("queue", std::move(queue));
    // An unset list leaves the argument out, while a set but empty list is sent as an empty one.
    if (m_returnedTypes)
        args.Set("returned_object_types", json::List(m_returnedTypes->begin(), m_returnedTypes->end()));
}

void SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error, ResponseCallback success) {
    options.Queue({.m_method = "POST", .m_endpoint = "partial-online-data"}, std::move(error), std::move(success));
}

} // namespace VXServer::PartialOnlineData
