/*
 * Keeps the lists of agents, horses and archers, and answers the questions that brains and other
 * callers ask of them. Team queries filter a list afresh on each call and then index the result,
 * so an index holds only until the membership changes. The choice of a target runs one search
 * twice, first among enemies that are not yet targets and then among all the living. Repulsion
 * sums share a per-frame list of ground positions that runs parallel to the agent list, so adding
 * or removing an agent has to invalidate it.
 */
#include "battle/agents/flock_manager.h"

#include <algorithm>
#include <limits>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/layers.h"
#include "battle/units/cavalry.h"
#include "core/utils/list_extensions.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Neighbours repel within this many repulsive ranges.
constexpr float REPULSION_REACH = 10;
/// Closer than this there is no direction to push in.
constexpr float MIN_REPULSION_DISTANCE = 0.00001f;
constexpr float FLOCK_SIZE_REFRESH_SECONDS = 0.25f;

Ref<FlockManager> s_instance;

template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const T& member) {
    // Members are matched by address, not by value. One that is not listed is ignored, and erasing
    // keeps the order of the rest, on which the indexed getters depend.
    const auto found = std::find(list.begin(), list.end(), &member);
    if (found != list.end()) list.erase(found);
}

template <class T, class Test>
std::vector<T*> Matching(const std::vector<Ref<T>>& list, Test test) {
    std::vector<T*> matching;
    for (const Ref<T>& member : list) {
        // Empty references are skipped before the test sees them. The result holds plain pointers
        // that own nothing, so it should be used at once and not stored.
        if (member && test(*member)) matching.push_back(member.Get());
    }
    return matching;
}

template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// The world's z becomes the y of the result; CumulativeRepulsiveForce puts it back into z when it
// returns its sum.
Vec2 OnGround(const FlockAgentPawn& pawn) {
    const Vec3 position = pawn.GetPosition();
    return {position.x, position.z};
}

} // namespace

FlockManager::FlockManager() {
    s_instance = this;
}

FlockManager* FlockManager::Instance() {
    return s_instance.Get();
}

void FlockManager::OnCreate() {
    Layer::Configure();
}

void FlockManager::OnStart() {
    Run(ShowFlockSize());
}

engine::Routine FlockManager::ShowFlockSize() {
    while (true) {
        // The text is checked on each round, so one assigned after the start is picked up within a
        // quarter of a second.
        if (m_flockSizeText) m_flockSizeText->m_text = std::to_string(FlockSize());
        co_await engine::Seconds(FLOCK_SIZE_REFRESH_SECONDS);
    }
}

void FlockManager::AddFlockAgentPawn(FlockAgentPawn& pawn) {
    m_flockAgentPawns.emplace_back(pawn);
    m_groundPositionsFrame.reset();
}

void FlockManager::RemoveControlledPawn(FlockAgentPawn& pawn) {
    RemoveFirst(m_flockAgentPawns, pawn);
    // Erasing shifts the later agents down by one. Without the reset, a sum later in this frame
    // would pair them with their neighbours' positions.
    m_groundPositionsFrame.reset();
}

void FlockManager::AddCavalry(Cavalry& horse) {
    m_cavalry.emplace_back(horse);
}

void FlockManager::RemoveCavalry(Cavalry& horse) {
    RemoveFirst(m_cavalry, horse);
}

void FlockManager::AddArcher(FlockAgentPawn& archer) {
    m_archers.emplace_back(archer);
}

void FlockManager::RemoveArcher(FlockAgentPawn& archer) {
    RemoveFirst(m_archers, archer);
}

void FlockManager::ClearSpecialUnits() {
    m_archers.clear();
    m_cavalry.clear();
}

std::vector<FlockAgentPawn*> FlockManager::GetPawnsInTeam(int team) const {
    return Matching(m_flockAgentPawns, [&](const FlockAgentPawn& pawn) { return pawn.Team() == team; });
}

std::vector<Cavalry*> FlockManager::GetCavalryInTeam(int team) const {
    return Matching(m_cavalry,
                    [&](const Cavalry& horse) { return horse.RiderPawn() && horse.RiderPawn()->Team() == team; });
}

Cavalry* FlockManager::GetCavalry(int team, int index) const {
    return At(GetCavalryInTeam(team), index);
}

FlockAgentPawn* FlockManager::GetArcher(int team, int index) const {
    return At(Matching(m_archers, [&](const FlockAgentPawn& pawn) { return pawn.Team() == team; }), index);
}

FlockAgentPawn* FlockManager::GetTeamMember(int team, int memberNumber, bool includeSpecialUnits) const {
    auto members = GetPawnsInTeam(team);
    // Special units go before the indexing, so the numbers close up: of an archer and soldiers A
    // and B, member 1 is A with special units and B without.
    if (!includeSpecialUnits) std::erase_if(members, std::mem_fn(&FlockAgentPawn::IsSpecialUnit));
    return At(members, memberNumber);
}

FlockAgentPawn* FlockManager::FindNearestEnemy(const FlockAgentPawn& from, float maxDistanceFromBattleCentre) const {
    FlockAgentPawn* unhunted = TryGetClosestAvailableTarget(from, maxDistanceFromBattleCentre, true);
    // An untaken enemy wins over a nearer one that is taken. As the first pass can fall back on an
    // archer, even a distant untaken archer comes before a hunted soldier close by.
    return unhunted ? unhunted : TryGetClosestAvailableTarget(from, maxDistanceFromBattleCentre, false);
}

FlockAgentPawn* FlockManager::TryGetClosestAvailableTarget(const FlockAgentPawn& from,
                                                           float maxDistanceFromBattleCentre,
                                                           bool tryGetTakenPawn) const {
    const Vec3 origin = from.GetPosition();
    FlockAgentPawn* nearest = nullptr;
    FlockAgentPawn* lastArcher = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& pawn : m_flockAgentPawns) {
        if (!IsPawnAvailable(*pawn, from.Team(), tryGetTakenPawn)) continue;
        // Noted before the distance test, so it is the last available archer in registration
        // order, not the nearest.
        if (pawn->GetAiType() == AiType::ARCHER) lastArcher = pawn.Get();
        const float squared = engine::LengthSquared(engine::Flat(pawn->GetPosition() - origin));
        // Two different distances are tested: nearness is measured from the seeker, but the limit
        // from the battle centre. Squared lengths give the same order without a root.
        if (squared < best && pawn->DistanceToBattleCentre() < maxDistanceFromBattleCentre) {
            best = squared;
            nearest = pawn.Get();
        }
    }
    return nearest ? nearest : lastArcher;
}

bool FlockManager::IsPawnAvailable(const FlockAgentPawn& pawn, int fromTeam, bool checkPawnTaken) {
    return pawn.Team() != fromTeam && !pawn.IsDead() && !(checkPawnTaken && pawn.IsTarget());
}

FlockAgentPawn* FlockManager::GetRandomAlivePawn(int fromTeam) const {
    return VXCore::ListExtensions::GetRandom(Matching(
        m_flockAgentPawns, [&](const FlockAgentPawn& pawn) { return IsPawnAvailable(pawn, fromTeam, false); }));
}

Vec3 FlockManager::CumulativeRepulsiveForce(const FlockAgentPawn& from) const {
    // The exchange stores this frame and returns the previous one, so the first call in a frame
    // gathers the positions and later ones reuse them. After a reset there is no stored frame,
    // which also counts as different.
    if (std::exchange(m_groundPositionsFrame, engine::Time().m_frame) != engine::Time().m_frame) {
        m_groundPositions.clear();
        for (const auto& pawn : m_flockAgentPawns) m_groundPositions.push_back(OnGround(*pawn));
    }
    const Vec2 origin = OnGround(from);
    const float reach = REPULSION_REACH * m_repulsiveRange;
    Vec2 sum(0);
    for (size_t i = 0; i < m_groundPositions.size(); ++i) {
        const Vec2 away = origin - m_groundPositions[i];
        const float squared = glm::dot(away, away);
        if (squared >= reach * reach || squared < MIN_REPULSION_DISTANCE * MIN_REPULSION_DISTANCE) continue;
        // The push has the length range / distance: at 2 metres with a range of 1, a vector of
        // length 2 times 1/4 gives 0.5. The agent itself is excluded by address, as it may have
        // moved since its position was gathered.
        if (m_flockAgentPawns[i] != &from) sum += away * (m_repulsiveRange / squared);
    }
    return {sum.x, 0, sum.y};
}
