/*
 * Checks which levels a player gets from the data baked into the game, from the server and from
 * the cache. Each test starts the game, builds the level data on top of it and asks for levels by
 * index; two of them first point the game at a test back end whose answers they alter. Levels are
 * told apart by number, so a played sequence reads as a list of integers.
 */
#include "game/levels/server_level_data.h"

#include "core/facade/vexlin.h"
#include "settings/game_settings.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace {

constexpr auto ROUTE = "fraywork/levels";

class ServerLevelDataTest : public GameTest {
protected:
    void StartWithLevels() {
        // The old level data goes before the next game starts, and its successor is built on the
        // started game.
        m_levels.reset();
        Start();
        m_levels.emplace();
    }

    /// Starts against the back end and runs until its level answer has been dealt with.
    void FetchFrom(TestBackend& backend) {
        backend.Configure(m_settings.m_platform.m_config);
        StartWithLevels();
        // The count shows that the request has arrived, not that the answer has been handled; the
        // wait covers the rest.
        ASSERT_TRUE(m_game->RunUntil([&] { return backend.Count(ROUTE) > 0; }, 20));
        m_game->Wait(2);
    }

    /// The numbers of the levels played first.
    std::vector<int> Played(int count, int repeatLast) {
        Vexlin::GetGameSettings()->gameplaySettings->repeatLastXLevels = repeatLast;
        std::vector<int> numbers;
        for (int index = 0; index < count; ++index) numbers.push_back(m_levels->GetLevel(index)->level_number);
        return numbers;
    }

    std::optional<ServerLevelData> m_levels;
};

TEST_F(ServerLevelDataTest, AFreshInstallWithNoServerHasEveryBakedLevelAndTemplateAtOnce) {
    StartWithLevels();
    Vexlin::GetGameSettings()->gameplaySettings->repeatLastXLevels = 1;
    // Repeating just the last level makes a huge index land on it, and baked levels are numbered
    // from 1, so its number is also their count.
    const int count = m_levels->GetLevel(INT32_MAX)->level_number;
    ASSERT_GE(count, 3);
    for (int index = 0; index < count; ++index) {
        const auto level = m_levels->GetLevel(index);
        EXPECT_EQ(level->level_number, index + 1);
        EXPECT_THAT(level->background_theme_prefab_id, testing::AnyOf("meadow", "desert", "snow"));
        for (const auto& chunk : level->chunks) {
            for (const auto& unit : chunk.units) {
                EXPECT_TRUE(unit.health > 0 && unit.strength > 0 && m_levels->GetUnitTemplate(unit.unit_template_id));
                EXPECT_EQ(m_levels->GetWeaponTemplate(unit.slot_1_weapon_id) == nullptr, unit.slot_1_weapon_id.empty());
            }
        }
    }
}

TEST_F(ServerLevelDataTest, FollowsTheServersOrderSkipsWhatIsNoLevelAndRepeatsTheLastFew) {
    TestBackend backend;
    backend.Change("level_004", R"({"chunks":[]})");
    backend.Change("level_order",
                   R"({"ordered_level_ids":["level_003", "ghost", "level_001", "sword", "level_004", "level_002"]})");
    FetchFrom(backend);

    using Numbers = std::vector<int>;
    // Three entries are usable: ghost and sword are no levels, and level_004 has no chunks.
    EXPECT_EQ(Played(7, 2), (Numbers{3, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(Played(5, 0), (Numbers{3, 1, 2, 2, 2}));
    // Five are to repeat but three exist: the window starts at 3 - 5 = -2, and places -2, -1 and 0
    // all give the first level, hence 3, 3, 3, 1, 2.
    EXPECT_EQ(Played(8, 5), (Numbers{3, 1, 2, 3, 3, 3, 1, 2}));
    EXPECT_EQ(m_levels->GetLevel(-1)->level_number, 3);
}

TEST_F(ServerLevelDataTest, AnAnswerWithNoUsableLevelCostsNeitherTheListNorTheCache) {
    TestBackend backend;
    backend.Change("level_order", R"({"ordered_level_ids":["ghost"]})");
    FetchFrom(backend);
    EXPECT_TRUE(m_log.Contains("The levels could not be fetched"));
    EXPECT_THAT(Played(3, 1), testing::ElementsAre(1, 2, 3));

    // With the back end stopped, this start shows whether the useless answer spoiled what was
    // stored.
    Quit();
    backend.Stop();
    StartWithLevels();
    ASSERT_NE(m_levels->GetLevel(0), nullptr);
    EXPECT_THAT(Played(3, 1), testing::ElementsAre(1, 2, 3));
}

} // namespace
