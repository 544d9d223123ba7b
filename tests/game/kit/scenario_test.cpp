/*
 * Checks the object pool, the scenario loader and stored 64-bit numbers in a simulated engine. The
 * scenario tests fill the world's catalogue with tiny scenes of known length, ask the loader for
 * them by name or index, give it frames to finish, then read where the chunks lie or how many
 * copies are loaded. The loader is one shared instance, so chunks placed for one scenario decide
 * where the next one starts.
 */
#include "game/kit/pool.h"
#include "game/kit/preferences_extension.h"
#include "game/kit/scenario/chunk.h"
#include "game/kit/scenario/scenario_manager.h"
#include "support/engine_test.h"

namespace {

using namespace VXGameplay;
using engine::Object;
using testing::ElementsAre;

struct Puff : engine::Component {
    int m_timesEnabled = 0;
    void OnEnable() override { ++m_timesEnabled; }
};

void BuildPuff(Object& object) {
    object.Add<Puff>();
}

using PoolTest = EngineTest;

TEST_F(PoolTest, HandsOutTheLongestWaitingCopyAndGrowsOnlyWhenAllowed) {
    Object& home = engine::CreateObject("Home");
    Pool pool(true, BuildPuff, 2, &home);
    Puff* first = pool.GetElement<Puff>();
    Puff* second = pool.GetElement<Puff>();
    // OnEnable counts activations, so 1 means the copies made up front stayed inactive until they
    // were handed out.
    EXPECT_EQ(first->m_timesEnabled, 1) << "a waiting copy must not have run";
    ASSERT_NE(pool.GetElement<Puff>(), nullptr);
    EXPECT_EQ(home.Children().size(), 3u);

    // second goes back before first, so it has waited longer and must come out next, leaving first
    // as the one waiting copy.
    pool.ReturnElement(second);
    pool.ReturnElement(first);
    EXPECT_FALSE(first->Owner().IsActive());
    EXPECT_EQ(pool.GetElement<Puff>(), second);

    first->Owner().Destroy();
    Frames();
    EXPECT_EQ(pool.GetElement<Puff>(), nullptr) << "the waiting copy was destroyed";
    EXPECT_EQ(Pool(false, BuildPuff, 0, &home).GetElement<Puff>(), nullptr);
}

class ScenarioTest : public EngineTest {
protected:
    ScenarioTest() {
        for (const auto& [name, length] : {std::pair("Sky", 0), {"Road", 30}, {"Template", 10}}) {
            m_world->m_scenes.m_catalogue.Add(
                name, [length](Object& root) { root.Add<Chunk>().m_endPoint = engine::Vec3(0, 0, length); });
        }
        m_world->m_scenes.m_catalogue.Add("Rootless", [](Object&) {});
    }

    std::vector<float> Positions(int scenario) {
        std::vector<float> all;
        for (const auto& chunk : m_loader.GetChunksForLevel(scenario)) all.push_back(chunk->Owner().Position().z);
        return all;
    }
    int Loaded(const std::string& name) { return m_world->m_scenes.LoadedCount(name); }

    ScenarioManager& m_loader = *ScenarioManager::Instance();
};

TEST_F(ScenarioTest, LaysChunksEndToEndBeforeCallingBack) {
    std::vector<float> seen;
    // Sky has no length, so the first Road also starts at 0; the empty name places nothing, the
    // second Road starts at 30 and the closing Sky at 30 + 30 = 60.
    for (const char* name : {"Sky", "Road", "", "Road"}) m_loader.GenerateSceneByName(4, name, {}, true, false);
    const auto look = [&] { seen = Positions(4); };
    m_loader.GenerateSceneByName(4, "Sky", look, true, false);
    Frames();
    EXPECT_THAT(seen, ElementsAre(0, 0, 30, 60));

    // Both Roads land at 60, where scenario 4 ended; with these flags the second is not pushed on
    // to 90.
    m_loader.GenerateSceneByName(5, "Road", {}, false, false);
    Frames();
    m_loader.GenerateSceneByName(5, "Road", {}, true, true);
    Frames();
    EXPECT_THAT(Positions(5), ElementsAre(60, 60));
}

TEST_F(ScenarioTest, CleaningUnloadsOneScenarioEvenWhenNoRootRegistered) {
    int scenario = 0;
    for (const char* name : {"Road", "Road", "Rootless"}) {
        m_loader.GenerateSceneByName(scenario++, name, {}, false, false);
        Frames();
    }
    int cleaned = 0;
    // Scenario 99 was never generated, but its callback still has to arrive, and none may arrive
    // inside the call itself.
    for (const int index : {1, 2, 99}) m_loader.CleanScenario(index, [&] { ++cleaned; });
    EXPECT_EQ(cleaned, 0);
    Frames(2);
    EXPECT_EQ(cleaned, 3);
    EXPECT_EQ(Loaded("Rootless"), 0);
    EXPECT_THAT(Positions(0), ElementsAre(0));

    m_loader.CleanAll({});
    Frames(2);
    EXPECT_EQ(Loaded("Road"), 0);
}

TEST_F(ScenarioTest, ScaledScenariosTakeTheirOverrideOrTheirSize) {
    m_loader.Configure(ScenarioManager::Loader::SCALE_DIFFICULTY, {}, false);
    m_loader.m_chunks.InBetweenChunk = "Sky";
    for (const auto& [index, size] : {std::pair(0, 5), {1, 1}, {2, 3}, {7, 4}, {400, 4}}) {
        m_loader.GenerateScenario(index, {}, true);
        Frames();
        EXPECT_EQ(m_loader.GetScenarioSize(index), size);
        // An in-between chunk separates each pair of neighbours, so 3 chunks give 3 + 2 = 5
        // positions.
        EXPECT_EQ(std::ssize(Positions(index)), 2 * size - 1);
    }
}

TEST_F(ScenarioTest, SimpleLevelsLoopAndAnEmptyRangeLoadsNothing) {
    m_loader.Configure(ScenarioManager::Loader::LOAD_SIMPLE, {}, false);
    m_loader.m_chunks.SimpleLevels = {"Sky", "Road", "Template"};
    const auto generate = [&](int buffer, int index) {
        m_loader.m_loopedLevelbuffer = buffer;
        m_loader.CleanAll({});
        m_loader.GenerateScenario(index, {}, true);
        Frames(2);
        return std::vector{Loaded("Sky"), Loaded("Road"), Loaded("Template")};
    };
    // Index 5 lies past the three levels: a buffer of 2 brings back Road, and -1 leads index 9 to
    // Template, while buffers of 0 and 9 load nothing.
    EXPECT_THAT(generate(2, 5), ElementsAre(0, 1, 0));
    EXPECT_THAT(generate(-1, 9), ElementsAre(0, 0, 1));
    EXPECT_THAT(generate(0, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(generate(9, 3), ElementsAre(0, 0, 0));
}

using PreferencesExtensionTest = EngineTest;

TEST_F(PreferencesExtensionTest, ALongSurvivesAndNonsenseReadsAsZero) {
    EXPECT_EQ(PreferencesExtension::GetLong("coins", 7), 7);
    PreferencesExtension::SetLong("coins", INT64_MIN);
    EXPECT_EQ(PreferencesExtension::GetLong("coins", 7), INT64_MIN);
    // The default 7 stands in for a missing key alone; text that isn't wholly a number gives 0,
    // not 12.
    platform::Prefs().SetString("coins", "12x");
    EXPECT_EQ(PreferencesExtension::GetLong("coins", 7), 0);
}

} // namespace
