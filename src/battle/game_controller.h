#pragma once

#include "core/behaviour/scene_singleton.h"

class TeamsManager;

/// Runs the development scene "testScene": restarts it, adds soldiers, starts the fight, and slows time while the
/// pointer is held. The game's own scenes do not use it.
class GameController : public VXCore::SceneSingleton<GameController> {
public:
    engine::Ref<TeamsManager> m_teamsManager;

    void Restart();
    void LaunchAttach();
    void AddSoldier();
    void DoSlowMotionIfPressing();

private:
    void OnStart() override;
    void OnFrame() override;

    bool m_pressing = false;
};
