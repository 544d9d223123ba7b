#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {
class Text;
}
class Cavalry;
class FlockAgentPawn;

/// The registry of a fight's agents, dead ones included, and the steering tuning that every brain reads.
class FlockManager : public engine::Component {
public:
    /// Makes this the instance at once, so that whatever is created beside it can find it.
    FlockManager();
    /// The last one constructed; null once that is gone.
    static FlockManager* Instance();

    void AddFlockAgentPawn(FlockAgentPawn& pawn);
    void RemoveControlledPawn(FlockAgentPawn& pawn);
    int FlockSize() const { return static_cast<int>(m_flockAgentPawns.size()); }
    void AddCavalry(Cavalry& horse);
    void RemoveCavalry(Cavalry& horse);
    void AddArcher(FlockAgentPawn& archer);
    void RemoveArcher(FlockAgentPawn& archer);
    /// Forgets the horses and the archers, but not their agents.
    void ClearSpecialUnits();

    // In registration order. An index past the end gives null.
    std::vector<FlockAgentPawn*> GetPawnsInTeam(int team) const;
    std::vector<Cavalry*> GetCavalryInTeam(int team) const;
    Cavalry* GetCavalry(int team, int index) const;
    FlockAgentPawn* GetArcher(int team, int index) const;
    FlockAgentPawn* GetTeamMember(int team, int memberNumber, bool includeSpecialUnits) const;

    /// The nearest enemy that nobody hunts, else the nearest living one.
    FlockAgentPawn* FindNearestEnemy(const FlockAgentPawn& from, float maxDistanceFromBattleCentre) const;
    /// Falls back on an archer at any distance, as archers stand far behind their army.
    FlockAgentPawn* TryGetClosestAvailableTarget(const FlockAgentPawn& from, float maxDistanceFromBattleCentre,
                                                 bool tryGetTakenPawn) const;
    static bool IsPawnAvailable(const FlockAgentPawn& pawn, int fromTeam, bool checkPawnTaken);
    /// Of any other team.
    FlockAgentPawn* GetRandomAlivePawn(int fromTeam) const;

    /// The horizontal push of every neighbour within ten times the repulsive range.
    engine::Vec3 CumulativeRepulsiveForce(const FlockAgentPawn& from) const;
    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }

    FlockAgentPawn* GetPlayerPawn() const { return m_playerPawn.Get(); }
    float HeightOfSpinningJump() const { return m_heightOfSpinningJump; }
    float SpeedRequiredForSpinningJump() const { return m_speedRequiredForSpinningJump; }

    // With these defaults repulsion beats attraction and armies never meet: a scene has to tune them.
    float m_repulsiveRange = 1;
    float m_repulsionWeighting = 5;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 1;
    /// A steering force is applied only when its squared length exceeds this.
    float m_forceThreshold = 0.1f;
    /// The base running speed, in metres a second.
    float m_maxVelocity = 10;
    bool m_showUnitHUDs = true;
    float m_heightOfSpinningJump = 14;
    float m_speedRequiredForSpinningJump = 8;
    engine::Ref<FlockAgentPawn> m_playerPawn;
    engine::Ref<engine::ui::Text> m_flockSizeText;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine ShowFlockSize();

    // Each member removes itself when it is destroyed.
    std::vector<engine::Ref<FlockAgentPawn>> m_flockAgentPawns;
    std::vector<engine::Ref<Cavalry>> m_cavalry;
    std::vector<engine::Ref<FlockAgentPawn>> m_archers;
    /// Where the agents stand on the ground, gathered once a frame for all of their repulsion sums.
    mutable std::vector<engine::Vec2> m_groundPositions;
    mutable std::optional<int64_t> m_groundPositionsFrame;
};
