/*
 * Sets up a castle with its king, and hands its timeline to the camera director once a level is
 * initialised.
 */
#include "battle/castle/castle.h"

#include "battle/camera/camera_controller.h"
#include "battle/castle/king.h"
#include "game/levels/level_manager.h"

void Castle::OnCreate() {
    LevelManager::LevelInitialised.Subscribe(
        *this, [this](const auto&) { CameraController::Instance()->AddCastleTimelineToDirector(*m_timelinePlayer); });
}

void Castle::SetupCastle(engine::Object& desiredTransform) {
    engine::Object& king = engine::Instantiate(m_castleKing, &Owner());
    // Placed before the castle moves: as its child, the king is then carried along to the final
    // pose.
    king.SetPosition(m_kingSpawnTransform->Position());
    m_activeKing = king.Get<King>();
    Owner().SetParent(&desiredTransform);
    Owner().SetPose(desiredTransform.Position(), desiredTransform.Rotation());
}
