#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/math.h"

class FlockAgentPawn;

/// How the battle and the game flow tell each other what has happened.
struct GameplayEvents {
    GameplayEvents() = delete;

    static inline engine::Event<> DummyEvent;
    static inline engine::Event<const std::string&> FormationChanged;
    static inline engine::Event<int> WeaponPurchased;
    /// A lost stage is about to be fought again.
    static inline engine::Event<> PipReset;
    /// True when the player has won.
    static inline engine::Event<bool> RoundOver;
    static inline engine::Event<> BattleStart;
    static inline engine::Event<> TransitionComplete;
    static inline engine::Event<> WeaponSwapped;
    /// With the centre of the castle.
    static inline engine::Event<engine::Vec3> RunToCastle;
    /// With its team, before that team's living count is lowered.
    static inline engine::Event<int> TeamMemberDied;
    static inline engine::Event<> FormationPopUpClosed;
    static inline engine::Event<> UpgradeZoomInStart;
    static inline engine::Event<> UpgradeZoomInFinished;
    /// The last member of a team has died; the round ends after the camera's zoom.
    static inline engine::Event<> FinalBlow;
    static inline engine::Event<FlockAgentPawn&> PawnDied;
    static inline engine::Event<> ZoomSlowDownActivated;
    static inline engine::Event<> ZoomSlowDownFinished;
    static inline engine::Event<> LevelComplete;
    static inline engine::Event<> GameOver;
    /// The player has left the results screen.
    static inline engine::Event<> RestartedGame;
    /// The player has pressed the play button.
    static inline engine::Event<> GameStarted;

    static void SendDummyEvent() { DummyEvent.Raise(); }
    static void SendFormationChanged(const std::string& formationClientID) {
        FormationChanged.Raise(formationClientID);
    }
    static void SendWeaponPurchased(int weaponLevel) { WeaponPurchased.Raise(weaponLevel); }
    static void SendPipReset() { PipReset.Raise(); }
    static void SendRoundOver(bool win) { RoundOver.Raise(win); }
    static void SendBattleStart() { BattleStart.Raise(); }
    static void SendTransitionComplete() { TransitionComplete.Raise(); }
    static void SendWeaponSwapped() { WeaponSwapped.Raise(); }
    static void SendRunToCastle(engine::Vec3 position) { RunToCastle.Raise(position); }
    static void SendTeamMemberDied(int team) { TeamMemberDied.Raise(team); }
    static void SendFormationPopUpClosed() { FormationPopUpClosed.Raise(); }
    static void SendUpgradeZoomInStart() { UpgradeZoomInStart.Raise(); }
    static void SendUpgradeZoomInFinished() { UpgradeZoomInFinished.Raise(); }
    static void SendFinalBlow() { FinalBlow.Raise(); }
    static void SendPawnDied(FlockAgentPawn& pawn) { PawnDied.Raise(pawn); }
    static void SendZoomSlowDownActivatedEvent() { ZoomSlowDownActivated.Raise(); }
    static void SendZoomSlowDownFinishedEvent() { ZoomSlowDownFinished.Raise(); }
    static void SendLevelCompleteEvent() { LevelComplete.Raise(); }
    static void SendGameOverEvent() { GameOver.Raise(); }
    static void SendRestartGameEvent() { RestartedGame.Raise(); }
    static void SendGameStartedEvent() { GameStarted.Raise(); }
};
