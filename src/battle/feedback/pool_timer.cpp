/*
 * Waits out the fade, then returns the particle if a game manager still exists.
 */
#include "battle/feedback/pool_timer.h"

#include "game/game_manager.h"
#include "game/kit/pool.h"

engine::Routine PoolTimer::ReturnWhenFaded() {
    co_await engine::Seconds(FADE_SECONDS);
    if (auto* game = GameManager::Existing()) game->DustPool().ReturnElement(m_particle);
}
