#pragma once

#include "engine/camera/timeline.h"
#include "engine/scene/template.h"

class King;

/// The enemy castle at the end of a level.
class Castle : public engine::Component {
public:
    /// Its root carries a `King`.
    engine::Template m_castleKing;
    engine::Ref<engine::Object> m_kingSpawnTransform;
    /// The goal of the run to the castle.
    engine::Ref<engine::Object> m_centerOfCastle;
    /// Plays the end of the level.
    engine::Ref<engine::TimelinePlayer> m_timelinePlayer;

    /// Makes the king, and moves the castle to `desiredTransform` as its child.
    void SetupCastle(engine::Object& desiredTransform);
    King* CastleKing() const { return m_activeKing.Get(); }
    engine::Object& CenterOfCastleTransform() const { return *m_centerOfCastle; }

private:
    void OnCreate() override;

    engine::Ref<King> m_activeKing;
};
