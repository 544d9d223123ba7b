/*
 * Runs the real game through PlayTest and checks what its cameras show, how far back they stand
 * and what the king does in front of them. Each test calls StartAtHome before it asks a manager
 * for its Instance, then sets up an army, a level or an event and lets frames pass. Positions are
 * judged in the main camera's viewport, where 0 to 1 spans the screen, or read from the camera
 * director's own data. References to that data stay live across a step, so a value needed from
 * before the step is copied first.
 */
#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/camera/camera_controller.h"
#include "battle/castle/castle.h"
#include "battle/castle/king.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_sound_list.h"
#include "game/levels/level_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "support/play_test.h"

using engine::Vec3;

namespace {

class CameraPlay : public PlayTest {
protected:
    // Grants only the difference to the present army, taking one soldier per upgrade level: from
    // 2, a target of 40 grants 38. Targets must therefore rise within a session.
    void GrowArmyTo(int size) { Grant(UpgradeNames::ARMY_SIZE, size - ProjectUpgradeManager::GetArmyNumber()); }

    /// Checks that every living agent lies between those heights of the screen. Gives the smallest one's share of it.
    static float ExpectArmiesBetween(float bottom, float top) {
        // Starts at the full height of the screen, so with no living pawn the result stays 1.
        float smallest = 1;
        for (const auto& pawn : TeamsManager::Instance()->GetAllAlivePawns()) {
            if (pawn->IsDead()) continue;
            const Vec3 ground = engine::Flat(pawn->Owner().Position());
            const Vec3 feet = engine::Camera::Main()->WorldToViewport(ground);
            // A fixed height of 1.8 above the ground stands for the head, so an agent's pose does
            // not sway the measured size.
            const Vec3 head = engine::Camera::Main()->WorldToViewport(ground + engine::UP * 1.8f);
            // Half a screen either side of the middle checks the left and right edges at once.
            EXPECT_NEAR(feet.x, 0.5f, 0.5f);
            EXPECT_GT(feet.y, bottom);
            EXPECT_LT(head.y, top);
            smallest = std::min(smallest, head.y - feet.y);
        }
        return smallest;
    }
};

TEST_F(CameraPlay, BothArmiesStayInFrameOnEveryScreenAndClearOfTheStartScreensButtons) {
    StartAtHome();
    for (const int army : {2, 40}) {
        GrowArmyTo(army);
        // Width over height goes from 0.75 through 0.5625 to about 0.43, so a narrower view is
        // tried at each army size.
        for (const glm::ivec2& size : {glm::ivec2(768, 1024), glm::ivec2(540, 960), glm::ivec2(432, 1008)}) {
            engine::World::Get().m_screen.m_size = size;
            m_game->Wait(2);
            ExpectArmiesBetween(0.39f, 0.85f);
        }
    }
    Tap("PlayButton");
    m_game->Wait(1.2);
    // Still on the last size and with the army of 40, but the buttons' strip at the bottom now
    // counts as free.
    ExpectArmiesBetween(0, 0.9f);
}

TEST_F(CameraPlay, SoldiersAreLargeEnoughToReadInAFightOfTenASide) {
    StartAtHome();
    GrowArmyTo(10);
    LevelManager::Instance()->LoadAlternativeLevel(3);
    m_game->Wait(6);
    ReturnHome();
    Tap("PlayButton");
    for (int second = 0; second < 8; ++second) {
        m_game->Wait(1);
        // The first sample is skipped, and so is any taken while time is slowed, as it is during a
        // zoom. A soldier must fill a twentieth of the height.
        if (engine::Time().m_scale == 1 && second > 0) {
            EXPECT_GE(ExpectArmiesBetween(0, 1), 1 / 20.0f) << second;
        }
    }
}

TEST_F(CameraPlay, TheBattleCameraStartsAMetreBackForEachAgentUpToFifteen) {
    for (const auto& [army, capped] : {std::pair{2, false}, {30, true}}) {
        StartAtHome();
        GrowArmyTo(army);
        m_game->Wait(1);
        const CameraController& controller = *CameraController::Instance();
        const auto& battle = controller.m_cameraDirector->GetData(CameraDirector::BATTLE_CAMERA);
        // Copied before the battle starts, since the start moves this offset.
        const Vec3 zoomOffset = controller.m_zoomCamera->m_follow->m_offset;
        int agents = 0;
        for (const int team : {0, 1}) agents += std::ssize(FlockManager::Instance()->GetPawnsInTeam(team));
        // Makes sure that each row really lies on its intended side of the cap.
        ASSERT_EQ(agents > 15, capped) << agents;

        // The event is sent directly and no frame runs before the checks, so they see the starting
        // position.
        GameplayEvents::SendBattleStart();
        const Vec3 nominal =
            LevelManager::Instance()->GetPositionOfStage(GameProgressManager::CurrentStage()) + battle.CameraOffset;
        const Vec3 back = battle.CameraTransform->Local().m_position - nominal;
        // With 32 agents the battle camera stands 15 back along its own offset, while the zoom
        // camera below moves by the full 32.
        EXPECT_NEAR(glm::length(back), std::min(agents, 15), 1e-3f) << agents;
        EXPECT_NEAR(glm::dot(engine::Normalised(back), engine::Normalised(battle.CameraOffset)), 1, 1e-4f);
        EXPECT_EQ(controller.m_zoomCamera->m_follow->m_offset,
                  zoomOffset + engine::FORWARD * static_cast<float>(agents));
    }
}

TEST_F(CameraPlay, TheIdleCameraBacksAwayFromTheArmyInALaterLevelToo) {
    StartAtHome();
    GrowArmyTo(12);
    drive::Autoplay(*m_game, 2, false);
    LevelManager::Instance()->LoadAlternativeLevel(0);
    m_game->Wait(1);
    const auto& idle = CameraController::Instance()->m_cameraDirector->GetData(CameraDirector::IDLE_ON_FRIENDLY);
    EXPECT_LT(idle.CameraTransform->Position().z, idle.CameraStartPos.z - 5);
}

TEST_F(CameraPlay, AnInterruptedZoomStillReportsAndTimeReturnsToNormal) {
    StartAtHome();
    CameraController& controller = *CameraController::Instance();
    engine::Object& target = engine::CreateObject("Target");
    int reports = 0;
    // Only this first zoom carries a callback. The second one cuts it short and then loses its
    // target, yet the callback must come exactly once and the time scale must return to 1.
    controller.ZoomBattleCamOnTarget(&target, 5, [&] { ++reports; });
    m_game->Wait(1);
    controller.ZoomBattleCamOnTarget(&target, 10);
    target.Destroy();
    m_game->Wait(1);
    EXPECT_FLOAT_EQ(engine::Time().m_scale, 0.2f);
    EXPECT_EQ(reports, 0);

    m_game->Wait(2.5);
    EXPECT_EQ(engine::Time().m_scale, 1);
    EXPECT_EQ(reports, 1);
}

TEST_F(CameraPlay, TheKingTauntsFromTheSecondStartOnAndOnlyAtTheFirstStage) {
    const auto channel = [] {
        return VXCore::Keystone::Instance().Audio().m_audioManager->GetAudioSourceForChannel(VXAudio::CHANNEL_SFX);
    };
    // Compares the clip last set on the effects channel with the list of start taunts.
    const auto taunted = [&] {
        return std::ranges::any_of(Vexlin::Sounds().KingTauntsStart,
                                   [&](const auto& taunt) { return taunt.audioClip == channel()->m_clip; });
    };
    StartAtHome();
    EXPECT_FALSE(taunted()) << "the first start";
    Quit();
    StartAtHome();
    EXPECT_TRUE(taunted());

    // The taunt of the second start would still match, so it is cleared before the next stage is
    // built.
    channel()->m_clip = nullptr;
    GameProgressManager::Instance()->OverrideStage(1);
    bool built = false;
    const auto listener = LevelManager::LevelInitialised.Listen([&](const auto&) { built = true; });
    LevelManager::Instance()->GenerateNextLevel();
    ASSERT_TRUE(m_game->RunUntil([&] { return built; }));
    m_game->Wait(1);
    EXPECT_FALSE(taunted()) << "a later stage";
}

TEST_F(CameraPlay, TheKingPanicsThenLandsInFrontOfHisGateInViewAtAnyFrameRate) {
    for (const double frameRate : {20, 60, 144}) {
        SCOPED_TRACE(frameRate);
        StartAtHome();
        const Castle& castle = *LevelManager::Instance()->GetActiveCastle();
        const King& king = *castle.CastleKing();
        const float seconds = CameraController::Instance()->m_cameraDirector->PlayTimeLine(CameraDirector::CASTLE_END);
        m_game->Wait(1);
        EXPECT_EQ(king.m_animator->StateName(), "KingPanic");
        // The rest of the timeline is stepped by hand at the rate under test: 5 remaining seconds
        // at 20 frames a second are 100 frames of 0.05 s.
        for (int frame = 0; frame < (seconds - 1) * frameRate; ++frame) engine::World::Get().Frame(1 / frameRate);

        const Vec3 hips = king.m_ragdollHips->Owner().Position();
        EXPECT_LT(hips.y, 1);
        // Allows 2 to 16 in front of the castle's origin, towards lower z.
        EXPECT_NEAR(hips.z, castle.Owner().Position().z - 9, 7);
        EXPECT_LT(glm::distance(engine::Vec2(engine::Camera::Main()->WorldToViewport(hips)), engine::Vec2(0.5f)), 0.4f);
    }
}

} // namespace
