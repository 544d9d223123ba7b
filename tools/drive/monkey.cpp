/*
 * Alternates random presses with random disturbances and regularly checks that the game can still
 * be brought back to its start screen. The choices here draw on one seeded generator, so adding,
 * removing or reordering a draw changes what a given seed does.
 */
#include "drive/monkey.h"

#include "drive/autoplay.h"
#include "engine/ui/ui_system.h"
#include "stand_ins/ad_network.h"

namespace drive {
namespace {

using stand_ins::AdNetwork;

constexpr int PRESSES_BETWEEN_CHECKS = 500;
constexpr float DAY_SECONDS = 86400;

/// Mostly on a button, covered or not, since a press anywhere else seldom does anything.
engine::Vec2 ChoosePixel(platform::Random& random) {
    engine::World& world = engine::World::Get();
    const auto buttons = world.Use<engine::ui::UiSystem>().VisibleButtons();
    if (!buttons.empty() && random.Value() < 0.8f) return random.Pick(buttons).m_centre;
    // Drawn in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated.
    const float x = random.Value();
    return engine::Vec2(x, random.Value()) * engine::Vec2(world.m_screen.m_size);
}

void Disturb(Driver& driver, platform::Random& random) {
    const auto chance = [&](float share) { return random.Value() < share; };
    if (chance(0.04f)) driver.Back();
    if (chance(0.02f)) driver.Pause();
    if (chance(0.02f)) platform::Get().m_clock.Shift(random.Range(-DAY_SECONDS, 3 * DAY_SECONDS));
    if (engine::World::Get().IsPaused() && chance(0.6f)) driver.Resume();
    if (chance(0.02f)) platform::Get().m_http.SetOnline(chance(0.7f));
    if (chance(0.02f)) {
        AdNetwork::Get().SetAnswer(chance(0.5f) ? AdNetwork::Answer::FILL : AdNetwork::Answer{random.Range(0, 3)});
        AdNetwork::Get().m_rewardDelay = chance(0.5f) ? 0 : random.Range(0.0f, 3.0f);
    }
}

// Undoes the pause and the lost connection before Autoplay, because FindControl reports controls
// as out of reach while the app is paused.
void Recover(Driver& driver) {
    driver.Resume();
    platform::Get().m_http.SetOnline(true);
    Autoplay(driver, 0, false);
}

} // namespace

void Monkey(Driver& driver, int presses, uint64_t seed) {
    platform::Random random(seed);
    for (int done = 1; done <= presses; ++done) {
        driver.Press(ChoosePixel(random));
        Disturb(driver, random);
        // Bursts of quick presses find more than evenly spaced ones.
        if (random.Value() < 0.4f) driver.Wait(random.Range(0.0f, 0.8f));
        // With 1200 presses this runs after 500, 1000 and 1200; with none it does not run.
        if (done % PRESSES_BETWEEN_CHECKS == 0 || done == presses) Recover(driver);
    }
}

} // namespace drive
