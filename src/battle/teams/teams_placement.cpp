// Where each unit stands: soldiers in their formation, cavalry and archers on lines of their own.
#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/cavalry.h"
#include "platform/log.h"

using engine::Vec3;

namespace {

/// How far the cavalry's line and the front line lie ahead of a spawn point.
constexpr float CAVALRY_Z_OFFSET = 5;
// World height of both special lines, the archers' as well as the cavalry's; the height of the
// spawn point is not added.
constexpr float CAVALRY_Y_OFFSET = 0.5f;
/// Keeps the two sides' horses from meeting head on.
constexpr float ENEMY_LINE_SHIFT = 0.5f;
/// The archers stand behind the longest column, at this many metres a soldier.
constexpr float ARCHER_SETBACK = 2;

} // namespace

// The callable holds on to this manager, so it must not outlive it. A negative teamSize stands for
// the number now living, and the size never falls below 1, so an empty team still gives Offset a
// usable count.
TeamsManager::Generator TeamsManager::GeneratorOf(FormationType formation) {
    return [this, formation](int team, int memberNumber, int teamSize) {
        const int size = std::max(1, teamSize < 0 ? TeamLivingCount(team) : teamSize);
        PositionTeamMember(team, memberNumber, Offset(formation, memberNumber, size));
    };
}

// An unknown ID gives an empty generator, which has to be tested before it is called, as
// GeneratorOrArrow does.
TeamsManager::Generator TeamsManager::GetFormationFromClientID(std::string_view clientID) {
    const auto formation = FormationFromClientID(clientID);
    return formation ? GeneratorOf(*formation) : Generator();
}

TeamsManager::Generator TeamsManager::GeneratorOrArrow(const std::string& clientID) {
    if (Generator generator = GetFormationFromClientID(clientID)) return generator;
    platform::LogWarning("There is no formation \"{}\"; using \"{}\"", clientID, ARROW_FORMATION);
    return GeneratorOf(FormationType::ARROW);
}

// Clearing the flag first makes the generator move pawns instead of spawning them. Every soldier
// gets the same total, so that all the places belong to one shape.
void TeamsManager::RepositionTeams(const std::string& clientID) {
    m_addingNewMembers = false;
    const Generator generator = GeneratorOrArrow(clientID);
    const int soldiers = m_teams[FRIENDLY_TEAM_ID].m_formationSoldiers;
    for (int member = 0; member < soldiers; ++member) generator(FRIENDLY_TEAM_ID, member, soldiers);
}

// The count of soldiers standing is also the newcomer's number: with 7 standing, 0 to 6 are taken
// and he is 7.
void TeamsManager::PositionSingleTeamMember(int team, const Generator& positionMethod, int teamSize) {
    positionMethod(team, m_teams.at(team).m_formationSoldiers, teamSize);
}

void TeamsManager::PositionTeamMember(int team, int memberNumber, Vec3 offset) {
    m_addingNewMembers ? SpawnTeamMember(team, memberNumber, offset) : MoveTeamMember(team, memberNumber, offset);
}

// The offset lies in the spawn point's frame and is turned into world space here. Only x and z are
// taken from it; the pawn keeps its own height.
void TeamsManager::MoveTeamMember(int team, int memberNumber, Vec3 offset) {
    FlockAgentPawn* pawn = FlockManager::Instance()->GetTeamMember(team, memberNumber, false);
    if (!pawn || !m_ragdollSpawnPoints.at(team)) return;
    const Vec3 target = m_ragdollSpawnPoints[team]->Global().Apply(offset);
    pawn->SetPawnKinematic(true);
    pawn->Owner().SetPosition({target.x, pawn->Owner().Position().y, target.z});
    Run(ResetIsKinematic(pawn));
}

// The pawn may be destroyed before the next frame, hence the Ref and the test.
engine::Routine TeamsManager::ResetIsKinematic(engine::Ref<FlockAgentPawn> pawn) {
    co_await engine::NextFrame();
    if (pawn) pawn->SetPawnKinematic(false);
}

Vec3 TeamsManager::GetFrontLine(int team) const {
    const engine::Object& point = *m_ragdollSpawnPoints.at(team);
    return point.Position() + point.Forward() * CAVALRY_Z_OFFSET;
}

// Gives the two ends of the line, lower x first, or nothing for another type. Only z follows the
// spawn point. With a longest column of 6 the archers stand 12 m behind it; with a width of 4 the
// enemy's line runs from -3.5 to 4.5.
std::vector<Vec3> TeamsManager::GetMinMaxSpawnLine(std::string_view type, int team) const {
    if (type != CAVALRY_CLIENT_ID && type != ARCHER_CLIENT_ID) return {};
    const engine::Object& point = *m_ragdollSpawnPoints.at(team);
    const float ahead = type == CAVALRY_CLIENT_ID ? CAVALRY_Z_OFFSET : -ARCHER_SETBACK * m_maxVerticalFormationLength;
    const Vec3 middle(team == ENEMY_TEAM_ID ? ENEMY_LINE_SHIFT : 0, CAVALRY_Y_OFFSET,
                      (point.Position() + point.Forward() * ahead).z);
    const Vec3 half(m_maxHorizontalFormationWidth, 0, 0);
    return {middle - half, middle + half};
}

// Spreads the units evenly with a gap left at either end: 3 units on a line from -4 to 4 have gaps
// of 2 and stand at -2, 0 and 2. The remainder lets a composition index serve as well as a count
// within the kind: members 10, 11 and 12 take slots 1, 2 and 0.
Vec3 TeamsManager::NewSpecialUnitSpawnPos(int team, int memberNumber, std::string_view id) const {
    const auto line = GetMinMaxSpawnLine(id, team);
    const int count = std::max(1, m_teams.at(team).SpecialCount(id));
    const float gap = (line.at(1).x - line.at(0).x) / (count + 1);
    return line[0] + engine::RIGHT * (gap * (memberNumber % count + 1));
}

// Needed whenever the count of a kind changes, because each place depends on it. A unit that the
// flock no longer finds is passed over.
void TeamsManager::ReOrderSpecialUnits(const std::string& type, int team) {
    const FlockManager& flock = *FlockManager::Instance();
    for (int i = 0; i < m_teams.at(team).SpecialCount(type); ++i) {
        const Vec3 position = NewSpecialUnitSpawnPos(team, i, type);
        if (type == CAVALRY_CLIENT_ID) {
            if (Cavalry* horse = flock.GetCavalry(team, i)) horse->Owner().SetPosition(position);
        } else if (FlockAgentPawn* archer = flock.GetArcher(team, i)) {
            // The pawn sits below the root of its unit, so the parent is moved.
            archer->Owner().Parent()->SetPosition(position);
        }
    }
}
