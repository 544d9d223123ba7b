#pragma once

#include <optional>

#include "app/app.h"
#include "platform/temp_directory.h"

namespace bench {

struct FightSettings {
    // Soldiers
    int m_army = 5;
    int m_enemies = 5;
    // For each side, on top of its soldiers
    int m_archers = 0;
    int m_cavalry = 0;
    int m_fps = 60;
    bool m_lowEnd = false;
    uint64_t m_seed = 1;
};

/// The whole game on its first stage, with no screen, for one fight between armies of any size.
class Arena : public engine::Tracked {
public:
    static constexpr float HEALTH = 3;
    static constexpr float POWER = 1;
    /// A fight that takes longer counts as never ending.
    static constexpr double PATIENCE_SECONDS = 180;

    /// Leaves the stage empty.
    explicit Arena(const FightSettings& settings);

    void SpawnArmies();
    void StartBattle();
    void Step(const engine::Action& draw = {});
    /// Unscaled seconds.
    void Wait(double seconds);

    /// Unscaled, since the battle started.
    double Seconds() const { return static_cast<double>(m_frames) / m_settings.m_fps; }
    /// Empty until the round is over.
    std::optional<bool> Won() const { return m_won; }
    bool IsFighting() const { return !m_won && Seconds() < PATIENCE_SECONDS; }

private:
    FightSettings m_settings;
    platform::TempDirectory m_directory;
    app::App m_app;
    int m_frames = 0;
    std::optional<bool> m_won;
};

} // namespace bench
