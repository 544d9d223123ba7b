/*
 * Puts the player into one group of each test by a weighted draw, saves the group's id under the
 * test's id, and returns the letters by test id. `Initialise` copies the tests in; before that
 * there are none and the result is empty. A later call derives the letter from the saved id
 * instead of drawing again.
 */
#include "backend/player/client_ab_test_system.h"

#include <algorithm>

#include "backend/player/server_interface.h"
#include "core/facade/keystone.h"
#include "core/save/service_buckets.h"
#include "platform/platform.h"

namespace VXServer {
namespace {

constexpr auto SAVE_KEY = VXCore::BucketClientAB::AB_TEST_GROUP;

// Returns the first index whose running total reaches the drawn number. Weights 1, 3 and 4 give a
// range of 0 to 8; a draw of 3.5 passes total 1 and stops at total 4, index 1.
size_t DrawGroup(const std::vector<ClientABTestGroup>& groups) {
    float sum = 0;
    for (const ClientABTestGroup& group : groups) sum += group.m_weight;
    const float drawn = platform::Rng().Range(0.0f, sum);
    float total = 0;
    for (size_t index = 0; index < groups.size(); ++index) {
        total += groups[index].m_weight;
        if (total >= drawn) return index;
    }
    return 0;
}

std::string Letter(size_t index) {
    return std::string(1, static_cast<char>('A' + index));
}

} // namespace

void ClientABTestSystem::Initialise(const ServerInterface* iDelegate) {
    if (iDelegate) m_clientAB = iDelegate->GetClientAB();
}

ClientABGroups ClientABTestSystem::AssignGroups() const {
    ClientABGroups letters;
    for (const auto& [assignPlayers, id, groups] : m_clientAB.m_clientABTests) {
        if (id.empty() || !assignPlayers) continue;
        // A missing entry and an empty one both count as not yet drawn.
        const std::string saved = GetGroupIDFromTestID(id).value_or("");
        if (saved.empty()) {
            const size_t index = DrawGroup(groups);
            letters[id] = Letter(index);
            if (!groups.empty()) VXCore::Keystone::Instance().Core().SetString(SAVE_KEY, groups[index].m_clientID, id);
        } else if (const auto group = std::ranges::find(groups, saved, &ClientABTestGroup::m_clientID);
                   group != groups.end()) {
            // The letter follows the group's place in the list, so reordering the groups changes
            // it for saved players. A saved id that the test no longer lists yields no letter and
            // no new draw.
            letters[id] = Letter(group - groups.begin());
        }
    }
    return letters;
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& trevantID) const {
    if (trevantID.empty()) return std::nullopt;
    return VXCore::Keystone::Instance().Core().FindString(SAVE_KEY, trevantID);
}

} // namespace VXServer
