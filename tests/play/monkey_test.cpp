/*
 * Drives the game with random input, then checks that progress was made and that an ordinary fight
 * can still be played.
 */
#include "drive/monkey.h"

#include "support/play_test.h"

namespace {

using Monkey = PlayTest;

TEST_F(Monkey, RandomPressesAndMishapsNeverTrapThePlayer) {
    m_settings.m_platform.m_config.m_region = "GB";
    Start();
    drive::Monkey(*m_game, 1500, 1);
    const drive::Standing standing = drive::GetStanding();
    // The two are added because the stage falls back to 0 when a level is won.
    EXPECT_GT(standing.m_level + standing.m_stage, 0) << "the monkey should have won some fights";
    EXPECT_GE(standing.m_coins, 0);
    EXPECT_EQ(drive::Autoplay(*m_game, 1, false).size(), 1);
}

} // namespace
