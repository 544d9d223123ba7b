/*
 * Keeps numbered records of balance changes on disk and in memory until the back end confirms
 * them. A change passes the offline cap, then either merges into the last record or takes the next
 * index, and is saved. Gains wait so that several share one upload; a spend, enough new records or
 * enough elapsed time lets everything pending go out. The answer names the highest index applied,
 * and all records up to it are deleted. Two saved counters, the last confirmed index and the next
 * free one, bound the records that count, and the next free one stays above the other.
 */
#include "services/store/mutation_history_manager.h"

#include <algorithm>

#include "backend/cache/response_object_handler.h"
#include "backend/documents/bank.h"
#include "core/events/market_events.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "platform/platform.h"
#include "services/store/stored_json.h"
#include "settings/game_settings.h"

namespace VXMarket {
namespace {

/// Leaves room for every index that an install could ever assign after it.
constexpr int HIGHEST_INDEX = 1'000'000'000;

// Index 12 gives "transhist_transaction_12".
std::string RecordKey(int index) {
    return MutationHistoryManager::TRANSACTION + std::to_string(index);
}

// Clamps before narrowing, so a stored number too big for an int ends at the limit instead of
// wrapping; a value that is no integer counts as 0.
int IntOf(const json::Value& value) {
    return static_cast<int>(std::clamp<int64_t>(value.Integer().value_or(0), INT32_MIN, INT32_MAX));
}

} // namespace

int SaturatingSum(int a, int b) {
    // Adds in 64 bits, because overflow of an int is undefined: 2,000,000,000 twice gives
    // 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

void MutationHistoryManager::Initialise() {
    if (const auto settings = Vexlin::GetGameSettings(); settings && settings->mutationHistorySettings) {
        const auto& limits = *settings->mutationHistorySettings;
        // The settings can raise these limits but not lower them: 4000 ms stays at 10000, while
        // 15000 is used.
        m_timeOutMax = std::max(limits.defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(limits.defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    Load();
    // Forced, because nothing has set the send flag yet and records left from the last run should
    // not wait for a new change.
    RequestSendToServer(true);
}

void MutationHistoryManager::Load() {
    m_lastMutationIndexSent = std::clamp(platform::Prefs().GetInt(LAST_MUTATION_INDEX), 0, HIGHEST_INDEX);
    // Never at or below the confirmed index: with 7 confirmed and 5 stored, the next index is 8.
    m_currentMutationIndex =
        std::clamp(platform::Prefs().GetInt(MUTATION_INDEX, 1), m_lastMutationIndexSent + 1, HIGHEST_INDEX + 1);
    for (const std::string& key : platform::Prefs().KeysStartingWith(TRANSACTION)) {
        // The key of the next-index counter shares this prefix. Its ending "id" is no number, so
        // it becomes 0 and is skipped below, as no record has an index under 1.
        const int index = VXCore::ParseInteger<int>(key.substr(std::string_view(TRANSACTION).size())).value_or(0);
        // A record at or below the confirmed index is already in the back end's balance, and
        // counting it again would double it.
        if (index <= m_lastMutationIndexSent || index >= m_currentMutationIndex) continue;
        const json::Table record = LoadStoredJson(key, "amount");
        if (record.At("type").TextOrEmpty().empty()) continue;
        m_pending[index] = {index,
                            IntOf(record.At("amount")),
                            record.At("type").TextOrEmpty(),
                            record.At("description").TextOrEmpty(),
                            IntOf(record.At("objectType")) == 0 ? ObjectType::BANK : ObjectType::INVENTORY,
                            record.At("objectKey").TextOrEmpty()};
    }
}

void MutationHistoryManager::Save(const Mutation& mutation) {
    SaveStoredJson(RecordKey(mutation.mutationIndex), {{"mutationIndex", mutation.mutationIndex},
                                                       {"amount", mutation.amount},
                                                       {"type", mutation.type},
                                                       {"description", mutation.description},
                                                       {"objectType", static_cast<int>(mutation.objectType)},
                                                       {"objectKey", mutation.objectKey}});
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, int amount,
                                               const std::string& description) {
    return amount != 0 && AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyId, amount, description);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, int amount) {
    return amount != 0 && AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, inventoryCode, amount);
}

bool MutationHistoryManager::AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectkey,
                                         int amount, const std::string& description) {
    const bool online = platform::Get().m_http.IsOnline();
    const int cap = GetMutationCap(objectkey, type);
    // With a cap of 100 and 80 pending, an offline gain of 30 would make 110 and is refused, while
    // 20 is accepted.
    if (!online && cap != 0 && SaturatingSum(CalculateMutation(objectkey, type), amount) > cap) return false;

    // The 0 is a placeholder; Record assigns the index if the change needs a record of its own.
    Record({0, amount, mutationType, description, type, objectkey});
    // Closing the batch also ends merging into its last record. Before the first upload the time
    // stamp is 0, so the very first gain already counts as timed out.
    if (amount < 0 || m_positiveMutationCount >= m_mutationCountMax || TimeOut()) {
        m_positiveMutationCount = 0;
        m_canSendToServer = true;
        m_lastMutation.reset();
    }
    // Offline the send flag stays set, so the next change made online uploads the whole backlog.
    if (online) RequestSendToServer(false);
    if (type == ObjectType::BANK) MarketEvents::SendEventCurrencyUpdate();
    return true;
}

void MutationHistoryManager::Record(Mutation change) {
    const bool isBank = change.objectType == ObjectType::BANK;
    // Indexes start at 1, so the fallback of 0 finds nothing.
    if (const auto last = m_pending.find(m_lastMutation.value_or(0)); last != m_pending.end()) {
        Mutation& target = last->second;
        // Gains of 5 and then 10 in one currency become a single record of 15, with both
        // descriptions joined by a semicolon. A spend always gets its own record.
        if (isBank && change.amount >= 0 && target.objectType == ObjectType::BANK &&
            target.objectKey == change.objectKey && target.type == change.type) {
            target.amount = SaturatingSum(target.amount, change.amount);
            target.description += ";" + change.description;
            return Save(target);
        }
    }
    if (isBank && change.description.empty()) change.description = "none";
    change.mutationIndex = m_currentMutationIndex++;
    // The record and the next index reach the disk in one write.
    platform::Prefs().SetInt(MUTATION_INDEX, m_currentMutationIndex);
    Save(change);
    SetLastMutation(change);
    // Counts new records, including inventory ones; a merged gain does not add to it.
    ++m_positiveMutationCount;
    m_pending[change.mutationIndex] = change;
}

int MutationHistoryManager::CalculateMutation(const std::string& objectKey, ObjectType type) const {
    int sum = 0;
    for (const auto& [index, mutation] : m_pending) {
        if (mutation.objectType == type && mutation.objectKey == objectKey) sum = SaturatingSum(sum, mutation.amount);
    }
    return sum;
}

int MutationHistoryManager::GetMutationCap(const std::string& objectKey, ObjectType type) const {
    const auto found = m_caps.find({type, objectKey});
    return found == m_caps.end() ? 0 : found->second;
}

bool MutationHistoryManager::TimeOut() const {
    return VXCore::TimeUtils::GetEpochTimeMills() - m_timeStamp > m_timeOutMax;
}

void MutationHistoryManager::RequestSendToServer(bool forceSend) {
    // The exchange comes first so that a forced send uses up the flag too.
    if (!std::exchange(m_canSendToServer, false) && !forceSend) return;
    if (m_lastMutationIndexSent + 1 >= m_currentMutationIndex) return;
    m_timeStamp = VXCore::TimeUtils::GetEpochTimeMills();
    if (m_pending.empty()) return;

    // The back end applies an index once, so whatever merged into a sent record would be lost.
    m_lastMutation.reset();
    std::vector<Mutation> records;
    records.reserve(m_pending.size());
    // The map is ordered by index, so the records go up oldest first. They also stay in the map,
    // and are sent again if no answer confirms them.
    for (const auto& [index, mutation] : m_pending) records.push_back(mutation);
    using namespace VXServer::PartialOnlineData;
    SendPartialOnlineData({std::move(records), std::vector<std::string>{"bank", "base_inventory"}}, {},
                          engine::WhileAlive(*this, &MutationHistoryManager::Acknowledge));
}

void MutationHistoryManager::Acknowledge(VXServer::ResponseObjectHandler& answer) {
    const auto applied = answer.GetHitFromIndex<VXServer::MutationHistoryData>(0);
    // An answer without history data confirms nothing, so every record stays pending.
    if (!applied) return;
    // The balances that include the records are on disk before the records go.
    VXCore::Keystone::Instance().Server().WriteOutCache();
    ClearQueue(applied->currentMutationIndex);
    // Sends again only if another batch was closed while this request was under way.
    RequestSendToServer(false);
}

void MutationHistoryManager::ClearQueue(int untilMutationIndex) {
    // Answers can cross, and an index that the back end has applied must never be assigned again.
    m_lastMutationIndexSent = std::clamp(untilMutationIndex, m_lastMutationIndexSent, HIGHEST_INDEX);
    // If the back end confirms 20 while the next index here is 3, numbering goes on from 21.
    m_currentMutationIndex = std::max(m_currentMutationIndex, m_lastMutationIndexSent + 1);
    platform::Prefs().SetInt(LAST_MUTATION_INDEX, m_lastMutationIndexSent);
    // The lowest index is first in the map, so the loop can stop at the first record that is not
    // confirmed.
    while (!m_pending.empty() && m_pending.begin()->first <= m_lastMutationIndexSent) {
        platform::Prefs().DeleteKey(RecordKey(m_pending.begin()->first));
        m_pending.erase(m_pending.begin());
    }
    platform::Prefs().Flush();
}

} // namespace VXMarket
