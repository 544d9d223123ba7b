#pragma once

#include <map>
#include <optional>

#include "backend/requests/partial_online_data.h"
#include "engine/scene/ref.h"

namespace VXMarket {

/// The ledger of bank and inventory changes made on this device. Each is on disk at once, counts towards the shown
/// balances, and is uploaded again and again until the back end acknowledges its index.
class MutationHistoryManager : public engine::Tracked {
public:
    using Mutation = VXServer::PartialOnlineData::Mutation;
    using ObjectType = VXServer::PartialOnlineData::ObjectType;

    static constexpr auto TYPE_TRANSACTION = "transaction";
    static constexpr auto MUTATION_INDEX = "transhist_transaction_id";
    static constexpr auto LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr auto TRANSACTION = "transhist_transaction_";
    /// In ms.
    static constexpr int DEFAULT_TIMEOUT = 10000;
    static constexpr int DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    void Initialise();

    // Each says whether it recorded a change.
    bool DoBankTransaction(const std::string& currencyId, int amount, const std::string& description);
    bool DoInventoryTransaction(const std::string& inventoryCode, int amount);
    bool AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectkey, int amount,
                     const std::string& description = {});

    /// The sum of a key's pending changes. There are so few that it is never worth caching.
    int CalculateMutation(const std::string& objectKey, ObjectType type) const;
    int CalculateBankMutation(const std::string& currencyId) const {
        return CalculateMutation(currencyId, ObjectType::BANK);
    }
    int CalculateInventoryMutation(const std::string& code) const {
        return CalculateMutation(code, ObjectType::INVENTORY);
    }
    int GetBankMutation(const std::string& currencyId) const { return CalculateBankMutation(currencyId); }
    int GetInventoryMutation(const std::string& code) const { return CalculateInventoryMutation(code); }
    int GetInventoryItemBalance(const std::string& code) const { return CalculateInventoryMutation(code); }

    /// The most that a key's pending sum may grow to while offline; 0 for no limit.
    int GetMutationCap(const std::string& objectKey, ObjectType type) const;
    void SetMutationCap(const std::string& objectKey, ObjectType type, int newCap) {
        m_caps[{type, objectKey}] = newCap;
    }

    /// Lets the next gain of the same currency merge into this record.
    void SetLastMutation(const Mutation& mutation) { m_lastMutation = mutation.mutationIndex; }
    bool TimeOut() const;
    void RequestSendToServer(bool forceSend);
    void ClearQueue(int untilMutationIndex);
    static int CompareMutations(const Mutation& x, const Mutation& y) {
        return (x.mutationIndex > y.mutationIndex) - (x.mutationIndex < y.mutationIndex);
    }

private:
    void Load();
    void Record(Mutation change);
    void Acknowledge(VXServer::ResponseObjectHandler& answer);
    static void Save(const Mutation& mutation);

    /// By index.
    std::map<int, Mutation> m_pending;
    std::map<std::pair<ObjectType, std::string>, int> m_caps;
    /// The index of the record that a gain may still merge into.
    std::optional<int> m_lastMutation;
    int m_lastMutationIndexSent = 0;
    int m_currentMutationIndex = 1;
    /// When the last upload was started.
    int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    int m_positiveMutationCount = 0;
    int m_timeOutMax = DEFAULT_TIMEOUT;
    int m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

/// For balances, which stop at the ends of their range.
int SaturatingSum(int a, int b);

} // namespace VXMarket
