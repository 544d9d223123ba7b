#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "battle/teams/formations.h"
#include "battle/teams/unit_spawn_data.h"
#include "core/behaviour/scene_singleton.h"

class Cavalry;
class FlockAgentPawn;
class UnitHUD;

/// Spawns both armies of a stage, keeps their living counts and decides when the round is over. Between fights
/// it grows, re-arms and re-forms the player's army.
class TeamsManager : public VXCore::SceneSingleton<TeamsManager>, public FormationLayout {
public:
    using FormationType = ::FormationType;
    using WeaponSets = std::vector<std::shared_ptr<WeaponScriptable>>;
    using Composition = std::vector<UnitSpawnData>;
    using Pawns = std::vector<engine::Ref<FlockAgentPawn>>;
    /// Places one soldier, given its team, its member number and the team's size (negative: the living count).
    using Generator = std::function<void(int team, int memberNumber, int teamSize)>;

    static constexpr int FRIENDLY_TEAM_ID = 0;
    static constexpr int ENEMY_TEAM_ID = 1;
    static constexpr int NUM_TEAMS = 2;
    static constexpr const char* SOLDIER_CLIENT_ID = "soldier";
    static constexpr const char* CAVALRY_CLIENT_ID = "cavalry";
    static constexpr const char* ARCHER_CLIENT_ID = "archer";
    static constexpr const char* ARROW_FORMATION = "arrow";

    // Spawning a stage

    void SetTeamSpawnPoint(int team, engine::Object* point) { m_ragdollSpawnPoints.at(team) = point; }
    /// One weapon set a soldier; the rewarded cavalry and archers come from the save.
    void SpawnFriendlies(const std::optional<WeaponSets>& teamWeapons);
    void SpawnEnemies(const std::optional<Composition>& unitSpawnData);
    /// Starts a team afresh, with its soldiers placed by `formation`.
    void SpawnTeam(int team, Composition composition, const Generator& formation);
    static Composition SpawnableDataFromWeapons(const WeaponSets& team0Weapons);
    /// The two ends of the line that cavalry or archers stand on; empty for any other type.
    std::vector<engine::Vec3> GetMinMaxSpawnLine(std::string_view type, int team) const;
    engine::Vec3 NewSpecialUnitSpawnPos(int team, int memberNumber, std::string_view id) const;

    // The player's army between fights

    /// After the army size has gone up.
    void AddSoldier(int team, bool dropIn);
    /// One more "cavalry" or "archer", which is saved.
    void AddUnitToFriendlyArmy(const std::string& type);
    void UpdateWeapons(const WeaponSets& team0Weapons);
    /// Zooms on a re-armed soldier, once for each weapon level.
    static void TryZoomIn(engine::Object& target);
    /// Empty for an unknown id.
    Generator GetFormationFromClientID(std::string_view clientID);
    /// An unknown id stands for "arrow".
    void RepositionTeams(const std::string& clientID);
    void ChangeFormation(const std::string& formationClientID) { RepositionTeams(formationClientID); }

    // The fight

    void TeamMemberDied(int team);
    int TeamLivingCount(int team) const { return m_teams.at(team).m_living; }
    bool IsLastAliveOnTeam(int team) const { return TeamLivingCount(team) == 1; }
    void RegisterPawn(FlockAgentPawn& pawn);
    void UnregisterPawn(FlockAgentPawn& pawn);
    /// Every agent that exists, even a dead one.
    const Pawns& GetAlivePawns() const { return m_alivePawnsInStage; }
    const Pawns& GetAllAlivePawns() const { return m_alivePawnsInStage; }
    /// Living or dead.
    bool DoesArmyExist(int team) const;
    bool DoesTeamHaveSpecialUnits(int team) const { return !m_teams.at(team).m_specialUnits.empty(); }
    FormationType GetActiveFriendlyFormation() const;
    engine::Vec3 GetFrontLine(int team) const;
    float BattleRadius() const { return m_battleRadius; }
    UnitHUD& AddUnitHUD(engine::Object& target, const std::string& name);

    // Clearing a stage

    /// Marks every agent and horse that there is now for `DeleteLastChunkPawns`.
    void GetRefernceToLastChunkPawns();
    void DeleteLastChunkPawns();

    // Set by the scene
    std::array<engine::Ref<engine::Object>, NUM_TEAMS> m_ragdollSpawnPoints;
    std::vector<FormationType> m_teamFormations;
    float m_battleRadius = 5;
    engine::Template m_unitHUDTemplate;
    engine::Ref<engine::Object> m_unitHUDsParent;
    /// Shows the new weapons of a re-armed soldier.
    engine::Template m_equipParticleEffect;
    /// Plays where a new soldier lands.
    engine::Template m_newUnitVFX;

private:
    struct SpecialUnits {
        std::string m_type;
        int m_count = 0;
    };
    struct Team {
        /// A unit's member number is its index here.
        Composition m_composition;
        /// In the order that each type first appeared.
        std::vector<SpecialUnits> m_specialUnits;
        int m_living = 0;
        int m_formationSoldiers = 0;

        int SpecialCount(std::string_view type) const;
        void CountSpecial(const std::string& type);
    };

    void Init() override;
    void OnBattleStart();
    void OnTimelineEvent(int executionOrder);
    void EndRound(int beatenTeam);
    engine::Routine Forfeit(int emptyTeam);

    /// The save's count of rewarded units of a kind, at least 0.
    static int SavedUnits(const std::string& type);
    /// Those of them that the army takes: a damaged save may count more than a player can win.
    static int RewardedUnits(const std::string& type);
    void SpawnTeamMember(int team, int memberNumber, engine::Vec3 offset);
    void SpawnRagdoll(int team, int memberNumber, engine::Vec3 offset, const engine::Template& unit);
    engine::Routine DropIn(engine::Ref<FlockAgentPawn> pawn, engine::Vec3 target);
    void SpawnSpecialTemplate(const std::string& type, int team, int lastAdded);
    void SpawnCavalry(int team, int memberNumber, const engine::Template& unit);
    void SpawnArcher(int team, int memberNumber, const engine::Template& unit);
    engine::Object& SpawnAt(int team, const engine::Template& unit, engine::Vec3 position);
    void SetPawnData(FlockAgentPawn& pawn, int team, int memberNumber);
    void SpawnVFX(engine::Vec3 position);
    engine::Routine DestroyLater(engine::Ref<engine::Object> effect);
    void SpawnNewSpecialUnit(const std::string& type, int team, int lastAdded);
    void ReOrderSpecialUnits(const std::string& type, int team);
    void ShowNewWeapons(FlockAgentPawn& pawn);

    Generator GeneratorOf(FormationType formation);
    Generator GeneratorOrArrow(const std::string& clientID);
    void PositionSingleTeamMember(int team, const Generator& positionMethod, int teamSize);
    void PositionTeamMember(int team, int memberNumber, engine::Vec3 offset);
    void MoveTeamMember(int team, int memberNumber, engine::Vec3 offset);
    engine::Routine ResetIsKinematic(engine::Ref<FlockAgentPawn> pawn);

    std::array<Team, NUM_TEAMS> m_teams;
    /// Whether a generator spawns its soldier or moves the one that is there.
    bool m_addingNewMembers = true;
    bool m_dropIn = false;
    bool m_roundOver = false;
    Pawns m_alivePawnsInStage;
    Pawns m_lastChunkPawns;
    std::vector<engine::Ref<Cavalry>> m_lastChunkCavalry;
};
