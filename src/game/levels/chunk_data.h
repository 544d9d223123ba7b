#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/per_run.h"
#include "game/levels/level.h"

/// The places of one chunk scene, and the enemy army of its stage. It sits on a child of the scene's root. A chunk
/// with both start points is a battle chunk.
class ChunkData : public engine::Component {
public:
    using Units = std::vector<GameRequests::Unit>;

    /// The most enemies that a stage fields, whatever its document lists: three times the largest shipped stage, and
    /// few enough that they and a full army of the player's still fit in the physics world and finish their fight.
    static constexpr int MAX_ENEMIES = 150;

    bool m_isEndChunk = false;
    engine::Ref<engine::Object> m_friendlyStartpoint;
    engine::Ref<engine::Object> m_enemyStartpoint;
    engine::Ref<engine::Object> m_enemyParent;
    engine::Ref<engine::Object> m_castleContainer;

    engine::Object* friendlyStartPoint() const { return m_friendlyStartpoint.Get(); }
    engine::Object* enemyStartPoint() const { return m_enemyStartpoint.Get(); }
    engine::Object* enemyParent() const { return m_enemyParent.Get(); }
    engine::Object* CastleContainer() const { return m_castleContainer.Get(); }

    /// Keeps the first `MAX_ENEMIES` of them, in their order.
    void AssignUnits(Units units);
    int NumberOfEnemies() const { return static_cast<int>(m_storedUnits.size()); }
    /// Team 0 is the player's army, any other the enemy's.
    void SpawnArmy(int team);

private:
    void OnStart() override;

    static inline engine::PerRun<bool> s_enemyCutLogged;

    Units m_storedUnits;
};
