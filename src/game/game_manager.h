#pragma once

#include <optional>
#include <string>

#include "core/behaviour/scene_singleton.h"
#include "core/haptics/haptic_type.h"
#include "engine/render/bitmap.h"
#include "game/kit/pool.h"
#include "game/screens/level_complete_screen.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
}
} // namespace engine

/// The game's central service: it tunes the game to the device, registers the upgrades and switches the screens.
class GameManager : public VXCore::SceneSingleton<GameManager> {
public:
    /// Scales every force of the battle, to make up for the length of the physics step: 2, or 1 on a low-end device.
    /// Set before any fight.
    static inline float FORCE_MULTIPLIER = 1;

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Template m_deathIconDisplayer;
    engine::Template m_dustTemplate;

    engine::Camera* Camera() const { return m_camera.Get(); }
    engine::ui::Canvas* GetGameplayCanvas() const { return m_canvas.Get(); }
    VXGameplay::Pool& DustPool() { return *m_dustPool; }
    static bool IsLowEndDevice();

    /// Over the top screen with `push`, else in its place.
    void ShowStartScreen(bool push);
    void ShowGameScreen(bool hideObjects);
    /// After the chance of an interstitial.
    void ShowFightOverScreen(LevelCompleteScreen::LevelCompleteStatus completeStatus, FightReward reward);

    void DisplayDeathIcon(engine::Object& target, bool isEnabled, engine::Colour colour, engine::BitmapPtr sprite = {});
    /// `delayTime` is in seconds of scaled time.
    void PlayDelayedHaptics(float delayTime, VXHaptics::HapticType hapticType);

private:
    void Init() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void GameSettingsReceived();

    std::optional<VXGameplay::Pool> m_dustPool;
};
